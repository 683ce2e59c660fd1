// The centre-score table and the board half of a new game.
#pragma once

#include <cstdint>

// Rebuilds QiZiFen_CNT for the current MAX; with set_empty every playing-area cell of QiZi
// becomes empty in the same pass (the start-up does that, the settings window does not).
void Build_Centre_Scores(bool set_empty);

// The board half of a new game: margin everywhere, empty playing area, empty move list
// (entry 0 untouched). step is left alone: the caller's redraw choice reads its old value.
void Reset_Board();
