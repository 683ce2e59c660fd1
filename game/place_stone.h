// Placing and taking back a stone: every move of the game, every undo and the loader go through
// these, so nothing that depends on the board can miss a change.
#pragma once

#include <cstdint>

// Puts a stone of the given colour on the crossing of the move code, nothing else: the loader
// sets the move list and the move count itself.
void Put_Stone(int32_t code, int32_t colour);

// Places a stone of the given colour by move code and records it as the next move.
void Place_Stone(int32_t code, int32_t colour);

// Takes the last move's stone off the board and out of the move list; returns its move code.
int32_t Take_Back_Stone();
