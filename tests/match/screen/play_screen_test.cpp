// The real program on an X display: started as a person starts it, "开 始" pressed and a few
// moves played with real mouse events from xdotool, the computer's replies read back from the
// screen, and a picture of the board with its stones and the last-move cross kept as
// played_game.png in the working folder. The program is ended with "结  束". Started again
// with a sound server that takes the connection and never answers, its window is up at once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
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

TEST(PlayableProgram, StartAndPlayAFewMovesWithTheRealMouse) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(Program_Path, {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const auto window = Wait_For_Window();
  ASSERT_TRUE(window.has_value()) << "the main window never showed";
  const QPoint client = window->client;

  // The board's place and scale, as the program works them out from its window's size.
  Surface.outer_width = window->outer.width();
  Surface.outer_height = window->outer.height();
  Left_Va = 201;
  MAX = 15;
  Ca_Display_DaXiao(15);
  auto crossing = [&](int Row, int Line) {
    return client + QPoint(Crossing_X(Row), Crossing_Y(Line));
  };
  auto count = [&](const QImage &shot, Seen what) {
    int n = 0;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line) n += Seen_At(shot, crossing(Row, Line)) == what;
    return n;
  };
  // Waits until the screen shows this many stones of each colour.
  auto wait_for = [&](int black, int white) {
    QImage shot;
    for (int i = 0; i < 100; ++i) {
      QTest::qWait(100);
      shot = Screen();
      if (count(shot, SEEN_BLACK) == black && count(shot, SEEN_WHITE) == white) return shot;
    }
    ADD_FAILURE() << "expected " << black << " black and " << white << " white stones";
    return shot;
  };

  // "开 始" swings between x = 103 and 123 while no game runs and stands at 114 during one: this
  // point is on it either way. If the first game has already started by itself, this starts a
  // new one.
  Click_At(client + QPoint(113 + 32, 478 + 14));
  // The person plays white: the computer opens with black at once.
  QImage shot = wait_for(1, 0);

  const QPoint presses[] = {{7, 7}, {9, 9}, {7, 9}};
  int played = 0;
  for (const QPoint &p : presses) {
    if (Seen_At(shot, crossing(p.x(), p.y())) != SEEN_EMPTY) continue;
    Click_At(crossing(p.x(), p.y()));
    ++played;
    shot = wait_for(1 + played, played);
    EXPECT_EQ(Seen_At(shot, crossing(p.x(), p.y())), SEEN_WHITE);
  }
  ASSERT_GE(played, 2);
  // The computer's last stone, and only it, carries the yellow cross.
  int crosses = 0;
  for (int Row = 1; Row <= MAX; ++Row)
    for (int Line = 1; Line <= MAX; ++Line) {
      if (!Yellow_Near(shot, crossing(Row, Line))) continue;
      ++crosses;
      EXPECT_EQ(Seen_At(shot, crossing(Row, Line)), SEEN_BLACK);
    }
  EXPECT_EQ(crosses, 1);
  const QImage picture = shot.copy(window->outer & shot.rect());
  EXPECT_TRUE(picture.save(QStringLiteral("played_game.png")));

  Click_At(client + QPoint(25 + 36, 478 + 14));
  ASSERT_TRUE(program.waitForFinished(20000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

// A sound server that accepts every connection and never says a word, as a hung one does.
class Silent_Sound_Server {
 public:
  Silent_Sound_Server() {
    server_.listen(folder_.filePath(QStringLiteral("native")));
    QObject::connect(&server_, &QLocalServer::newConnection, [this] {
      while (QLocalSocket *client = server_.nextPendingConnection()) clients_.push_back(client);
    });
  }
  bool Listening() const { return server_.isListening(); }
  QString Address() const { return QStringLiteral("unix:") + server_.fullServerName(); }
  bool Was_Asked() const { return !clients_.empty(); }

 private:
  QTemporaryDir folder_;
  QLocalServer server_;
  std::vector<QLocalSocket *> clients_;
};

TEST(PlayableProgram, WindowAtOnceWhileTheSoundServerNeverAnswers) {
  Silent_Sound_Server sound_server;
  ASSERT_TRUE(sound_server.Listening());
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("PULSE_SERVER"), sound_server.Address());
  program.setProcessEnvironment(environment);
  QElapsedTimer clock;
  clock.start();
  program.start(Program_Path, {});
  ASSERT_TRUE(program.waitForStarted(10000));
  while (Window_Id().isEmpty() && clock.elapsed() < 40000) QTest::qWait(20);
  const qint64 shown_after = clock.elapsed();
  // The device question waits on the server for 30 s before it gives up: a window long before
  // that did not wait for it, however slow a loaded machine starts the program.
  EXPECT_LT(shown_after, 10000) << "the window came after " << shown_after << " ms";
  const auto window = Wait_For_Window();
  ASSERT_TRUE(window.has_value());
  EXPECT_TRUE(sound_server.Was_Asked()) << "the program asked the server for its device";

  // Playable meanwhile: "开 始" and the computer's opening stone.
  Click_At(window->client + QPoint(113 + 32, 478 + 14));
  Surface.outer_width = window->outer.width();
  Surface.outer_height = window->outer.height();
  Left_Va = 201;
  MAX = 15;
  Ca_Display_DaXiao(15);
  int black = 0;
  for (int i = 0; i < 100 && black == 0; ++i) {
    QTest::qWait(100);
    const QImage shot = Screen();
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line)
        black +=
            Seen_At(shot, window->client + QPoint(Crossing_X(Row), Crossing_Y(Line))) == SEEN_BLACK;
  }
  EXPECT_EQ(black, 1) << "the computer opened while the sound server still kept silent";
  EXPECT_LT(clock.elapsed(), 25000) << "all this within the server's 30 s";

  // Ending does not wait for the server either.
  Click_At(window->client + QPoint(25 + 36, 478 + 14));
  ASSERT_TRUE(program.waitForFinished(10000));
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program.exitCode(), 0);
}

}  // namespace

int main(int argc, char **argv) {
  return Run_Screen_Tests(argc, argv, Program_Path);
}
