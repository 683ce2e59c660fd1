// The finished line, the full redraw from the board array, the new board and the canvas state.
#include <functional>
#include <string>
#include <utility>

#include "tests/view/view_test_support.h"
#include "view/board_draw.h"
#include "view/new_game_board.h"
#include "view/stone_draw.h"

namespace {

using Marks = View_Test;

TEST_F(Marks, LastPointerRecordsTheLineInTheBoard) {
  // The code written to the board is a hundreds digit for the line plus 3 for black or 2 for
  // white: 503 is a black five, 602 a white six. Kind 3 uses all six entries and is recorded like
  // a six.
  const struct {
    int32_t which, kind, count, code;
  } cases[] = {{BLACK, 5, 5, 503},
               {WHITE, 5, 5, 502},
               {BLACK, 6, 6, 603},
               {WHITE, 6, 6, 602},
               {BLACK, 3, 6, 603}};
  for (const auto &c : cases) {
    Reset_Board();
    Draw_QiPan();
    // An entry packs a crossing as Row * 100 + Line, so 308 is (3, 8).
    for (int32_t j = 1; j <= 6; ++j) Last_P[j] = (2 + j) * 100 + 8;  // 308 .. 808
    Draw_LastPointer(c.which, c.kind);
    for (int32_t j = 1; j <= 6; ++j) {
      // A five must leave the sixth entry alone, so (8, 8) stays empty there.
      EXPECT_EQ(QiZi[2 + j][8], j <= c.count ? c.code : EMPTY)
          << "which " << c.which << " kind " << c.kind << " entry " << j;
    }
    EXPECT_EQ(Pixel(Crossing_X(3) + 2, Crossing_Y(8)),
              c.which == WHITE ? COLOUR_BLUE : COLOUR_YELLOW)
        << "the yellow cross, blue on white stones in the grey style";
  }
}

TEST_F(Marks, LastPointerMarksASharedStoneTwiceAndSkipsNonCrossings) {
  // Last_P is counted from 1, so the first element is only a filler. 808 stands twice, for the
  // stone both lines share, and the 0 in fifth place must be skipped without ending the loop: 806
  // after it is still marked.
  const int32_t codes[7] = {0, 808, 908, 708, 808, 0, 806};
  for (int32_t j = 1; j <= 6; ++j) Last_P[j] = codes[j];
  Draw_LastPointer(BLACK, 3);
  EXPECT_EQ(QiZi[8][8], 603);
  EXPECT_EQ(QiZi[9][8], 603);
  EXPECT_EQ(QiZi[7][8], 603);
  EXPECT_EQ(QiZi[8][6], 603);
  EXPECT_EQ(QiZi[0][0], MARGIN) << "an entry naming no crossing writes nothing";
}

TEST_F(Marks, PlainStyleLineTurnsBlueForTheSideIsfirst) {
  Kind_Va = 2;
  Width_Va = 1;
  isfirst = BLACK;
  Draw_QiPan();
  for (int32_t j = 1; j <= 5; ++j) Last_P[j] = 400 + j;  // (4, 1) .. (4, 5)
  Draw_LastPointer(BLACK, 5);
  // Four pixels off on the diagonal lies on the stone but beside the cross, so this reads the body
  // colour, and the next check reads the cross.
  EXPECT_EQ(Pixel(Crossing_X(4) + 4, Crossing_Y(3) + 4), COLOUR_BLUE);
  EXPECT_EQ(Pixel(Crossing_X(4) + 2, Crossing_Y(3)), COLOUR_YELLOW);
}

TEST_F(Marks, FullRedrawShowsStonesAndMarksButNoWarningRings) {
  for (int32_t kind : {0, 1, 2}) {
    Kind_Va = kind;
    Width_Va = kind == 2 ? 1 : 2;
    isfirst = BLACK;
    // The picture built by hand on an empty board.
    Reset_Board();
    // The board array is still empty here, so this draws the bare board and each stone comes from
    // an explicit call. The array is filled afterwards with the matching codes: 503 splits into
    // mark 5 and stone 3, as passed to DrawQiZi.
    Draw_QiPan();
    DrawQiZi(3, 3, BLACK, 0);
    DrawQiZi(4, 3, WHITE, 0);
    DrawQiZi(5, 5, 3, 5);
    DrawQiZi(6, 6, 2, 6);
    QiZi[3][3] = BLACK;
    QiZi[4][3] = WHITE;
    QiZi[5][5] = 503;
    QiZi[6][6] = 602;
    DrawEmptyPoint_color(5, 5, COLOUR_YELLOW);
    DrawEmptyPoint_color(6, 6, COLOUR_YELLOW);
    DrawEmptyPoint_color(4, 3, COLOUR_YELLOW);
    const QImage by_hand = Surface.image.copy();

    // These entries are added after the picture was copied; a full redraw must leave no trace of
    // them.
    QiZi[9][9] = MARK_DOUBLE_THREE_OTHER;
    QiZi[10][9] = MARK_SIX;
    QiZi[11][9] = DEAD;
    BigP1_Row = 4;
    BigP1_Line = 3;
    // Any pixel the redraw misses stays magenta and breaks the comparison.
    Surface.image.fill(To_QColor(MAGENTA));
    Draw_QiPan();
    EXPECT_EQ(Surface.image, by_hand) << "style " << kind;
    // Equal pictures could both lack the stones, so one pixel of a stone is checked on its own.
    EXPECT_NE(Pixel(Crossing_X(3) - 6, Crossing_Y(3) + 6), GREY) << "a stone is there";
    EXPECT_EQ(Pixel(Crossing_X(9) - 4, Crossing_Y(9) + 1), GREY) << "no warning ring";
  }
}

TEST_F(Marks, NewBoardErasesShortGamesAndRedrawsLongOnes) {
  // From step 40 on the whole board is redrawn, below it the stones are erased one by one; -1 also
  // asks for the full redraw.
  const struct {
    int32_t step;
    bool full_redraw;
  } cases[] = {{39, false}, {40, true}, {-1, true}, {0, false}};
  const int32_t face = Colour_Value(Surface.window_colour);
  for (const auto &c : cases) {
    Reset_Board();
    QiZi[8][8] = BLACK;
    QiZi[9][9] = 603;
    QiZi[10][10] = MARK_SIX;
    QiZi_Step[1] = 808;
    BigP1_Row = BigP1_Line = 0;
    Draw_QiPan();
    DrawWarnQiZi(10, 10, COLOUR_YELLOW);
    // The expected picture is that of an empty board. The game is set aside in a copy and put
    // back, because Init_QiJu needs its entries to know what to erase.
    const QImage bare = [] {
      const Board_Grid kept = QiZi;
      Reset_Board();
      Draw_QiPan();
      const QImage picture = Surface.image.copy();
      QiZi = kept;
      return picture;
    }();
    // The surface still shows the empty board, so the game is drawn again. The warning ring needs
    // its own call, as Draw_QiPan leaves rings out.
    Draw_QiPan();
    DrawWarnQiZi(10, 10, COLOUR_YELLOW);
    Surface.image.setPixelColor(5, 700, To_QColor(MAGENTA));  // only a full redraw paints here
    step = c.step;
    Init_QiJu();
    EXPECT_EQ(step, c.step) << "step is the caller's";
    EXPECT_EQ(Pixel(5, 700), c.full_redraw ? face : MAGENTA) << "step " << c.step;
    // The probe pixel is put back to the background so that both ways can be held to the same
    // whole picture.
    Surface.image.setPixelColor(5, 700, To_QColor(face));
    EXPECT_EQ(Surface.image, bare) << "step " << c.step;
    EXPECT_EQ(QiZi[8][8], EMPTY);
    EXPECT_EQ(QiZi[9][9], EMPTY);
    EXPECT_EQ(QiZi[0][8], MARGIN);
    EXPECT_EQ(QiZi_Step[1], 0);
  }
}

TEST_F(Marks, EveryOperationRestoresThePenAndAsksForOneUpdate) {
  const int32_t pen = Set_RGB(1, 2, 3);
  // Large operations built from many smaller drawings are held to the same rule as a single stone:
  // the pen comes back as it was and the window is told once.
  const std::pair<const char *, std::function<void()>> operations[] = {
      {"Draw_QiPan", [] { Draw_QiPan(); }},
      {"DrawEmptyPoint", [] { DrawEmptyPoint(3, 3); }},
      {"DrawNineQiZi", [] { DrawNineQiZi(4, 4); }},
      {"DrawQiZi", [] { DrawQiZi(3, 3, BLACK, 0); }},
      {"Clear_QiZi", [] { Clear_QiZi(3, 3); }},
      {"DrawEmptyPoint_color", [] { DrawEmptyPoint_color(3, 3, COLOUR_RED); }},
      {"DrawWarnQiZi", [] { DrawWarnQiZi(3, 3, COLOUR_YELLOW); }},
      {"Draw_Warning_Rings", [] { Draw_Warning_Rings(); }},
      {"Draw_LastPointer", [] { Draw_LastPointer(WHITE, 5); }},
      {"Init_QiJu", [] { Init_QiJu(); }},
  };
  // Entries 101 to 106 are real crossings and (5, 5) holds a warning mark, so the line and the
  // rings have something to draw.
  for (int32_t j = 1; j <= 6; ++j) Last_P[j] = 100 + j;
  QiZi[5][5] = MARK_SIX_OTHER;
  for (int32_t kind : {0, 1, 2}) {
    Kind_Va = kind;
    for (const auto &[name, operation] : operations) {
      Surface.pen_color = pen;
      Surface.pen_width = 1;
      int updates = 0;
      Surface.changed = [&] { ++updates; };
      operation();
      // The callback refers to the local counter, so it is removed before the counter goes out of
      // scope.
      Surface.changed = nullptr;
      EXPECT_EQ(Surface.pen_color, pen) << name << " style " << kind;
      EXPECT_EQ(Surface.pen_width, 1) << name << " style " << kind;
      EXPECT_EQ(updates, 1) << name << " style " << kind;
    }
  }
}

}  // namespace
