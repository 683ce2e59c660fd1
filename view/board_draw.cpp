// The board, the grid of a crossing, erasing, crosses, warning rings and the finished line.
#include "view/board_draw.h"

#include <algorithm>

#include "game/globals.h"
#include "game/move_code.h"
#include "game/on_board.h"
#include "view/geometry.h"
#include "view/primitives.h"
#include "view/stone_draw.h"
#include "view/surface.h"

namespace {

// Every channel of a colour value multiplied by tenths/10, for the bevel shades.
int32_t Shade(int32_t colour, int32_t tenths) {
  return Set_RGB(Red_Of(colour) * tenths / 10, Green_Of(colour) * tenths / 10,
                 Blue_Of(colour) * tenths / 10);
}

}  // namespace

int32_t Board_Colour() {
  static constexpr int32_t colours[8] = {
      Set_RGB(192, 192, 192), Set_RGB(128, 128, 128), Set_RGB(0, 128, 0),   Set_RGB(0, 128, 128),
      Set_RGB(128, 128, 128), Set_RGB(128, 0, 128),   Set_RGB(128, 128, 0), Set_RGB(128, 0, 0)};
  if (Set_B_Corlor < 0 || Set_B_Corlor > 7) return Surface.brush_color;
  return colours[Set_B_Corlor];
}

void Draw_QiPan() {
  Drawing_Scope scope;
  const int32_t L = Left_Va;
  const int32_t W = EveryRow * (MAX + 1);
  const int32_t H = EveryLine * (MAX + 1);
  const int32_t t = EveryRow / 3;
  // Taken before the background fill changes the brush that an unknown index falls back to.
  const int32_t B = Board_Colour();
  const int32_t P = Surface.pen_color;

  // The whole surface, however large the screen: nothing of an earlier or shifted board stays.
  Surface.pen_color = Surface.brush_color = Colour_Value(Surface.window_colour);
  Draw_Rectangle(0, 0, std::max(1024, Surface.image.width()),
                 std::max(768, Surface.image.height()));
  Surface.pen_color = P;
  Surface.brush_color = B;
  Draw_Rectangle(L, 0, L + W, H);
  Draw_Rectangle(L + t, t, L + W - t, H - t);

  Surface.pen_color = Shade(B, 3);
  for (int32_t i = 2; i <= t; ++i) {
    Draw_Line(L + i, H - i, L + W, H - i);
    Draw_Line(L + W - i, i, L + W - i, H);
  }
  Surface.pen_color = Shade(B, 5);
  for (int32_t i = 2; i <= t; ++i) Draw_Line(L + i - 1, i - 1, L + i - 1, H - i + 1);
  Surface.pen_color = Shade(B, 7);
  for (int32_t i = 2; i <= t; ++i) Draw_Line(L + i - 1, i - 1, L + W - i + 1, i - 1);
  Surface.pen_color = P;

  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      DrawEmptyPoint(Row, Line);
      if (Is_Star_Point(Row, Line)) DrawNineQiZi(Row, Line);
    }
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int32_t code = QiZi[Row][Line];
      if (code == WHITE || code == BLACK) {
        DrawQiZi(Row, Line, code, 0);
      } else if (code > 500) {
        DrawQiZi(Row, Line, code % 100, code / 100);
        DrawEmptyPoint_color(Row, Line, COLOUR_YELLOW);
      }
    }
  }
  DrawEmptyPoint_color(BigP1_Row, BigP1_Line, COLOUR_YELLOW);
}

void DrawEmptyPoint(int32_t Row, int32_t Line) {
  if (Row < 1 || Line < 1) return;
  Drawing_Scope scope;
  const int32_t cx = Crossing_X(Row);
  const int32_t cy = Crossing_Y(Line);
  Surface.pen_width = Width_Va;
  if (Row != MAX) Draw_Line(cx, cy, cx + EveryRow / 2 + 2, cy);
  if (Line != MAX) Draw_Line(cx, cy, cx, cy + EveryLine / 2 + 2);
  if (Row != 1) Draw_Line(cx, cy, cx - EveryRow / 2 - 2, cy);
  if (Line != 1) Draw_Line(cx, cy, cx, cy - EveryLine / 2 - 2);
  Surface.pen_width = 1;
}

void DrawNineQiZi(int32_t Row, int32_t Line) {
  Drawing_Scope scope;
  Surface.pen_width = Width_Va;
  Draw_Ring(Crossing_X(Row), Crossing_Y(Line), 2);
  Surface.pen_width = 1;
}

void Clear_QiZi(int32_t Row, int32_t Line) {
  // Row or Line 0 is no crossing (an undo past the first move): erasing there would punch a
  // hole into the frame's corner.
  if (Row < 1 || Line < 1) return;
  Drawing_Scope scope;
  const int32_t cx = Crossing_X(Row);
  const int32_t cy = Crossing_Y(Line);
  const int32_t S = SizeofQiZi;
  const int32_t P = Surface.pen_color;
  Surface.pen_color = Board_Colour();
  Surface.pen_width = 2;
  for (int32_t i = 1; i <= S + 1; ++i) Draw_Ring(cx, cy, S + 3 - i);
  Surface.pen_width = 1;
  Surface.pen_color = P;
  DrawEmptyPoint(Row, Line);
  if (Is_Star_Point(Row, Line)) DrawNineQiZi(Row, Line);
}

void DrawEmptyPoint_color(int32_t Row, int32_t Line, int32_t Cuur_Color) {
  // The upper bound keeps a crossing read from a saved file inside the board array.
  if (!On_Board(Row, Line)) return;
  Drawing_Scope scope;
  const int32_t cx = Crossing_X(Row);
  const int32_t cy = Crossing_Y(Line);
  const int32_t arm = SizeofQiZi / 2;
  const int32_t P = Surface.pen_color;
  Surface.pen_color = (Kind_Va == 1 && QiZi[Row][Line] % 2 == 0) ? COLOUR_BLUE : Cuur_Color;
  if (Row != MAX) Draw_Line(cx, cy, cx + arm, cy);
  if (Line != MAX) Draw_Line(cx, cy, cx, cy + arm);
  if (Row != 1) Draw_Line(cx, cy, cx - arm, cy);
  if (Line != 1) Draw_Line(cx, cy, cx, cy - arm);
  Surface.pen_color = P;
}

void DrawWarnQiZi(int32_t Row, int32_t Line, int32_t ColorCurr) {
  Drawing_Scope scope;
  const int32_t P = Surface.pen_color;
  Surface.pen_color = ColorCurr;
  Draw_Ring(Crossing_X(Row), Crossing_Y(Line), 4);
  Surface.pen_color = P;
}

void Draw_Warning_Rings() {
  Drawing_Scope scope;
  for (int32_t Line = 1; Line <= MAX; ++Line) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      if (QiZi[Row][Line] > 10) DrawWarnQiZi(Row, Line, COLOUR_YELLOW);
      if (QiZi[Row][Line] > 30) DrawWarnQiZi(Row, Line, COLOUR_BLUE);
    }
  }
}

void Draw_LastPointer(int32_t Which, int32_t Kind) {
  Drawing_Scope scope;
  const int32_t K = Kind == 5 ? 5 : 6;
  for (int32_t j = K; j >= 1; --j) {
    const int32_t r = Code_Row(Last_P[j]);
    const int32_t l = Code_Line(Last_P[j]);
    // An entry that names no crossing of the board must not write a mark into the margin.
    if (!On_Board(r, l)) continue;
    DrawQiZi(r, l, Which + 2, K);
    QiZi[r][l] = K * 100 + Which + 2;
    DrawEmptyPoint_color(r, l, COLOUR_YELLOW);
  }
}
