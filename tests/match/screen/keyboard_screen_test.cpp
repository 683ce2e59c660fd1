// The real program on an X display played from the keyboard alone: a whole game against the
// computer with real key presses from xdotool, won or lost, and then the same game played again
// with the mouse in a fresh program. Where the keyboard's cursor does not stand, the two boards
// on the screen are the same picture, pixel for pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <optional>
#include <vector>

#include "game/globals.h"
#include "tests/match/screen/program_window.h"
#include "tests/support/x_screen.h"
#include "view/geometry.h"
#include "view/surface.h"

namespace {

QString Program_Path;

void Press_Key(const QString &key) {
  Run_Xdotool({"key", "--delay", "20", key});
}

// A game seen on the screen: the stones, and the crosses that mark the last stone or, once the
// game is over, the stones of the deciding line (yellow on black, blue on white).
class Seen_Game {
 public:
  explicit Seen_Game(QPoint client) : client_(client) {}

  QPoint Crossing(int Row, int Line) const {
    return client_ + QPoint(Crossing_X(Row), Crossing_Y(Line));
  }
  Seen At(const QImage &shot, int Row, int Line) const {
    return Seen_At(shot, Crossing(Row, Line));
  }
  int Count(const QImage &shot, Seen what) const {
    int n = 0;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line) n += At(shot, Row, Line) == what;
    return n;
  }
  int Crosses(const QImage &shot) const {
    int n = 0;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line) {
        const QPoint c = Crossing(Row, Line);
        for (int d = 1; d <= 3; ++d) {
          const QColor colour = shot.pixelColor(c + QPoint(d, 0));
          if (colour == QColor(255, 255, 0) || colour == QColor(0, 0, 255)) {
            ++n;
            break;
          }
        }
      }
    return n;
  }
  // Waits until the screen shows this many stones of each colour, or the game's end (a finished
  // line carries five crosses or more) with at least that many.
  std::optional<QImage> Wait_For(int black, int white) const {
    for (int i = 0; i < 200; ++i) {
      QTest::qWait(100);
      const QImage shot = Screen();
      const int b = Count(shot, SEEN_BLACK), w = Count(shot, SEEN_WHITE);
      if (b == black && w == white) return shot;
      if (Crosses(shot) >= 5 && b >= black - 1 && w >= white - 1) return shot;
    }
    return std::nullopt;
  }
  // The empty crossing nearest the centre, the first in scan order among equals.
  QPoint Free_Near_Centre(const QImage &shot) const {
    const int centre = MAX / 2 + 1;
    QPoint best;
    int best_distance = 1 << 30;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line) {
        const int d = (Row - centre) * (Row - centre) + (Line - centre) * (Line - centre);
        if (At(shot, Row, Line) == SEEN_EMPTY && d < best_distance) {
          best_distance = d;
          best = {Row, Line};
        }
      }
    return best;
  }
  // The one stone with a cross while the game runs: the computer's last.
  std::optional<QPoint> Last_Stone(const QImage &shot) const {
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line)
        if (Yellow_Near(shot, Crossing(Row, Line))) return QPoint(Row, Line);
    return std::nullopt;
  }
  QRect Board() const {
    return QRect(client_ + QPoint(Left_Va, 0), QSize(EveryRow * (MAX + 1), EveryLine * (MAX + 1)));
  }

 private:
  QPoint client_;
};

// Starts the program, waits for its window and for the game that starts by itself 2.4 s after
// start, in which the computer opens with black.
bool Start(QProcess &process, Window_Place &window) {
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start(Program_Path, {});
  if (!process.waitForStarted(10000)) return false;
  const auto place = Wait_For_Window();
  if (!place) return false;
  window = *place;
  // The board's place and scale, as the program works them out from its window's size.
  Surface.outer_width = window.outer.width();
  Surface.outer_height = window.outer.height();
  Left_Va = 201;
  MAX = 15;
  Ca_Display_DaXiao(15);
  // The start panel covers the board until the game starts: wait for the board's grey inside
  // its first cell, then for the opening stone.
  const QPoint first_cell = window.client + QPoint(Left_Va + EveryRow * 3 / 2, EveryLine * 3 / 2);
  for (int i = 0; i < 200 && Screen().pixelColor(first_cell) != QColor(128, 128, 128); ++i)
    QTest::qWait(100);
  return Seen_Game(window.client).Wait_For(1, 0).has_value();
}

TEST(KeyboardProgram, AWholeGameByKeysLooksAsTheSameGameByTheMouse) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QProcess keys_program;
  Window_Place window;
  ASSERT_TRUE(Start(keys_program, window)) << "the program, its window or its first game";
  const Seen_Game game(window.client);
  // The keys go to the window that has the input focus; there is no window manager to give it.
  Run_Xdotool({"windowfocus", "--sync", Window_Id()});
  QTest::qWait(300);

  QImage shot = Screen();
  const std::optional<QPoint> opening = game.Last_Stone(shot);
  ASSERT_TRUE(opening.has_value());
  // The first arrow shows the cursor on the last stone, the computer's opening.
  Press_Key(QStringLiteral("Left"));
  QPoint cursor = *opening;
  std::vector<QPoint> played;
  bool over = false;
  while (!over && played.size() < 60) {
    const QPoint target = game.Free_Near_Centre(shot);
    for (; cursor.x() < target.x(); cursor.rx()++) Press_Key(QStringLiteral("Right"));
    for (; cursor.x() > target.x(); cursor.rx()--) Press_Key(QStringLiteral("Left"));
    for (; cursor.y() < target.y(); cursor.ry()++) Press_Key(QStringLiteral("Down"));
    for (; cursor.y() > target.y(); cursor.ry()--) Press_Key(QStringLiteral("Up"));
    const char *presses[] = {"Return", "space", "KP_Enter"};
    Press_Key(QString::fromLatin1(presses[played.size() % 3]));
    played.push_back(target);
    const int n = static_cast<int>(played.size());
    const auto next = game.Wait_For(n + 1, n);
    ASSERT_TRUE(next.has_value()) << "no stone for key press " << n;
    shot = *next;
    ASSERT_EQ(game.At(shot, target.x(), target.y()), SEEN_WHITE) << "move " << n;
    over = game.Crosses(shot) >= 5;
  }
  ASSERT_TRUE(over) << "the game came to its end by keys alone";
  QTest::qWait(500);
  const QImage by_keys = Screen().copy(game.Board());
  const QRect cursor_square(Crossing_X(cursor.x()) - EveryRow / 2 - 1,
                            Crossing_Y(cursor.y()) - EveryLine / 2 - 1, EveryRow + 2,
                            EveryLine + 2);
  // Shift+Tab twice from the board reaches "结  束", and Space ends the program.
  Press_Key(QStringLiteral("shift+Tab"));
  Press_Key(QStringLiteral("shift+Tab"));
  Press_Key(QStringLiteral("space"));
  ASSERT_TRUE(keys_program.waitForFinished(20000));
  EXPECT_EQ(keys_program.exitCode(), 0);

  // The same game with the mouse, from a fresh start.
  QProcess mouse_program;
  ASSERT_TRUE(Start(mouse_program, window));
  const Seen_Game again(window.client);
  for (size_t i = 0; i < played.size(); ++i) {
    Click_At(again.Crossing(played[i].x(), played[i].y()));
    const int n = static_cast<int>(i) + 1;
    ASSERT_TRUE(again.Wait_For(n + 1, n).has_value()) << "no reply to click " << n;
  }
  QTest::qWait(500);
  const QImage by_mouse = Screen().copy(again.Board());
  ASSERT_EQ(by_keys.size(), by_mouse.size());
  int differ = 0, differ_under_cursor = 0;
  const QPoint board_origin(Left_Va, 0);
  for (int y = 0; y < by_keys.height(); ++y)
    for (int x = 0; x < by_keys.width(); ++x) {
      if (by_keys.pixel(x, y) == by_mouse.pixel(x, y)) continue;
      if (cursor_square.contains(board_origin + QPoint(x, y)))
        ++differ_under_cursor;
      else
        ++differ;
    }
  EXPECT_EQ(differ, 0) << "the boards differ away from the cursor";
  EXPECT_GT(differ_under_cursor, 0) << "the keyboard's cursor shows on the screen";
  by_keys.save(QStringLiteral("keyboard_game.png"));
  by_mouse.save(QStringLiteral("mouse_game.png"));
  Click_At(window.client + QPoint(25 + 36, 478 + 14));
  ASSERT_TRUE(mouse_program.waitForFinished(20000));
}

}  // namespace

int main(int argc, char **argv) {
  return Run_Screen_Tests(argc, argv, Program_Path);
}
