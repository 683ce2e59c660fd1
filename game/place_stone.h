// The centre-score table, the board half of a new game, and placing and taking back a stone:
// every move of the game and every undo goes through the last two.
#pragma once

#include <cstdint>

// Rebuilds QiZiFen_CNT for the current MAX; with set_empty every playing-area cell of QiZi
// becomes empty in the same pass (the start-up does that, the settings window does not).
void Build_Centre_Scores(bool set_empty);

// The board half of a new game: margin everywhere, empty playing area, empty move list
// (entry 0 untouched). step is left alone: the caller's redraw choice reads its old value.
void Reset_Board();

// Places a stone of the given colour by move code and records it as the next move.
void Place_Stone(int32_t code, int32_t colour);

// Takes the last move's stone off the board and out of the move list; returns its move code.
int32_t Take_Back_Stone();
