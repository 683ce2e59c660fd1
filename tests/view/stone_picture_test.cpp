// Stones in the three styles, the erase, the last-move cross and the warning rings.
#include <QRect>
#include <string>

#include "tests/view/view_test_support.h"
#include "view/board_draw.h"
#include "view/stone_draw.h"

namespace {

using Stone_Picture = View_Test;

// The two globals change together: width 1 belongs to style 2, width 2 to styles 0 and 1. Nothing
// is redrawn here, so a test that needs the board in the new style calls Draw_QiPan afterwards.
void Set_Style(int32_t kind) {
  Kind_Va = kind;
  Width_Va = kind == 2 ? 1 : 2;
}

// The pixels a stone covers when drawn alone on a blank surface.
QRect Stone_Box(int32_t WhichOne) {
  // No board is drawn, so a pixel that is no longer magenta was touched by the stone.
  Surface.image.fill(To_QColor(MAGENTA));
  DrawQiZi(8, 8, WhichOne, 0);
  QRect box;
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      // Uniting with a null rectangle gives the other one, so the box starts at the first pixel
      // found and grows from there. It stays null if the stone drew nothing.
      if (Pixel(x, y) != MAGENTA) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(Stone_Picture, CentreAndRimColourOfEachStyle) {
  // rim_half_size is the distance in columns from the crossing to the outermost pixel on the left.
  // The greys end at 9 * 13 - 9 = 108 for black and 100 + 11 * 13 = 243 for white; the red ends at
  // 12 * 12 + 30 = 174.
  const struct {
    int32_t kind, which, centre, rim, rim_half_size;
  } cases[] = {
      // grey 9i - 9 and 100 + 11i for i = 1 .. S + 1 (S = 12), the white disc one pixel larger
      {1, BLACK, Set_RGB(108, 108, 108), Set_RGB(0, 0, 0), 13},
      {1, WHITE, Set_RGB(243, 243, 243), Set_RGB(111, 111, 111), 14},
      // red 12i + 30 and green 10i for i = 1 .. S
      {0, BLACK, Set_RGB(174, 40, 40), Set_RGB(42, 40, 40), 13},
      {0, WHITE, Set_RGB(20, 120, 20), Set_RGB(20, 10, 20), 13},
      {2, BLACK, COLOUR_BLACK, COLOUR_BLACK, 11},
  };
  // The colours and sizes in the table hold for radius 12 only, so another radius stops the test
  // here.
  ASSERT_EQ(SizeofQiZi, 12);
  for (const auto &c : cases) {
    Set_Style(c.kind);
    // A fresh board removes the stone of the previous case, which may have been larger, and gives
    // the grey that the last check expects outside the rim.
    Draw_QiPan();
    DrawQiZi(8, 8, c.which, 0);
    const int32_t cx = Crossing_X(8), cy = Crossing_Y(8);
    const std::string what =
        "style " + std::to_string(c.kind) + " stone " + std::to_string(c.which);
    EXPECT_EQ(Pixel(cx, cy), c.centre) << what;
    // A disc has an even width, so the crossing lies between pixels; the centre colour must show
    // on both sides of it.
    EXPECT_EQ(Pixel(cx - 1, cy - 1), c.centre) << what;
    // Row cy + 2 keeps clear of the board line through the crossing, which would hide the grey
    // just outside the rim.
    EXPECT_EQ(Pixel(cx - c.rim_half_size, cy + 2), c.rim) << what;
    EXPECT_EQ(Pixel(cx - c.rim_half_size - 1, cy + 2), GREY) << what;
  }
}

TEST_F(Stone_Picture, ShadedDiscsHaveNoGaps) {
  for (int32_t kind : {0, 1, 2}) {
    for (int32_t which : {WHITE, BLACK}) {
      if (kind == 2 && which == WHITE) continue;  // a plain white stone is a circle only
      Set_Style(kind);
      Draw_QiPan();
      DrawQiZi(8, 8, which, 0);
      const int32_t cx = Crossing_X(8), cy = Crossing_Y(8);
      const int32_t r = SizeofQiZi - 1;
      int gaps = 0;
      for (int y = cy - r; y < cy + r; ++y) {
        for (int x = cx - r; x < cx + r; ++x) {
          const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
          // Half a pixel is added to measure from pixel centres. With r = 11 only pixels nearer
          // than 10.5 count, which leaves the ragged edge out. Background showing through is a
          // gap, and no shade can be mistaken for it: neither 9i - 9 nor 100 + 11i gives 128.
          if (dx * dx + dy * dy < (r - 0.5) * (r - 0.5) && Pixel(x, y) == GREY) ++gaps;
        }
      }
      EXPECT_EQ(gaps, 0) << "style " << kind << " stone " << which;
    }
  }
}

TEST_F(Stone_Picture, WhiteIsOnePixelLargerInGreyStyleAboveRadiusTen) {
  // No style is chosen before the first checks, so they use the one from the start values. The
  // scale step changes the spacing as well as the radius, which is why the crossing is read again
  // after the second call.
  Ca_Display_DaXiao(8);
  ASSERT_EQ(SizeofQiZi, 10);
  const int32_t cx8 = Crossing_X(8);
  EXPECT_EQ(Stone_Box(BLACK), Stone_Box(WHITE)) << "radius 10: same size";
  EXPECT_EQ(Stone_Box(BLACK).left(), cx8 - 11);
  Ca_Display_DaXiao(10);
  ASSERT_EQ(SizeofQiZi, 12);
  const int32_t cx = Crossing_X(8), cy = Crossing_Y(8);
  // QRect takes both corners as inclusive: cx - 13 to cx + 12 is 26 pixels wide, twice S + 1. The
  // white box below is twice S + 2, or 28.
  EXPECT_EQ(Stone_Box(BLACK), QRect(QPoint(cx - 13, cy - 13), QPoint(cx + 12, cy + 12)));
  EXPECT_EQ(Stone_Box(WHITE), QRect(QPoint(cx - 14, cy - 14), QPoint(cx + 13, cy + 13)));
  Set_Style(2);
  EXPECT_EQ(Stone_Box(WHITE), QRect(QPoint(cx - 11, cy - 11), QPoint(cx + 10, cy + 10)))
      << "plain circle of half-size S - 1";
}

TEST_F(Stone_Picture, PlainStyleColoursDecidingLinesByIsfirst) {
  // Kind 5 is blue for stone 3 when isfirst is 1 and for stone 2 when it is 0. Swapping the stone,
  // the kind or isfirst turns blue into red, and swapping two of them turns it back.
  const struct {
    int32_t isfirst, which, kind, colour;
  } cases[] = {
      {1, 3, 5, COLOUR_BLUE}, {1, 3, 6, COLOUR_RED},  {1, 2, 5, COLOUR_RED},
      {1, 2, 6, COLOUR_BLUE}, {0, 2, 5, COLOUR_BLUE}, {0, 2, 6, COLOUR_RED},
      {0, 3, 5, COLOUR_RED},  {0, 3, 6, COLOUR_BLUE}, {0, 0, 0, COLOUR_BLACK},
  };
  Set_Style(2);
  // A colour that no row of the table expects, so an outline drawn with the caller's pen by
  // mistake would show.
  Surface.pen_color = Set_RGB(1, 2, 3);
  Draw_QiPan();
  for (const auto &c : cases) {
    isfirst = c.isfirst;
    DrawQiZi(8, 8, c.which, c.kind);
    // On the outline of half-size S - 1, which both the disc and the circle have.
    EXPECT_EQ(Pixel(Crossing_X(8) - 11, Crossing_Y(8) + 2), c.colour)
        << "isfirst " << c.isfirst << " stone " << c.which << " kind " << c.kind;
  }
  // After nine coloured stones the pen must still hold the value set above, so this also checks
  // that DrawQiZi leaves the caller's pen colour as it was.
  DrawQiZi(8, 8, BLACK, 0);
  EXPECT_EQ(Pixel(Crossing_X(8), Crossing_Y(8)), Set_RGB(1, 2, 3)) << "a black stone takes the pen";
}

TEST_F(Stone_Picture, NoCrossingDrawsNothing) {
  Draw_QiPan();
  const QImage before = Surface.image.copy();
  // Rows and lines count from 1 to 15. A zero in either place means no crossing, and row 30 tries
  // the far side of the range.
  DrawQiZi(0, 5, BLACK, 0);
  DrawQiZi(5, 0, WHITE, 0);
  DrawEmptyPoint_color(0, 0, COLOUR_YELLOW);
  DrawEmptyPoint_color(30, 3, COLOUR_YELLOW);
  Clear_QiZi(0, 0);
  EXPECT_EQ(Surface.image, before);
}

TEST_F(Stone_Picture, EraseRestoresTheBareCrossing) {
  // Two inner crossings, a corner and the right border. At the edges a board line runs to one side
  // only, so an erase that redrew full lines would leave marks outside the board.
  const struct { int32_t Row, Line; } crossings[] = {{8, 8}, {7, 9}, {1, 1}, {15, 8}};
  for (int32_t kind : {0, 1, 2}) {
    Set_Style(kind);
    Draw_QiPan();
    // Taken anew for each style, because the line width changes with the style.
    const QImage bare = Surface.image.copy();
    for (const auto &p : crossings) {
      // Everything is piled on one crossing before a single erase, so Clear_QiZi has to cover the
      // largest figure, the white stone of the grey style.
      DrawQiZi(p.Row, p.Line, WHITE, 0);
      DrawQiZi(p.Row, p.Line, BLACK, 0);
      DrawEmptyPoint_color(p.Row, p.Line, COLOUR_YELLOW);
      DrawWarnQiZi(p.Row, p.Line, COLOUR_BLUE);
      Clear_QiZi(p.Row, p.Line);
      // One cell of the 36 by 33 spacing: columns cx - 18 to cx + 17 and rows cy - 16 to cy + 16.
      // This goes beyond the largest stone, whose half-size is 14.
      const QRect cell(Crossing_X(p.Row) - 18, Crossing_Y(p.Line) - 16, 36, 33);
      EXPECT_EQ(Surface.image.copy(cell), bare.copy(cell))
          << "style " << kind << " crossing " << p.Row << "," << p.Line;
    }
  }
}

TEST_F(Stone_Picture, LastMoveCross) {
  // Only a white stone in the grey style gets a blue cross, and code 502 counts as white there.
  // The other cases are yellow.
  const struct {
    int32_t kind, code, colour;
  } cases[] = {{1, WHITE, COLOUR_BLUE},
               {1, 502, COLOUR_BLUE},
               {1, BLACK, COLOUR_YELLOW},
               {0, WHITE, COLOUR_YELLOW},
               {2, WHITE, COLOUR_YELLOW}};
  for (const auto &c : cases) {
    Set_Style(c.kind);
    QiZi[8][8] = c.code;
    QiZi[15][4] = c.code;
    BigP1_Row = BigP1_Line = 8;
    // Drawing the board also draws the stones in QiZi and the cross at BigP1, so the position has
    // to be set first.
    Draw_QiPan();
    const int32_t cx = Crossing_X(8), cy = Crossing_Y(8);
    const std::string what = "style " + std::to_string(c.kind) + " code " + std::to_string(c.code);
    // Arms of SizeofQiZi div 2 = 6 pixels, the end point left out.
    EXPECT_EQ(Pixel(cx + 5, cy), c.colour) << what;
    EXPECT_EQ(Pixel(cx - 5, cy), c.colour) << what;
    EXPECT_EQ(Pixel(cx, cy + 5), c.colour) << what;
    EXPECT_EQ(Pixel(cx, cy - 5), c.colour) << what;
    EXPECT_NE(Pixel(cx + 6, cy), c.colour) << what;
    // On the right border the right arm is left out.
    DrawEmptyPoint_color(15, 4, c.colour);
    EXPECT_EQ(Pixel(Crossing_X(15) - 3, Crossing_Y(4)), c.colour) << what;
    EXPECT_NE(Pixel(Crossing_X(15) + 3, Crossing_Y(4)), c.colour) << what;
  }
}

TEST_F(Stone_Picture, WarningRingsByMark) {
  const struct {
    int32_t code, colour;
  } cases[] = {{MARK_SIX, COLOUR_YELLOW},
               {MARK_DOUBLE_THREE, COLOUR_YELLOW},
               {MARK_DOUBLE_THREE_OTHER, COLOUR_BLUE},
               {MARK_SIX_OTHER, COLOUR_BLUE},
               {EMPTY, COLOUR_BLACK},
               {DEAD, COLOUR_BLACK}};
  for (const auto &c : cases) {
    QiZi[8][8] = c.code;
    Draw_QiPan();
    Draw_Warning_Rings();
    // Column cx - 4 is the left edge of a ring of half-size 4, and row cy + 1 avoids the board
    // line.
    const int32_t ring = Pixel(Crossing_X(8) - 4, Crossing_Y(8) + 1);
    // Black in the table stands for no ring, so the bare background is expected for those codes.
    EXPECT_EQ(ring, c.colour == COLOUR_BLACK ? GREY : c.colour) << "code " << c.code;
    EXPECT_EQ(Pixel(Crossing_X(8) - 6, Crossing_Y(8) + 1), GREY) << "half-size 4 only";
  }
}

}  // namespace
