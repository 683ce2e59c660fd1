// The computing half of the computer's move: its strength for this move, the ShiTong point,
// every scoring pass the strength allows, the rules and the choice of the crossing.
#pragma once

#include <cstdint>

// Chooses the computer's move (the side 1 - isfirst) on the current board without placing
// it. Leaves the crossing in BigP1_Row/BigP1_Line and returns its move code, or 0 when the
// computer has no crossing to play at all (the caller then ends the game as drawn). Also
// leaves Deeps, Active_Deeps, the drifted Set_JiBie, the ShiTong point, new dead points and
// the score tables of this evaluation; warning markers are gone from the board.
int32_t Choose_Computer_Move();

// True when a stone of `side` on the empty crossing would lose under the competition rules
// in force (an overline, or black's double three) without making five.
bool Forbidden_For(int32_t Row, int32_t Line, int32_t side);
