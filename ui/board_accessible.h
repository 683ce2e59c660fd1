// What a screen reader finds in the main window: the panels by their captions and hints, the
// board with the crossing under the keyboard's cursor, and the moves as they are played.
#pragma once

#include <cstdint>

class Board_Area;
struct Board_Cursor;

// Puts the panels' and the board's accessible interfaces in place; once is enough.
void Install_Board_Accessibility();

// The cursor moved or came into view: the crossing under it gets the focus and its new name.
void Announce_Cursor(Board_Area *board);

// The move with this number was played: the board's description names it, and the crossing
// under the cursor says so if the stone went there.
void Announce_Move(Board_Area *board, int32_t number, const Board_Cursor &cursor);
