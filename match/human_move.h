// The person's press on the board, in each of the three play modes.
#pragma once

// A press at the client-area point (X, Y): nothing off the crossings; else the last stone loses
// its cross and the person's stone is played as the mode in force plays it.
void Board_Press(int X, int Y);
