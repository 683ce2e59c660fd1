// The system beep as the game asks for it, the mixer that everything the program plays goes
// into, and a short record of the beeps for the tests to read what sounded.
#pragma once

#include <cstdint>
#include <vector>

#include "match/sound/sound_mixer.h"
#include "match/sound/system_sounds.h"

inline constexpr uint32_t MB_OK = 0x00000000;
inline constexpr uint32_t MB_ICONHAND = 0x00000010;
// The plain beep that the game gives after an ordinary move.
inline constexpr uint32_t Move_Beep = 1;

// Plays the system sound of the kind at once and returns without waiting: MB_ICONHAND the
// alarm, MB_OK the two-tone chime, 1 (and any other value) the move tick. It sounds
// unconditionally: whether beeps are wanted (Set_Sound) is for the caller to test first.
void MessageBeep(uint32_t kind);

// The program's one mixer. The system sounds are in it from the first use; the music joins it.
// It plays only while a Sound_Output runs on it (the program starts one in main).
Sound_Mixer &Program_Mixer();
// The source in it that plays the system sounds.
System_Sounds_Source &Program_Sounds();

// The kinds MessageBeep was given, oldest first, the last 32 at most.
std::vector<uint32_t> Recent_Beeps();
void Forget_Beeps();
