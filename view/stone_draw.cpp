// A stone in one of the three styles: red and green shaded discs, grey shaded black and white
// discs, or plain discs and circles whose deciding lines turn red or blue.
#include "view/stone_draw.h"

#include "game/globals.h"
#include "view/geometry.h"
#include "view/primitives.h"
#include "view/surface.h"

namespace {

// The colour of a stone in the plain style: blue for a line that wins for the side isfirst,
// red for one that loses for it, black for white's ordinary stone outline.
int32_t Plain_Colour(int32_t WhichOne, int32_t Kind, int32_t P) {
  if (WhichOne == 0) return COLOUR_BLACK;
  const bool other_side = WhichOne == 3 - isfirst;
  const bool own_side = WhichOne == 2 + isfirst;
  if ((other_side && Kind == 5) || (own_side && Kind == 6)) return COLOUR_RED;
  if ((other_side && Kind == 6) || (own_side && Kind == 5)) return COLOUR_BLUE;
  return P;
}

void Draw_Plain(int32_t cx, int32_t cy, int32_t S, int32_t WhichOne) {
  if (WhichOne == 0 || WhichOne == 2) {
    Draw_Ring(cx, cy, S - 1);
    return;
  }
  // One-pixel rings alone leave gaps between them; the squashed and shifted ones fill them, so
  // the whole makes a solid disc.
  for (int32_t i = 1; i <= S; ++i) {
    const int32_t h = S - i;
    Draw_Ring(cx, cy, h);
    Draw_Ellipse(cx - h + 1, cy - h, cx + h - 1, cy + h);
    Draw_Ellipse(cx - h, cy - h + 1, cx + h, cy + h - 1);
    Draw_Ellipse(cx - h + 1, cy - h, cx + h, cy + h);
    Draw_Ellipse(cx - h, cy - h + 1, cx + h, cy + h);
  }
}

int32_t Grey_Of_Ring(int32_t S, int32_t w, int32_t i) {
  if (w == 1) return S < 14 ? 9 * i - 9 : 6 * i - 6;
  if (S < 11) return 130 + 11 * i;
  if (S < 14) return 100 + 11 * i;
  return 84 + 9 * i;
}

void Draw_Grey(int32_t cx, int32_t cy, int32_t S, int32_t WhichOne) {
  const int32_t w = WhichOne % 2;
  const int32_t h0 = S > 10 ? S + 3 - w : S + 2;
  for (int32_t i = 1; i <= S + 1; ++i) {
    const int32_t g = Grey_Of_Ring(S, w, i);
    Surface.pen_color = Set_RGB(g, g, g);
    Draw_Ring(cx, cy, h0 - i);
    Surface.pen_width = Width_Va;
  }
}

void Draw_Shaded(int32_t cx, int32_t cy, int32_t S, int32_t WhichOne) {
  const int32_t w = WhichOne % 2;
  const int32_t h0 = S + 2;
  for (int32_t i = 1; i <= S; ++i) {
    Surface.pen_color = w == 1 ? Set_RGB(12 * i + 30, 40, 40) : Set_RGB(20, 10 * i, 20);
    Draw_Ring(cx, cy, h0 - i);
    Surface.pen_width = Width_Va;
  }
}

}  // namespace

void DrawQiZi(int32_t Row, int32_t Line, int32_t WhichOne, int32_t Kind) {
  const int32_t P = Surface.pen_color;
  Surface.pen_width = 1;
  if (Row != 0 && Line != 0) {
    Drawing_Scope scope;
    const int32_t cx = Crossing_X(Row);
    const int32_t cy = Crossing_Y(Line);
    const int32_t S = SizeofQiZi;
    if (Kind_Va == 2) {
      Surface.pen_color = Plain_Colour(WhichOne, Kind, P);
      Draw_Plain(cx, cy, S, WhichOne);
    } else if (Kind_Va == 1) {
      Draw_Grey(cx, cy, S, WhichOne);
    } else if (Kind_Va == 0) {
      Draw_Shaded(cx, cy, S, WhichOne);
    }
  }
  Surface.pen_width = 1;
  Surface.pen_color = P;
}
