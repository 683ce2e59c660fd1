// The game's own background tune, "棋声" (sounds of the board), composed for it and written
// out as the bytes of a standard MIDI file with General MIDI instruments.
#pragma once

#include <vector>

// The whole file: a tempo track and one track for each instrument.
std::vector<unsigned char> Tune_File();
