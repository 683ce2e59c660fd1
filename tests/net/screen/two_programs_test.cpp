// Two real copies of the program on one X display, on the real port 1025: one listens ("山"),
// the other connects to 127.0.0.1 ("有"), the rules windows close together, and a short game is
// played with real mouse presses from xdotool to a five, with an undo and a chat line. Both
// boards are read from the screen and kept as net_listener.png and net_connector.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTcpServer>
#include <QTest>
#include <memory>
#include <optional>

#include "game/globals.h"
#include "tests/support/x_screen.h"
#include "view/geometry.h"
#include "view/surface.h"

namespace {

QString Program_Path;

// The visible windows of one process whose name holds the text.
QStringList Windows_Of(qint64 pid, const QString &name) {
  const QString found = Run_Xdotool({"search", "--onlyvisible", "--name", name});
  QStringList windows;
  if (found.isEmpty()) return windows;
  // Each window's process is asked: the search's own process filter matches any window here.
  for (const QString &window : found.split(u'\n'))
    if (Run_Xdotool({"getwindowpid", window}) == QString::number(pid)) windows << window;
  return windows;
}

bool Wait_For(const std::function<bool()> &done, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    if (done()) return true;
    QTest::qWait(200);
  }
  return done();
}

// One copy of the program with its main window at a place of its own on the screen.
struct Program {
  ~Program() {
    // A test that stopped half-way leaves no program behind.
    if (process.state() != QProcess::NotRunning) {
      process.kill();
      process.waitForFinished(5000);
    }
  }
  QProcess process;
  QRect outer;
  QPoint client;  // the client area's origin on the screen

  qint64 Pid() const { return process.processId(); }
  QPoint At(QPoint in_client) const { return client + in_client; }
  QPoint Crossing(int Row, int Line) const { return At({Crossing_X(Row), Crossing_Y(Line)}); }
  QImage Picture() const { return Screen().copy(outer); }
};

// The start panel covers the whole client area in olive: its top-left corner is the origin.
std::optional<QPoint> Olive_Origin(const QImage &shot, QRect outer) {
  const QColor olive(128, 128, 0);
  const int x = outer.left() + outer.width() / 2;
  for (int y = outer.top(); y <= outer.bottom(); ++y) {
    if (shot.pixelColor(x, y) != olive) continue;
    int left = x;
    while (left > outer.left() && shot.pixelColor(left - 1, y) == olive) --left;
    return QPoint(left, y);
  }
  return std::nullopt;
}

// Starts the program and gives its main window the place, as a window manager would.
bool Start(Program &program, QRect place) {
  program.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  // No session bus here: without an address the bus library would start one, forking the
  // program in the middle of its start-up.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                     QStringLiteral("unix:path=/nonexistent/bus"));
  program.process.setProcessEnvironment(environment);
  program.process.start(Program_Path, {});
  if (!program.process.waitForStarted(10000)) return false;
  QString id;
  if (!Wait_For([&] {
        const QStringList ids = Windows_Of(program.Pid(), QStringLiteral("连 珠"));
        if (!ids.isEmpty()) id = ids.front();
        return !id.isEmpty();
      }))
    return false;
  Run_Xdotool({"windowmove", "--sync", id, QString::number(place.x()), QString::number(place.y())});
  Run_Xdotool({"windowsize", "--sync", id, QString::number(place.width()),
               QString::number(place.height())});
  const bool placed = Wait_For([&] {
    program.outer = Window_Geometry(id);
    if (program.outer != place) return false;
    const auto olive = Olive_Origin(Screen(), program.outer);
    if (!olive || olive->x() != program.outer.left() + 1) return false;
    program.client = *olive - QPoint(1, 1);
    return true;
  });
  if (!placed)
    ADD_FAILURE() << "window at " << program.outer.x() << "," << program.outer.y() << " size "
                  << program.outer.width() << "x" << program.outer.height();
  return placed;
}

// What a crossing shows, read from the grey stones of the start style: a pixel off the cross
// arms and the grid lines, dark on black, bright on white, the board grey when empty.
enum Seen { SEEN_EMPTY, SEEN_BLACK, SEEN_WHITE };

Seen Seen_At(const QImage &shot, QPoint centre) {
  const int grey = qGray(shot.pixel(centre + QPoint(2, 2)));
  if (grey < 100) return SEEN_BLACK;
  if (grey > 170) return SEEN_WHITE;
  return SEEN_EMPTY;
}

// Waits until the crossing shows the same on both screens as expected.
bool Both_Show(const Program &a, const Program &b, int Row, int Line, Seen what) {
  return Wait_For(
      [&] {
        const QImage shot = Screen();
        return Seen_At(shot, a.Crossing(Row, Line)) == what &&
               Seen_At(shot, b.Crossing(Row, Line)) == what;
      },
      30000);
}

int Stones(const QImage &shot, const Program &p) {
  int n = 0;
  for (int Row = 1; Row <= 15; ++Row)
    for (int Line = 1; Line <= 15; ++Line) n += Seen_At(shot, p.Crossing(Row, Line)) != SEEN_EMPTY;
  return n;
}

// Escape closes the rules window as its close box does.
void Close_Rules_Window(const QString &window) {
  Run_Xdotool({"windowfocus", "--sync", window});
  Run_Xdotool({"key", "Escape"});
}

void Type_Into(const QString &window, const QString &text) {
  Run_Xdotool({"windowfocus", "--sync", window});
  Run_Xdotool({"type", "--delay", "50", text});
  Run_Xdotool({"key", "Return"});
}

TEST(TwoPrograms, ListenConnectAndPlayAShortGameWithTheRealMouse) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 1025))
      GTEST_SKIP() << "port 1025 is taken on this machine and no network of our own was made";
  }
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const int width = screen.width() / 2;
  Program listener, connector;
  ASSERT_TRUE(Start(listener, QRect(0, 0, width, screen.height())));
  ASSERT_TRUE(Start(connector, QRect(width, 0, width, screen.height())));
  // Both boards have the same place and scale in their windows.
  Surface.outer_width = width;
  Surface.outer_height = screen.height();
  Left_Va = 201;
  MAX = 15;
  Ca_Display_DaXiao(15);

  // Each player first starts a game of its own with "开 始", which takes the start panel away.
  for (Program *p : {&listener, &connector}) Click_At(p->At({113 + 32, 478 + 14}));
  QTest::qWait(500);

  // "山" on one side; its rules window opens, waiting.
  Click_At(listener.At({110 + 30, 53 + 20}));
  QStringList rules;
  ASSERT_TRUE(Wait_For([&] {
    rules = Windows_Of(listener.Pid(), QStringLiteral(" 设 置 规 则"));
    return !rules.isEmpty();
  }));
  // Its title line, "等待别人加入..." until a peer comes.
  const QRect title_line = Window_Geometry(rules.front());
  const QRect title(title_line.topLeft(), QSize(title_line.width(), 40));
  QTest::qWait(500);
  const QImage waiting = Screen().copy(title);

  // "有" on the other: its rules window asks for the address.
  Click_At(connector.At({110 + 30, 95 + 20}));
  QStringList asked;
  ASSERT_TRUE(Wait_For([&] {
    asked = Windows_Of(connector.Pid(), QStringLiteral("计算机连接"));
    return !asked.isEmpty();
  }));
  Type_Into(asked.front(), QStringLiteral("127.0.0.1"));
  ASSERT_TRUE(Wait_For([&] { return !Windows_Of(connector.Pid(), " 设 置 规 则").isEmpty(); }));
  // The listener's title line now names the peer.
  ASSERT_TRUE(Wait_For([&] { return Screen().copy(title) != waiting; }))
      << "the two never connected";

  // Closing one rules window closes the other: both start a game.
  Close_Rules_Window(rules.front());
  ASSERT_TRUE(Wait_For([&] { return Windows_Of(connector.Pid(), " 设 置 规 则").isEmpty(); }))
      << "the connecting side's rules window stayed open";
  ASSERT_TRUE(Wait_For([&] { return Windows_Of(listener.Pid(), " 设 置 规 则").isEmpty(); }));

  // The listener plays black and moves first; every stone shows on both boards.
  struct Move {
    Program *by;
    int Row, Line;
  };
  const Move opening[] = {{&listener, 7, 7},
                          {&connector, 9, 9},
                          {&listener, 7, 8},
                          {&connector, 9, 8},
                          {&listener, 7, 9}};
  for (const Move &m : opening) {
    Click_At(m.by->Crossing(m.Row, m.Line));

    ASSERT_TRUE(
        Both_Show(listener, connector, m.Row, m.Line, m.by == &listener ? SEEN_BLACK : SEEN_WHITE))
        << m.Row << "," << m.Line;
  }
  // The listener takes its last stone back with "悔 棋?"; it goes from both boards.
  Click_At(listener.At({113 + 32, 436 + 15}));
  ASSERT_TRUE(Both_Show(listener, connector, 7, 9, SEEN_EMPTY));

  // A chat line from the connecting side shows in the listener's chat log.
  const QRect log(listener.At({18, 320}), QSize(160, 78));
  const QImage log_before = Screen().copy(log);
  Click_At(connector.At({18 + 80, 400 + 12}));
  Type_Into(Windows_Of(connector.Pid(), QStringLiteral("连 珠")).front(), QStringLiteral("hello"));
  EXPECT_TRUE(Wait_For([&] { return Screen().copy(log) != log_before; }, 30000))
      << "the chat line never reached the listener's log";

  const Move to_five[] = {{&listener, 7, 9},
                          {&connector, 9, 7},
                          {&listener, 7, 10},
                          {&connector, 9, 6},
                          {&listener, 7, 11}};
  for (const Move &m : to_five) {
    Click_At(m.by->Crossing(m.Row, m.Line));
    ASSERT_TRUE(
        Both_Show(listener, connector, m.Row, m.Line, m.by == &listener ? SEEN_BLACK : SEEN_WHITE))
        << m.Row << "," << m.Line;
  }
  // The five ended the game on the connecting side too: its press places nothing any more.
  Click_At(connector.Crossing(12, 12));
  QTest::qWait(1000);
  const QImage shot = Screen();
  EXPECT_EQ(Seen_At(shot, connector.Crossing(12, 12)), SEEN_EMPTY);
  EXPECT_EQ(Stones(shot, listener), 9);
  EXPECT_EQ(Stones(shot, connector), 9);
  EXPECT_TRUE(listener.Picture().save(QStringLiteral("net_listener.png")));
  EXPECT_TRUE(connector.Picture().save(QStringLiteral("net_connector.png")));

  for (Program *p : {&listener, &connector}) {
    Click_At(p->At({25 + 36, 478 + 14}));
    EXPECT_TRUE(p->process.waitForFinished(20000));
    EXPECT_EQ(p->process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->process.exitCode(), 0);
  }
}

}  // namespace

int main(int argc, char **argv) {
  return Run_Screen_Tests(argc, argv, Program_Path);
}
