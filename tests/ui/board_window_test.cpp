// The board in the main window: system repaints, resizes, the board-shift panels and the board
// colour, read back from the drawing surface and the screen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "game/globals.h"
#include "ui/main_window.h"
#include "tests/support/held_program.h"
#include "ui/start_up.h"
#include "view/board_draw.h"
#include "view/primitives.h"
#include "view/surface.h"

namespace {

class BoardWindow : public testing::Test {
 protected:
  void SetUp() override {
    Start_Held_Program();
    // The start panel would hide the board on the screen.
    MainForm->Panel12->hide();
  }
  void TearDown() override { End_Program(); }

  // Shows the main window at the given outer size and waits until the system has painted it.
  static void Show_At_Outer_Size(int width, int height) {
    MainForm->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    const QSize frame = MainForm->frameGeometry().size() - MainForm->geometry().size();
    MainForm->resize(width - frame.width(), height - frame.height());
    QApplication::processEvents();
  }
};

// Inside the first cell of the board, away from every line and mark.
QPoint Inside_First_Cell() {
  return {Left_Va + EveryRow * 3 / 2, EveryLine * 3 / 2};
}

QColor Surface_At(QPoint at) {
  return Surface.image.pixelColor(at);
}

TEST_F(BoardWindow, SystemRepaintRunsFormPaintButAnUpdateOnlyCopies) {
  Left_Va = 0;
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  EXPECT_EQ(Left_Va, 181);
  EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
  EXPECT_EQ(Surface_At({180, 100}), Surface.window_colour);
  // The screen shows what the surface holds.
  const QImage screen = MainForm->Client->grab().toImage();
  EXPECT_EQ(screen.pixelColor(Inside_First_Cell()), To_QColor(Board_Colour()));

  // A repaint the program asks for copies the surface and draws nothing.
  Left_Va = 0;
  MainForm->Client->repaint();
  EXPECT_EQ(Left_Va, 0);

  // Nor does a small expose of a window already in view, such as a hint closing over the board.
  QExposeEvent hint_closed(QRegion(300, 100, 80, 20));
  QCoreApplication::sendEvent(MainForm->windowHandle(), &hint_closed);
  EXPECT_EQ(Left_Va, 0);

  // Shown again, the window is exposed again and the board redrawn.
  MainForm->hide();
  QApplication::processEvents();
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  EXPECT_EQ(Left_Va, 181);
}

TEST_F(BoardWindow, ResizeRecomputesTheScaleFromTheOuterSize) {
  Show_At_Outer_Size(800, 600);
  EXPECT_EQ(Surface.outer_width, MainForm->frameGeometry().width());
  EXPECT_EQ(Surface.outer_height, MainForm->frameGeometry().height());
  EXPECT_EQ(Surface.outer_width, 800);
  EXPECT_EQ(Surface.outer_height, 600);
  EXPECT_EQ(EveryRow, 36);
  EXPECT_EQ(EveryLine, 33);
  EXPECT_EQ(SizeofQiZi, 12);
  EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
  // The frame ends at x 777; right of it the window background.
  EXPECT_EQ(Surface_At({790, 100}), Surface.window_colour);

  Show_At_Outer_Size(1600, 1100);
  EXPECT_EQ(EveryRow, 54);
  EXPECT_GE(Surface.image.width(), MainForm->Client->width());
  EXPECT_GE(Surface.image.height(), MainForm->Client->height());
  EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
}

TEST_F(BoardWindow, ShiftPanelsMoveTheBoardWithWrapAround) {
  struct Shift_Case {
    Panel *TMainForm::*panel;
    int32_t from, to;
  };
  const Shift_Case cases[] = {{&TMainForm::Panel9, 271, 1},
                              {&TMainForm::Panel10, 201, 241},
                              {&TMainForm::Panel15, 1, 271},
                              {&TMainForm::Panel14, 201, 161}};
  Show_At_Outer_Size(1200, 900);
  for (const Shift_Case &c : cases) {
    Left_Va = c.from;
    Panel *panel = MainForm->*c.panel;
    SCOPED_TRACE(panel->Caption().toStdString());
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(Left_Va, c.to);
    EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
    EXPECT_EQ(Surface_At({Left_Va - 1, 100}), Surface.window_colour);
  }
}

TEST_F(BoardWindow, EveryRedrawClearsTheWholeClientAreaWithTheWindowsSilver) {
  // Large enough for step 15: the board, 864 x 800, reaches past 1024 x 768.
  Show_At_Outer_Size(1200, 900);
  ASSERT_EQ(EveryRow, 54);
  ASSERT_GE(MainForm->Client->width(), 1100);
  ASSERT_GE(MainForm->Client->height(), 820);
  const QColor silver(192, 192, 192);
  EXPECT_EQ(Surface.window_colour, silver);
  EXPECT_EQ(Surface_At({1100, 100}), silver);
  EXPECT_EQ(Surface_At({100, 810}), silver);
  // Moved left, the board's old right edge beyond x 1024 goes with the redraw of the shift.
  QTest::mouseClick(MainForm->Panel14, Qt::LeftButton);
  ASSERT_EQ(Left_Va, 161);
  EXPECT_EQ(Surface_At({1050, 100}), silver);
  EXPECT_EQ(Surface_At({1100, 100}), silver);
  EXPECT_EQ(Surface_At({100, 600}), silver);
  EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
  EXPECT_EQ(Surface_At({Left_Va + 5 * 54 + 27, 775}), To_QColor(Board_Colour()))
      << "the board itself past row 768";
}

TEST_F(BoardWindow, StepPanelChangesTheBoardColour) {
  Show_At_Outer_Size(1000, 800);
  const QColor before = Surface_At(Inside_First_Cell());
  QTest::mouseClick(MainForm->Step_Panel, Qt::LeftButton);
  EXPECT_EQ(Set_B_Corlor, 2);
  EXPECT_EQ(Surface_At(Inside_First_Cell()), To_QColor(Board_Colour()));
  EXPECT_NE(Surface_At(Inside_First_Cell()), before);
}

}  // namespace
