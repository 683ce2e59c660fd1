// The real main window on an X display: started as the program starts it, photographed from the
// screen while the start panel is up and again after the board was shifted on a large screen, and
// ended with "结  束". The pictures are kept as main_window.png and board_shifted.png in the
// working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "game/globals.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

bool Is_Dark(QColor c) {
  return c.red() < 100 && c.green() < 100 && c.blue() < 100;
}
bool Is_Maroon_Like(QColor c) {
  return c.red() > 80 && c.green() < 60 && c.blue() < 60;
}

// The dark pixels of a control's caption, as a set of positions relative to the control.
std::set<std::pair<int, int>> Caption_Pixels(const QImage &shot, QRect place,
                                             bool (*inked)(QColor)) {
  std::set<std::pair<int, int>> pixels;
  place &= shot.rect();
  // The bevel is left out.
  for (int y = place.top() + 3; y <= place.bottom() - 3; ++y)
    for (int x = place.left() + 3; x <= place.right() - 3; ++x)
      if (inked(shot.pixelColor(x, y))) pixels.insert({x - place.left(), y - place.top()});
  return pixels;
}

// Maximizes the main window over the whole screen: a bare X server has no window manager to
// carry out the maximizing, so do what it would.
void Fill_The_Screen() {
  EXPECT_TRUE(QTest::qWaitForWindowExposed(MainForm));
  const QRect whole_screen = MainForm->screen()->availableGeometry();
  if (MainForm->frameGeometry().size() != whole_screen.size()) {
    MainForm->setWindowState(Qt::WindowNoState);
    MainForm->setGeometry(whole_screen);
    QTest::qWait(100);
  }
}

// Runs the program until `photograph` has run on the maximized window and "结  束" ended it.
void Run_And_Photograph(const std::function<void()> &photograph) {
  Start_Program();
  // No clock tick during the test: the automatic first game would change the picture.
  MainForm->Timer1->stop();
  QTimer::singleShot(0, [&] {
    Fill_The_Screen();
    photograph();
    QTest::mouseClick(MainForm->E_Button, Qt::LeftButton);
  });
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(20000);
  ASSERT_EQ(Run_Program(), 0);
}

TEST(Screenshot, StartPanelAndSidePanelsOnTheScreen) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QImage shot;
  QPoint client_origin;
  Run_And_Photograph([&] {
    // Time for the window to be painted and the picture to reach the X server.
    QTest::qWait(500);
    shot = MainForm->screen()->grabWindow(MainForm->winId()).toImage();
    client_origin = MainForm->Client->mapTo(MainForm, QPoint(0, 0));
    shot.save(QStringLiteral("main_window.png"));
  });
  ASSERT_FALSE(shot.isNull());
  ASSERT_GE(shot.width(), 600);
  ASSERT_GE(shot.height(), 450);

  // Positions below are in the client area, moved onto the picture.
  auto on_shot = [&](QRect place) { return place.translated(client_origin); };

  // The start panel: olive over the board area, right of the side controls.
  const QRect board_area = on_shot(
      QRect(190, 0, shot.width() - 190 - client_origin.x(), shot.height() - client_origin.y()));
  int olive = 0;
  for (int y = board_area.top(); y <= board_area.bottom(); ++y)
    for (int x = board_area.left(); x <= board_area.right(); ++x)
      if (shot.pixelColor(x, y) == QColor(128, 128, 0)) ++olive;
  EXPECT_GT(olive, board_area.width() * board_area.height() * 9 / 10);

  // The fourteen side panels each show a character of their own: empty boxes in place of
  // missing glyphs would all look alike.
  const QRect columns[] = {{25, 11, 61, 42},   {25, 53, 61, 42},   {25, 95, 61, 42},
                           {25, 137, 61, 41},  {25, 178, 61, 44},  {25, 222, 61, 41},
                           {25, 263, 61, 41},  {110, 11, 60, 42},  {110, 53, 60, 42},
                           {110, 95, 60, 42},  {110, 137, 60, 41}, {110, 178, 60, 44},
                           {110, 222, 60, 41}, {110, 263, 60, 41}};
  std::set<std::set<std::pair<int, int>>> pictures;
  for (size_t i = 0; i < std::size(columns); ++i) {
    // "棋" is maroon, the others black.
    const auto pixels =
        Caption_Pixels(shot, on_shot(columns[i]), i == 0 ? Is_Maroon_Like : Is_Dark);
    EXPECT_GT(pixels.size(), 40u) << "panel " << i;
    pictures.insert(pixels);
  }
  EXPECT_EQ(pictures.size(), std::size(columns));

  // The status lines and the buttons carry their captions too.
  for (QRect place : {QRect(20, 326, 158, 40), QRect(20, 377, 158, 40), QRect(25, 478, 72, 29),
                      QRect(113, 478, 64, 29)})
    EXPECT_GT(Caption_Pixels(shot, on_shot(place), Is_Dark).size(), 40u)
        << place.x() << "," << place.y();
}

TEST(Screenshot, NothingOfAShiftedBoardStaysOnALargeScreen) {
  QImage shot;
  QPoint client_origin;
  QRect board, client;
  std::vector<QRect> controls;
  Run_And_Photograph([&] {
    ASSERT_GE(MainForm->Client->width(), 1400) << "the screen is 1600 x 1200";
    ASSERT_GE(MainForm->Client->height(), 1000);
    QTest::mouseClick(MainForm->S_Button, Qt::LeftButton);
    QTest::mouseClick(MainForm->Panel10, Qt::LeftButton);
    QTest::mouseClick(MainForm->Panel14, Qt::LeftButton);
    QTest::qWait(500);
    shot = MainForm->screen()->grabWindow(MainForm->winId()).toImage();
    client_origin = MainForm->Client->mapTo(MainForm, QPoint(0, 0));
    client = MainForm->Client->rect();
    board = QRect(Left_Va, 0, EveryRow * (MAX + 1), EveryLine * (MAX + 1));
    for (const QWidget *control : MainForm->Client->findChildren<QWidget *>())
      if (control->isVisible()) controls.push_back(control->geometry());
    shot.save(QStringLiteral("board_shifted.png"));
  });
  ASSERT_FALSE(shot.isNull());
  ASSERT_TRUE(board.right() > 1024 || board.bottom() > 768) << "the board reaches past 1024 x 768";
  int stale = 0;
  QPoint first_stale;
  for (int y = 0; y < client.height(); ++y)
    for (int x = 0; x < client.width(); ++x) {
      if (x < 1024 && y < 768) continue;
      const QPoint at(x, y);
      if (board.contains(at)) continue;
      if (std::any_of(controls.begin(), controls.end(), [&](QRect c) { return c.contains(at); }))
        continue;
      const QPoint on_shot = at + client_origin;
      if (!shot.rect().contains(on_shot)) continue;
      if (shot.pixelColor(on_shot) != QColor(192, 192, 192) && stale++ == 0) first_stale = at;
    }
  EXPECT_EQ(stale, 0) << "first at " << first_stale.x() << "," << first_stale.y();
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
