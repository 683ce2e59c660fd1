// Taking the warning marks off the board before a stone is placed or taken back, and putting
// the last-move cross where it belongs.
#pragma once

#include <QString>
#include <cstdint>

// Erases the picture of every crossing whose code is above `above` and turns its code back
// with mod 10, so warning marks become empty again and stones and dead points stay.
void Clear_Marks_Above(int32_t above);

// Draws the stone of `colour` just placed at the crossing and gives it the yellow last-move
// cross, which BigP1 then names.
void Show_Last_Stone(int32_t Row, int32_t Line, int32_t colour);

// Ends the game that the stone of `colour` just decided with `kind` (Last_P holds its deciding
// stones): no game runs, the undo panel goes, the stones are marked, the message panel shows
// the caption and the alarm sounds.
void End_Game_By_Move(int32_t colour, int32_t kind, const QString &caption);
