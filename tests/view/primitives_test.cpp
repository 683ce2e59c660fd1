// The edge rules of the three primitives and the colour value.
#include "view/primitives.h"

#include "tests/view/view_test_support.h"

namespace {

using Primitives = View_Test;

TEST(Colour_Value, RedInTheLowByte) {
  // Each channel takes one byte: 1 + 512 + 196608 = 197121. Swapped channels would still
  // round-trip through the getters below, so the raw number is checked too.
  EXPECT_EQ(Set_RGB(1, 2, 3), 1 + 2 * 256 + 3 * 65536);
  EXPECT_EQ(Red_Of(Set_RGB(10, 20, 30)), 10);
  EXPECT_EQ(Green_Of(Set_RGB(10, 20, 30)), 20);
  EXPECT_EQ(Blue_Of(Set_RGB(10, 20, 30)), 30);
  EXPECT_EQ(Colour_Value(To_QColor(Set_RGB(200, 100, 50))), Set_RGB(200, 100, 50));
}

TEST_F(Primitives, RectangleLeavesOutItsRightColumnAndBottomRow) {
  Surface.pen_color = COLOUR_RED;
  Surface.brush_color = COLOUR_BLUE;
  // The right and bottom arguments are exclusive: the figure covers columns 10 to 19 and rows 10
  // to 14, with the pen's outline inside that area and the brush filling the rest.
  Draw_Rectangle(10, 10, 20, 15);
  EXPECT_EQ(Pixel(10, 10), COLOUR_RED);
  EXPECT_EQ(Pixel(19, 14), COLOUR_RED);
  EXPECT_EQ(Pixel(15, 12), COLOUR_BLUE);
  EXPECT_EQ(Pixel(20, 12), MAGENTA);
  EXPECT_EQ(Pixel(15, 15), MAGENTA);
  EXPECT_EQ(Pixel(9, 12), MAGENTA);
}

TEST_F(Primitives, ThinLineLeavesOutItsEndPointInEveryDirection) {
  Surface.pen_color = COLOUR_BLACK;
  const struct {
    int32_t xa, ya, xb, yb;
  } lines[] = {{10, 30, 20, 30}, {20, 40, 10, 40}, {50, 10, 50, 20}, {60, 20, 60, 10}};
  // The lines run right, left, down and up, since which end is left out depends on the direction
  // of drawing.
  for (const auto &l : lines) {
    Draw_Line(l.xa, l.ya, l.xb, l.yb);
    EXPECT_EQ(Pixel(l.xa, l.ya), COLOUR_BLACK);
    EXPECT_EQ(Pixel((l.xa + l.xb) / 2, (l.ya + l.yb) / 2), COLOUR_BLACK);
    EXPECT_EQ(Pixel(l.xb, l.yb), MAGENTA) << l.xa << "," << l.ya << " to " << l.xb << "," << l.yb;
    // One step back from the start, against the direction of the line: x is 9 for 10 to 20, 21 for
    // 20 to 10, and unchanged for a vertical line.
    const int32_t bx = l.xa - (l.xb > l.xa) + (l.xb < l.xa);
    const int32_t by = l.ya - (l.yb > l.ya) + (l.yb < l.ya);
    EXPECT_EQ(Pixel(bx, by), MAGENTA) << "nothing before the start";
  }
}

TEST_F(Primitives, RingIsInscribedInItsSquare) {
  for (int32_t width : {1, 2}) {
    // Wipes the ring of the previous width, whose pixels could otherwise satisfy the checks.
    Surface.image.fill(To_QColor(MAGENTA));
    Surface.pen_width = width;
    Draw_Ring(100, 100, 6);
    Surface.pen_width = 1;
    // The square 94..105, for a wide pen as for a thin one.
    const int32_t lo = 94, hi = 105;
    EXPECT_EQ(Pixel(lo, 100), COLOUR_BLACK) << "width " << width;
    EXPECT_EQ(Pixel(hi, 100), COLOUR_BLACK) << "width " << width;
    EXPECT_EQ(Pixel(100, lo), COLOUR_BLACK) << "width " << width;
    EXPECT_EQ(Pixel(100, hi), COLOUR_BLACK) << "width " << width;
    EXPECT_EQ(Pixel(lo - 1, 100), MAGENTA) << "width " << width;
    EXPECT_EQ(Pixel(hi + 1, 100), MAGENTA) << "width " << width;
    EXPECT_EQ(Pixel(100, 100), MAGENTA) << "an outline, not a disc";
  }
}

}  // namespace
