// The board played from the keyboard: the cursor's start, its moves and edges, Return, Enter and
// Space pressing as the left button does with the same outcome on the surface, and Tab, Space and
// Return through the side panels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <vector>

#include "tests/match/human_window.h"
#include "tests/support/fresh_state.h"

namespace {

const QRgb CURSOR_CYAN = 0xFF00FFFF;

class Keyboard_Play : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    Make_Active();
  }
  static void Make_Active() {
    MainForm->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
  }
  static Board_Area *Board() { return MainForm->Client; }
  static void Key(Qt::Key key, QWidget *to = nullptr) {
    QTest::keyClick(to != nullptr ? to : QApplication::focusWidget(), key);
  }
  // Arrows from wherever the cursor stands to the crossing.
  static void Walk_To(int32_t Row, int32_t Line) {
    while (Board()->Cursor().Row < Row) Key(Qt::Key_Right);
    while (Board()->Cursor().Row > Row) Key(Qt::Key_Left);
    while (Board()->Cursor().Line < Line) Key(Qt::Key_Down);
    while (Board()->Cursor().Line > Line) Key(Qt::Key_Up);
  }
  // The board area as it reaches the screen.
  static QImage On_Screen() {
    return Board()->grab().toImage().convertToFormat(Surface.image.format());
  }
  static int Cyan_Pixels(const QImage &picture) {
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
      for (int x = 0; x < picture.width(); ++x) n += picture.pixel(x, y) == CURSOR_CYAN;
    return n;
  }
  // Over the board, every pixel where the screen differs from the surface lies in the cursor's
  // square (the side controls lie over the rest of the client area).
  static void Expect_Only_The_Cursor_Added(const QImage &screen) {
    const QRect board(Left_Va, 0, EveryRow * (MAX + 1), EveryLine * (MAX + 1));
    const QRect square(Crossing_X(Board()->Cursor().Row) - EveryRow / 2,
                       Crossing_Y(Board()->Cursor().Line) - EveryLine / 2, EveryRow, EveryLine);
    int outside = 0;
    for (int y = board.top(); y <= board.bottom(); ++y)
      for (int x = board.left(); x <= board.right(); ++x)
        outside += screen.pixel(x, y) != Surface.image.pixel(x, y) && !square.contains(x, y);
    EXPECT_EQ(outside, 0);
    EXPECT_GT(Cyan_Pixels(screen.copy(square)), 0) << "the cursor is drawn";
  }
};

// What a game leaves behind, to compare the keyboard's game with the mouse's.
struct Game_Record {
  QImage surface;
  std::vector<int32_t> moves;
  std::vector<int32_t> cells;
  QString message;
  std::vector<uint32_t> beeps;
  int32_t wins = 0, losses = 0, points = 0;

  static Game_Record Now() {
    Game_Record record{Surface.image.copy(), {},     {},    MainForm->Message_P->Caption(),
                       Recent_Beeps(),       ::ying, ::shu, ::tot};
    for (int32_t k = 1; k <= step; ++k) record.moves.push_back(QiZi_Step[k]);
    for (int32_t Row = 1; Row <= MAX; ++Row)
      for (int32_t Line = 1; Line <= MAX; ++Line) record.cells.push_back(QiZi[Row][Line]);
    return record;
  }
};

TEST_F(Keyboard_Play, AWholeGameByKeysEndsAsTheSameGameByPressesAndTheSurfaceShowsNoCursor) {
  // "开 始" from the keyboard, then Tab round to the board; the computer has opened.
  MainForm->S_Button->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  ASSERT_EQ(step, 1);
  ASSERT_EQ(QApplication::focusWidget(), MainForm->S_Button);
  Key(Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), Board()) << "Tab goes round to the board";
  // Reached by Tab, the cursor shows on the last stone, the computer's opening.
  EXPECT_TRUE(Board()->Cursor_Drawn());
  EXPECT_EQ(Move_Code(Board()->Cursor().Row, Board()->Cursor().Line), QiZi_Step[1]);
  Expect_Only_The_Cursor_Added(On_Screen());

  const Qt::Key presses[] = {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
  std::vector<QPoint> played;
  while (InTheWork == 1 && played.size() < 60) {
    const QPoint at = Free_Crossing_Near_Centre();
    Walk_To(at.x(), at.y());
    const int32_t before = step;
    Key(presses[played.size() % 3]);
    played.push_back(at);
    ASSERT_GT(step, before) << "the key placed a stone";
  }
  ASSERT_EQ(InTheWork, 0) << "the game came to its end";
  // A key on a crossing that holds a stone is ignored as a press there is.
  Key(Qt::Key_Return);
  EXPECT_EQ(Cyan_Pixels(Surface.image), 0) << "the cursor never reaches the surface";
  Expect_Only_The_Cursor_Added(On_Screen());
  const Game_Record by_keys = Game_Record::Now();

  // The same game from a fresh start with the mouse.
  End_Program();
  Fresh_Program_State();
  Start_Held_Program();
  MainForm->show();
  Resize_Whole_Board();
  Forget_Beeps();
  Press_Start();
  for (const QPoint &at : played) Press(at.x(), at.y());
  const Game_Record by_mouse = Game_Record::Now();
  EXPECT_EQ(by_keys.moves, by_mouse.moves);
  EXPECT_EQ(by_keys.cells, by_mouse.cells);
  EXPECT_EQ(by_keys.message, by_mouse.message);
  EXPECT_EQ(by_keys.beeps, by_mouse.beeps);
  EXPECT_EQ(by_keys.wins, by_mouse.wins);
  EXPECT_EQ(by_keys.losses, by_mouse.losses);
  EXPECT_EQ(by_keys.points, by_mouse.points);
  EXPECT_TRUE(by_keys.surface == by_mouse.surface) << "the same picture on the surface";
  EXPECT_EQ(Cyan_Pixels(On_Screen()), 0) << "no key used, no cursor on the screen";
}

TEST_F(Keyboard_Play, CursorStartsOnTheCentreStaysOnTheBoardAndGoesWithTheMouse) {
  Click(MainForm->CheckBox);
  Press_Start();
  ASSERT_EQ(step, 0) << "the person plays black and moves first";
  Board()->setFocus(Qt::OtherFocusReason);
  EXPECT_FALSE(Board()->Cursor_Drawn()) << "no key used yet";
  EXPECT_EQ(Cyan_Pixels(On_Screen()), 0);

  // The first key only shows the cursor, on the centre of the empty board.
  Key(Qt::Key_Return);
  EXPECT_EQ(step, 0) << "nothing is played unseen";
  EXPECT_EQ(QPoint(Board()->Cursor().Row, Board()->Cursor().Line), QPoint(8, 8));
  Expect_Only_The_Cursor_Added(On_Screen());
  for (int i = 0; i < MAX + 3; ++i) {
    Key(Qt::Key_Up);
    Key(Qt::Key_Left);
  }
  EXPECT_EQ(QPoint(Board()->Cursor().Row, Board()->Cursor().Line), QPoint(1, 1));
  Expect_Only_The_Cursor_Added(On_Screen());
  Key(Qt::Key_Space);
  ASSERT_EQ(step, 2) << "black in the corner and the computer's reply";
  EXPECT_EQ(QiZi[1][1], BLACK);
  for (int i = 0; i < MAX + 3; ++i) {
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
  }
  EXPECT_EQ(QPoint(Board()->Cursor().Row, Board()->Cursor().Line), QPoint(MAX, MAX));

  // A mouse press takes the cursor away; the next key brings it back on the last stone.
  const QPoint free = Free_Crossing_Near_Centre();
  Press(free.x(), free.y());
  ASSERT_EQ(step, 4);
  EXPECT_FALSE(Board()->Cursor_Drawn());
  EXPECT_EQ(Cyan_Pixels(On_Screen()), 0);
  EXPECT_EQ(QApplication::focusWidget(), Board()) << "the mouse moves no focus";
  Key(Qt::Key_Left);
  EXPECT_EQ(Move_Code(Board()->Cursor().Row, Board()->Cursor().Line), QiZi_Step[4]);
}

TEST_F(Keyboard_Play, TabReachesTheBoardAndEveryPanelThatActsAndKeysPressThem) {
  Board()->setFocus(Qt::OtherFocusReason);
  std::vector<QWidget *> order{QApplication::focusWidget()};
  for (int i = 0; i < 40; ++i) {
    Key(Qt::Key_Tab);
    if (QApplication::focusWidget() == order.front()) break;
    order.push_back(QApplication::focusWidget());
  }
  TMainForm &f = *MainForm;
  const std::vector<QWidget *> expected{
      f.Client,  f.Panel1,     f.Panel2, f.Panel3,    f.Panel11,  f.Panel13,  f.Panel15,
      f.Panel14, f.Panel4,     f.Panel5, f.Panel6,    f.Panel7,   f.Panel8,   f.Panel9,
      f.Panel10, f.Step_Panel, f.tot_P,  f.Message_P, f.CheckBox, f.E_Button, f.S_Button};
  EXPECT_EQ(order, expected);

  // Space, Return and the keypad's Enter press a panel as a click does.
  const int32_t left = Left_Va;
  f.Panel9->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space);
  EXPECT_EQ(Left_Va, left + 10);
  f.Panel15->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.Panel15, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Left_Va, left);
  // Return ticks the first-move box as Space does; Return on "开 始" starts the game.
  f.CheckBox->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  EXPECT_TRUE(f.CheckBox->isChecked());
  Key(Qt::Key_Space);
  EXPECT_FALSE(f.CheckBox->isChecked());
  f.S_Button->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  EXPECT_EQ(InTheWork, 1);
  const int32_t style = Kind_Va;
  f.Message_P->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return);
  EXPECT_EQ(Kind_Va, (style + 2) % 3);

  // Only a panel that holds the focus shows its frame, and a click leaves the focus alone.
  const QImage focused = f.Message_P->grab().toImage();
  Click(f.Panel9);
  EXPECT_EQ(Left_Va, left + 10);
  EXPECT_EQ(QApplication::focusWidget(), f.Message_P) << "a click takes no focus";
  Board()->setFocus(Qt::OtherFocusReason);
  EXPECT_NE(f.Message_P->grab().toImage(), focused) << "the frame goes with the focus";
}

}  // namespace
