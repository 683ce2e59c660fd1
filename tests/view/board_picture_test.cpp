// The whole board read back from the surface: frame, bevels, grid, star points, colours.
#include <string>

#include "tests/view/view_test_support.h"
#include "view/board_draw.h"
#include "view/board_events.h"

namespace {

using Board_Picture = View_Test;

// The worked example has its left edge at 201 and 15 lines spaced 36 by 33 pixels. The board is
// one spacing wider than its lines on both axes, so the right edge is 201 + 36 * 16 = 777 and the
// bottom 33 * 16 = 528. Pairs of neighbouring pixels pin each edge to the exact column or row.
TEST_F(Board_Picture, FrameOfTheWorkedExample) {
  Draw_QiPan();
  const int32_t face = Colour_Value(Surface.window_colour);
  // The frame spans x 201..777 and y 0..528, right column and bottom row excluded.
  EXPECT_EQ(Pixel(200, 100), face);
  EXPECT_EQ(Pixel(201, 100), COLOUR_BLACK);
  EXPECT_EQ(Pixel(776, 100), COLOUR_BLACK);
  EXPECT_EQ(Pixel(777, 100), face);
  EXPECT_EQ(Pixel(400, 527), COLOUR_BLACK);
  EXPECT_EQ(Pixel(400, 528), face);
  EXPECT_EQ(Pixel(1023, 767), face) << "the background fills 1024 x 768";
  // Crossing (1, 1) is at 237, 33; nine pixels right and down of it no grid line passes, so this
  // pixel has the bare board colour.
  EXPECT_EQ(Pixel(201 + 36 + 9, 33 + 9), GREY) << "board surface between the lines";
  EXPECT_EQ(Surface.brush_color, GREY) << "the redraw leaves the brush at the board colour";
}

// Each bevel is probed one pixel inside the black frame, halfway along its side and far from the
// corners. On the right that is column 775, because the frame itself takes 776.
TEST_F(Board_Picture, BevelShadesOfTheGreyBoard) {
  Draw_QiPan();
  const int32_t L = 201, W = 576, H = 528;
  EXPECT_EQ(Pixel(L + W / 2, H - 2), Set_RGB(38, 38, 38)) << "bottom";
  EXPECT_EQ(Pixel(L + W - 2, H / 2), Set_RGB(38, 38, 38)) << "right";
  EXPECT_EQ(Pixel(L + 1, H / 2), Set_RGB(64, 64, 64)) << "left";
  EXPECT_EQ(Pixel(L + W / 2, 1), Set_RGB(89, 89, 89)) << "top";
  EXPECT_EQ(Pixel(L + 12, H / 2), COLOUR_BLACK) << "inner panel outline at EveryRow div 3";
}

TEST_F(Board_Picture, BorderCrossingsOnlyGetInwardSegments) {
  // Row counts columns along x and Line counts downwards, so (15, 1) is the top right corner and
  // keeps only its left and down arms. The table holds the four corners, one crossing on each
  // edge, and (7, 7) as the inner control with all four arms.
  const struct {
    int32_t Row, Line;
    bool right, down, left, up;
  } cases[] = {{1, 1, true, true, false, false},  {15, 1, false, true, true, false},
               {1, 15, true, false, false, true}, {15, 15, false, false, true, true},
               {1, 7, true, true, false, true},   {15, 7, false, true, true, true},
               {7, 1, true, true, true, false},   {7, 15, true, false, true, true},
               {7, 7, true, true, true, true}};
  for (int32_t width : {1, 2}) {
    Width_Va = width;
    Draw_QiPan();
    for (const auto &c : cases) {
      const int32_t cx = Crossing_X(c.Row), cy = Crossing_Y(c.Line);
      const auto line = [](bool present) { return present ? COLOUR_BLACK : GREY; };
      const std::string where =
          std::to_string(c.Row) + "," + std::to_string(c.Line) + " width " + std::to_string(width);
      EXPECT_EQ(Pixel(cx, cy), COLOUR_BLACK) << where;
      // Five pixels out is beyond the thickness of the pen but well short of the next line. None
      // of these crossings is a star point (4, 8 and 12 on this board), so black here can only be
      // a line segment.
      EXPECT_EQ(Pixel(cx + 5, cy), line(c.right)) << where;
      EXPECT_EQ(Pixel(cx, cy + 5), line(c.down)) << where;
      EXPECT_EQ(Pixel(cx - 5, cy), line(c.left)) << where;
      EXPECT_EQ(Pixel(cx, cy - 5), line(c.up)) << where;
    }
  }
}

TEST_F(Board_Picture, StarPointsOfEverySize) {
  const struct {
    int32_t size, a, b, c;
  } cases[] = {{7, 2, 4, 6},   {9, 3, 5, 7},   {11, 3, 6, 9},   {13, 4, 7, 10},
               {15, 4, 8, 12}, {17, 5, 9, 13}, {19, 5, 10, 15}, {21, 6, 11, 16}};
  Surface.outer_width = 1024;
  Surface.outer_height = 768;
  for (int32_t width : {2, 1}) {
    Width_Va = width;
    for (const auto &c : cases) {
      MAX = c.size;
      Reset_Board();
      // The scale depends on MAX, so it is worked out again after each change of size and before
      // the crossings are located.
      Ca_Display_DaXiao(15);
      Draw_QiPan();
      // A star needs both coordinates in the triple, which gives nine per board: (4, 8) is one on
      // 15 lines, (4, 5) is not.
      const auto star = [&](int32_t v) { return v == c.a || v == c.b || v == c.c; };
      for (int32_t Row = 1; Row <= MAX; ++Row) {
        for (int32_t Line = 1; Line <= MAX; ++Line) {
          // Off both grid lines, on the ring of half-size 2.
          const int32_t ring = Pixel(Crossing_X(Row) + 1, Crossing_Y(Line) + 1);
          EXPECT_EQ(ring, star(Row) && star(Line) ? COLOUR_BLACK : GREY)
              << "size " << MAX << " crossing " << Row << "," << Line << " width " << width;
        }
      }
    }
  }
}

TEST_F(Board_Picture, EightColourClicksReturnToTheFirst) {
  const int32_t expected[8] = {
      Set_RGB(0, 128, 0), Set_RGB(0, 128, 128),   GREY, Set_RGB(128, 0, 128), Set_RGB(128, 128, 0),
      Set_RGB(128, 0, 0), Set_RGB(192, 192, 192), GREY};
  const int x = 201 + 36 * 8 + 9, y = 33 * 8 + 9;
  Draw_QiPan();
  ASSERT_EQ(Pixel(x, y), GREY);
  for (int click = 0; click < 8; ++click) {
    // No redraw is called here: the colour change has to repaint the board by itself.
    Next_Board_Colour();
    EXPECT_EQ(Pixel(x, y), expected[click]) << "click " << click + 1;
  }
  // Grey also appears on the third click, so the final colour alone would not show that the cycle
  // has closed; the index does.
  EXPECT_EQ(Set_B_Corlor, 1);
}

// An index without a colour of its own must not stop the redraw: the board is filled with whatever
// colour the brush already had.
TEST_F(Board_Picture, UnknownColourIndexKeepsTheBrush) {
  Set_B_Corlor = 9;
  Surface.brush_color = Set_RGB(10, 20, 30);
  Draw_QiPan();
  EXPECT_EQ(Pixel(201 + 36 * 8 + 9, 33 * 8 + 9), Set_RGB(10, 20, 30));
}

// Zero in either variable makes the repaint put in its defaults, 181 and 2, before drawing; the
// frame's first column shows that the new left edge was used at once.
TEST_F(Board_Picture, RepaintTreatsLeftZeroAsUnset) {
  Left_Va = 0;
  Width_Va = 0;
  Paint_Whole_Board();
  EXPECT_EQ(Left_Va, 181);
  EXPECT_EQ(Width_Va, 2);
  EXPECT_EQ(Pixel(180, 100), Colour_Value(Surface.window_colour));
  EXPECT_EQ(Pixel(181, 100), COLOUR_BLACK);
}

// The resize must rescale before it draws. With a spacing of 29 the right edge moves to 201 + 29 *
// 16 = 665, so the last frame column is 664.
TEST_F(Board_Picture, ResizeFollowsTheNewWindowSize) {
  Surface.outer_width = 699;
  Surface.outer_height = 476;
  Resize_Whole_Board();
  EXPECT_EQ(EveryRow, 29);
  EXPECT_EQ(Pixel(201 + 29 * 16 - 1, 100), COLOUR_BLACK) << "right frame column";
  EXPECT_EQ(Pixel(201 + 29 * 16, 100), Colour_Value(Surface.window_colour));
}

}  // namespace
