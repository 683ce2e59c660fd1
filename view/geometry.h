// Where the board sits in the main window and how large it is drawn: the scale that follows
// from the window size, the centre of a crossing and the crossing under a mouse press.
#pragma once

#include <QString>
#include <cstdint>

#include "game/globals.h"

// Recomputes EveryRow, EveryLine and SizeofQiZi from the window's outer size, Left_Va, MAX and
// the cap (a scale step in tenths, normally Set_DaXiao). Draws nothing.
void Ca_Display_DaXiao(int32_t cap);

// The scale cap a text of the settings window's scale list stands for; any other text gives 10.
int32_t Scale_Cap_Of(const QString &text);

// The pixel centre of a crossing in the client area.
inline int32_t Crossing_X(int32_t Row) {
  return Left_Va + Row * EveryRow;
}
inline int32_t Crossing_Y(int32_t Line) {
  return Line * EveryLine;
}

// True for a crossing whose Row and Line are both star coordinates of the current size.
bool Is_Star_Point(int32_t Row, int32_t Line);

// Maps a press at client position (X, Y) to the nearest crossing. True only when a game runs,
// the press lies inside the playing area and the crossing can take a stone (code above 2).
bool Hit_Test(int32_t X, int32_t Y, int32_t &Row, int32_t &Line);
