// The computer's turn as it is played on the board, and the start of every new game: the
// chosen stone placed, drawn and judged, the captions, sounds and points that follow.
#pragma once

#include <cstdint>

// The computer's whole move: chooses the crossing, then places and judges it. When no
// crossing is left for the computer the game ends as a drawn position. Returns false in that
// case, true when a stone was placed.
bool stepbystep();

// The computer's chosen stone on (Row, Line): the stone with its last-move cross, the move
// list, the undo panel, the move bonuses, the caption, and the result of the move (the
// computer's five, its forbidden shape, or a game that goes on with the person's warnings).
void Place_Computer_Stone(int32_t Row, int32_t Line);

// A new game in the current play mode. Against the computer an abandoned game is settled
// first, and the computer opens when the person plays white.
void Start_Working();

// The computer's reply to a person's move: the reward check, the move, and the drawn-position
// test once more than two thirds of the board are played.
void ReadyAndRun_StepByStep();
