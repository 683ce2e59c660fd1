// The scale from the window size, the hit test and the board shift.
#include "view/geometry.h"

#include "tests/view/view_test_support.h"
#include "view/board_events.h"

namespace {

using Geometry = View_Test;

// One expected result: the step asked for, the column and line spacing in pixels, and the stone
// size.
struct Scale_Case {
  int32_t step, every_row, every_line, stone;
};

TEST_F(Geometry, StepTableUnderTheCapOfAHugeWindow) {
  // The numbers are the step times 3.6, 3.3 and 1.2, rounded with halves going up: step 5 gives
  // 18, 16.5 becomes 17, and 6.
  const Scale_Case table[] = {
      {3, 11, 10, 4},   {4, 14, 13, 5},   {5, 18, 17, 6},   {6, 22, 20, 7},   {7, 25, 23, 8},
      {8, 29, 26, 10},  {9, 32, 30, 11},  {10, 36, 33, 12}, {11, 40, 36, 13}, {12, 43, 40, 14},
      {13, 47, 43, 16}, {14, 50, 46, 17}, {15, 54, 50, 18}};
  // With this much room the window sets no bound, so the step passed in decides alone.
  Surface.outer_width = Surface.outer_height = 100000;
  for (const auto &c : table) {
    Ca_Display_DaXiao(c.step);
    EXPECT_EQ(EveryRow, c.every_row) << "step " << c.step;
    EXPECT_EQ(EveryLine, c.every_line) << "step " << c.step;
    EXPECT_EQ(SizeofQiZi, c.stone) << "step " << c.step;
  }
  Ca_Display_DaXiao(40);
  EXPECT_EQ(EveryRow, 54) << "never above step 15";
}

TEST_F(Geometry, WindowSizeBoundsTheStep) {
  // The window gives one bound by height and one by width, and the smaller wins. 388 div 36 is 10,
  // hence 36, 33 and 12; 303 div 33 is 9, hence 32, 30 and 11. Below step 3 the scale does not
  // shrink further, even if the board no longer fits.
  struct Window_Case {
    int width, height;
    int32_t every_row, every_line, stone;
  } cases[] = {{800, 600, 36, 33, 12},  // the height bound: 388 div 36
               {699, 476, 29, 26, 10},  // the design size
               {700, 700, 32, 30, 11},  // the width bound: 303 div 33
               {100, 100, 11, 10, 4}};  // far too small: step 3
  for (const auto &c : cases) {
    Surface.outer_width = c.width;
    Surface.outer_height = c.height;
    Ca_Display_DaXiao(15);
    EXPECT_EQ(EveryRow, c.every_row) << c.width << "x" << c.height;
    EXPECT_EQ(EveryLine, c.every_line) << c.width << "x" << c.height;
    EXPECT_EQ(SizeofQiZi, c.stone) << c.width << "x" << c.height;
  }
}

TEST_F(Geometry, LargerBoardNeverScalesUp) {
  int32_t previous = 1000;
  // Steps are whole numbers, so neighbouring sizes may share one and equality is allowed in the
  // loop. The last check then requires that the largest board really came out smaller than 36.
  for (MAX = 7; MAX <= 21; MAX += 2) {
    Ca_Display_DaXiao(15);
    EXPECT_LE(EveryRow, previous) << "size " << MAX;
    previous = EveryRow;
  }
  EXPECT_LT(previous, 36);
}

TEST_F(Geometry, ScaleListTexts) {
  // Texts are matched exactly, with the leading space of the two-digit entries: " 90%" gives 9,
  // while "90%" is unknown and falls back to 10.
  const struct {
    const char *text;
    int32_t cap;
  } cases[] = {{"150%", 15}, {"130%", 13}, {"120%", 12}, {"110%", 11}, {"100%", 10},
               {" 90%", 9},  {" 80%", 8},  {" 60%", 6},  {"90%", 10},  {"", 10}};
  for (const auto &c : cases) EXPECT_EQ(Scale_Cap_Of(c.text), c.cap) << '"' << c.text << '"';
  Surface.outer_width = Surface.outer_height = 5000;
  Ca_Display_DaXiao(Scale_Cap_Of(" 60%"));
  EXPECT_EQ(EveryRow, 22);
}

TEST_F(Geometry, HitTestBoundsAndCells) {
  ASSERT_EQ(EveryRow, 36);
  InTheWork = 1;
  QiZi[3][3] = BLACK;
  QiZi[4][3] = WHITE;
  QiZi[5][3] = DEAD;
  QiZi[6][3] = MARK_DOUBLE_THREE;
  const struct {
    int32_t X, Y;
    bool accepted;
    int32_t Row, Line;
  } cases[] = {
      {254, 50, true, 1, 2},   // x 53: the nearest crossing
      {219, 50, false, 1, 2},  // x = EveryRow div 2: on the left half-spacing boundary
      {220, 50, true, 1, 2},   // one pixel to the right
      {201 + 557, 50, true, 15, 2},    {201 + 558, 50, false, 16, 2}, {254, 16, false, 1, 0},
      {254, 17, true, 1, 1},           {254, 510, true, 1, 15},       {254, 511, false, 1, 15},
      {201 + 54, 50, true, 2, 2},       // half-way between two columns goes to the higher one
      {201 + 3 * 36, 99, false, 3, 3},  // a black stone
      {201 + 4 * 36, 99, false, 4, 3},  // a white stone
      {201 + 5 * 36, 99, true, 5, 3},   // dead
      {201 + 6 * 36, 99, true, 6, 3},   // a warning mark
  };
  for (const auto &c : cases) {
    // Row and Line are filled in for refused points as well; starting from -1 shows that they were
    // written.
    int32_t Row = -1, Line = -1;
    EXPECT_EQ(Hit_Test(c.X, c.Y, Row, Line), c.accepted) << c.X << "," << c.Y;
    EXPECT_EQ(Row, c.Row) << c.X << "," << c.Y;
    EXPECT_EQ(Line, c.Line) << c.X << "," << c.Y;
  }
  InTheWork = 0;
  int32_t Row = 0, Line = 0;
  EXPECT_FALSE(Hit_Test(254, 50, Row, Line)) << "no game running";
}

TEST_F(Geometry, BoardShiftWrapsModulo280) {
  // The amounts are 10 and 40 either way: 271 + 10 = 281 wraps to 1, and 1 - 10 = -9 wraps to 271.
  // Starting from 201 the value always ends in 1, so shifting never reaches the 0 that the repaint
  // takes as unset.
  const struct {
    int32_t from, amount, to;
  } cases[] = {{271, SHIFT_RIGHT_SMALL, 1},   {1, SHIFT_LEFT_SMALL, 271},
               {261, SHIFT_RIGHT_LARGE, 21},  {21, SHIFT_LEFT_LARGE, 261},
               {201, SHIFT_RIGHT_SMALL, 211}, {201, SHIFT_LEFT_LARGE, 161}};
  for (const auto &c : cases) {
    Left_Va = c.from;
    Shift_Board(c.amount);
    EXPECT_EQ(Left_Va, c.to) << c.from << " + " << c.amount;
  }
}

TEST_F(Geometry, ShiftRescalesAndRedrawsTheBoard) {
  Surface.outer_width = Surface.outer_height = 700;
  Ca_Display_DaXiao(15);
  ASSERT_EQ(EveryRow, 32);
  Shift_Board(SHIFT_RIGHT_LARGE);
  EXPECT_EQ(EveryRow, 29) << "less room to the right lowers the step";
  // Column 240 was inside the board before the shift, so finding the background there shows that
  // the old picture was erased.
  EXPECT_EQ(Pixel(240, 100), Colour_Value(Surface.window_colour));
  EXPECT_EQ(Pixel(241, 100), COLOUR_BLACK) << "the frame follows Left_Va";
  Shift_Board(SHIFT_LEFT_LARGE);
  // The step is worked out afresh from the window and Left_Va, not lowered from its last value, so
  // it can rise again.
  EXPECT_EQ(EveryRow, 32) << "moving back restores it";
}

}  // namespace
