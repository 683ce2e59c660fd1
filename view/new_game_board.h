// A new, empty board on the screen: the board reset of the game state with the erase or the
// full redraw that the length of the last game calls for.
#pragma once

// Sets up a new empty board. step is left alone; its old value chooses the redraw: stone by
// stone below 40, one full redraw above 39, and both for a negative step (board size changed).
void Init_QiJu();
