// What a screen reader finds in the main window: the panels by their captions and hints, the
// board with the crossing under the keyboard's cursor, and the moves as they are played.
#pragma once

class Board_Area;

// Puts the panels' and the board's accessible interfaces in place, once, and tells a screen
// reader of the board's cursor and moves: when the cursor moves or comes into view, the
// crossing under it gets the focus and its new name; when a move is played, the board's
// description names it, and the crossing under the cursor says so if the stone went there.
void Install_Board_Accessibility(Board_Area *board);
