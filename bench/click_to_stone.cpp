// From a real click to each stone on the screen: the real program on an X display, the person's
// clicks sent as input events through the X server's test extension (as xdotool sends them),
// and the board's pixels read back from the server until the person's stone and then the
// computer's reply show. Prints each move's two times and their median and worst.
//
// Two settings. "start": the program as it starts (level 60, 60 points, 15 lines), each game
// begun with "开 始". "strongest": level 100, 135 points, no competition rules, on 15 lines or
// the given number; the program has no other way in to these than a saved game, so a file of
// them is written to a temporary folder and loaded as a person loads one, through the menu item
// "取出进度" and the file dialog, for the first game and again for every later one: a finished
// game moves the points, and the computer's play depends on them.
// Usage (on a display of its own): click_to_stone <program> [clicks] [start|strongest] [lines]
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "bench/x_server.h"
#include "files/game_file.h"
#include "game/globals.h"
#include "tests/match/screen/program_window.h"
#include "view/geometry.h"
#include "view/surface.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// The board's part of the screen straight from the server, and what each crossing shows in
// it, read as the screen tests read it. Made once MAX and the scale are those of the board on
// the screen.
class Board_Eyes {
 public:
  Board_Eyes(X_Server &server, QPoint client) : server_(server), client_(client) {
    const QPoint first = client + QPoint(Crossing_X(1), Crossing_Y(1));
    const QPoint last = client + QPoint(Crossing_X(MAX), Crossing_Y(MAX));
    area_ = QRect(first - QPoint(4, 4), last + QPoint(4, 4));
  }
  void Grab() { server_.Grab(area_.x(), area_.y(), area_.width(), area_.height()); }
  Seen At(int Row, int Line) const {
    const uint32_t pixel = Pixel_Near(Row, Line, QPoint(2, 2));
    const int grey = qGray(static_cast<int>((pixel >> 16) & 0xFF),
                           static_cast<int>((pixel >> 8) & 0xFF), static_cast<int>(pixel & 0xFF));
    if (grey < 100) return SEEN_BLACK;
    if (grey > 170) return SEEN_WHITE;
    return SEEN_EMPTY;
  }
  int Count(Seen what) const {
    int n = 0;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line) n += At(Row, Line) == what;
    return n;
  }
  // A finished game marks its deciding line, five stones or more, with crosses (yellow on
  // black, blue on white); while it runs only the computer's last stone has one.
  bool Game_Over() const {
    int crosses = 0;
    for (int Row = 1; Row <= MAX; ++Row)
      for (int Line = 1; Line <= MAX; ++Line)
        for (int d = 1; d <= 3; ++d) {
          const uint32_t pixel = Pixel_Near(Row, Line, QPoint(d, 0));
          if (pixel == 0xFFFF00u || pixel == 0x0000FFu) {
            ++crosses;
            break;
          }
        }
    return crosses >= 5;
  }

 private:
  uint32_t Pixel_Near(int Row, int Line, QPoint offset) const {
    const QPoint p =
        client_ + QPoint(Crossing_X(Row), Crossing_Y(Line)) + offset - area_.topLeft();
    return server_.Pixel(p.x(), p.y());
  }

  X_Server &server_;
  QPoint client_;
  QRect area_;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

void Press_Keys(const QStringList &keys) {
  Run_Xdotool(QStringList{"key", "--delay", "40"} + keys);
}

// A stone of the loaded opening: black on the odd moves.
struct Opening_Stone {
  int Row, Line;
  Seen colour;
};

// The strongest settings as a saved game on `lines` lines: the computer's black on the centre,
// the person's white beside it and the computer's second stone, the person (white) to move.
// Everything else keeps its start value, but the two reward windows count as shown: at 135
// points they would otherwise open, modal, on the person's first move.
Saved_Game Strongest_Game(int lines, const std::vector<Opening_Stone> &opening) {
  Saved_Game game;
  game.tot = 135;
  game.Set_JiBie = 100;
  game.Set_36 = 0;
  game.MAX = lines;
  game.step = static_cast<int32_t>(opening.size());
  game.InTheWork = 1;
  game.isfirst = WHITE;
  game.ZG_Rdm = 188;
  game.HuiQi_N = 1;
  game.Set_B_Corlor = 1;
  game.Kind_Va = 1;
  game.Width_Va = 2;
  game.Set_HuiQi = true;
  game.Shown_SiaoSi = true;
  game.Shown_Photo = true;
  for (size_t k = 0; k < opening.size(); ++k)
    game.moves[k] = {opening[k].Row, opening[k].Line};
  // The last-move cross is on the computer's last stone, as in a game saved while it runs.
  game.BigP1_Row = opening.back().Row;
  game.BigP1_Line = opening.back().Line;
  return game;
}

bool Write_Game(const QString &path, const Saved_Game &game) {
  const Game_File_Bytes bytes = Game_File_Of(game, 188);
  QFile file(path);
  return file.open(QIODevice::WriteOnly) &&
         file.write(reinterpret_cast<const char *>(bytes.data()),
                    static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
}

QString Wait_For_Window_Named(const QString &name) {
  for (int i = 0; i < 100; ++i) {
    const QString id = Run_Xdotool({"search", "--name", name}).section(u'\n', 0, 0);
    if (!id.isEmpty()) return id;
    QTest::qWait(100);
  }
  return {};
}

// Loads the file as a person does: the menu "设置_Set" opened with Alt+S, whose first item is
// then the current one, two steps down to "取出进度" over the separator, and the path typed into
// the file dialog's name field, which has the focus when the dialog opens. There is no window
// manager to give the keyboard to a window, so each window gets it by name.
bool Load_Through_Menu(const QString &path) {
  Run_Xdotool({"windowfocus", "--sync", Window_Id()});
  QTest::qWait(200);
  Press_Keys({"alt+s"});
  QTest::qWait(300);
  Press_Keys({"Down", "Down", "Return"});
  const QString dialog = Wait_For_Window_Named(QStringLiteral("Load Saved Games"));
  if (dialog.isEmpty()) {
    std::fprintf(stderr, "the load dialog did not open\n");
    return false;
  }
  Run_Xdotool({"windowfocus", "--sync", dialog});
  QTest::qWait(300);
  Press_Keys({"ctrl+a"});
  Run_Xdotool({"type", "--delay", "20", path});
  QTest::qWait(300);
  Press_Keys({"Return"});
  return true;
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [clicks] [start|strongest] [lines]\n", argv[0]);
    return 2;
  }
  const int clicks = argc > 2 ? std::atoi(argv[2]) : 12;
  const bool strongest = argc > 3 && std::strcmp(argv[3], "strongest") == 0;
  if (argc > 3 && !strongest && std::strcmp(argv[3], "start") != 0) {
    std::fprintf(stderr, "the settings are start or strongest, not %s\n", argv[3]);
    return 2;
  }
  const int lines = strongest && argc > 4 ? std::atoi(argv[4]) : 15;
  if (lines != 15 && lines != 21) {
    std::fprintf(stderr, "the strongest settings are measured on 15 or 21 lines\n");
    return 2;
  }
  if (strongest)
    std::printf("settings: strongest, level 100, 135 points, no competition rules, %d lines, "
                "loaded from a saved game for each game\n",
                lines);
  else
    std::printf("settings: start, level 60, 60 points, 15 lines\n");

  // The file dialog keeps its history in the user's settings: these go to a folder of the
  // run's own, which also holds the saved game.
  QTemporaryDir folder;
  if (!folder.isValid()) return 1;
  const QString game_path = QDir(folder.path()).filePath(QStringLiteral("strongest.ROV"));
  const int centre = lines / 2 + 1;
  const std::vector<Opening_Stone> opening = {{centre, centre, SEEN_BLACK},
                                              {centre + 1, centre + 1, SEEN_WHITE},
                                              {centre + 1, centre - 1, SEEN_BLACK}};
  if (strongest && !Write_Game(game_path, Strongest_Game(lines, opening))) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(game_path));
    return 1;
  }

  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
  program.setProcessEnvironment(environment);
  program.start(QString::fromLocal8Bit(argv[1]), {});
  if (!program.waitForStarted(10000)) return 1;
  const auto window = Wait_For_Window();
  if (!window) {
    std::fprintf(stderr, "the main window never showed\n");
    return 1;
  }
  // The board's place and scale, as the program works them out from its window's size and
  // the board's lines at the scale cap it starts with.
  Surface.outer_width = window->outer.width();
  Surface.outer_height = window->outer.height();
  Left_Va = 201;
  MAX = lines;
  Ca_Display_DaXiao(15);
  X_Server server;
  if (!server.Open()) return 1;
  Board_Eyes eyes(server, window->client);
  auto crossing = [&](int Row, int Line) {
    return window->client + QPoint(Crossing_X(Row), Crossing_Y(Line));
  };
  // Waits until the board shows exactly these stones, as far as the colours' counts tell.
  auto wait_for = [&](int black, int white, const std::vector<Opening_Stone> &at) {
    for (int i = 0; i < 200; ++i) {
      QTest::qWait(50);
      eyes.Grab();
      if (eyes.Count(SEEN_BLACK) != black || eyes.Count(SEEN_WHITE) != white) continue;
      if (std::all_of(at.begin(), at.end(),
                      [&](const Opening_Stone &s) { return eyes.At(s.Row, s.Line) == s.colour; }))
        return true;
    }
    return false;
  };

  // At the start settings "开 始" starts a new game, during one or after it: the person plays
  // white, the computer opens with black. At the strongest the saved game is loaded again, and
  // the screen must show its opening, which no game of the program's own begins with.
  auto new_game = [&] {
    if (!strongest) {
      Click_At(window->client + QPoint(113 + 32, 478 + 14));
      return wait_for(1, 0, {});
    }
    return Load_Through_Menu(game_path) && wait_for(2, 1, opening);
  };
  if (!new_game()) {
    std::fprintf(stderr, strongest ? "the saved game did not show on the board\n"
                                   : "the computer did not open\n");
    Click_At(window->client + QPoint(25 + 36, 478 + 14));
    if (!program.waitForFinished(5000)) program.kill();
    return 1;
  }
  int games = 1;
  // The crossings nearest the centre first.
  std::vector<QPoint> order;
  for (int Row = 1; Row <= MAX; ++Row)
    for (int Line = 1; Line <= MAX; ++Line) order.emplace_back(Row, Line);
  std::stable_sort(order.begin(), order.end(), [centre](QPoint a, QPoint b) {
    auto d = [centre](QPoint p) {
      return (p.x() - centre) * (p.x() - centre) + (p.y() - centre) * (p.y() - centre);
    };
    return d(a) < d(b);
  });
  std::vector<double> own, reply;
  std::printf("move  own stone  computer's stone  (ms from the press)\n");
  while (static_cast<int>(own.size()) < clicks && games <= 20) {
    eyes.Grab();
    const int black = eyes.Count(SEEN_BLACK);
    const auto target = std::find_if(order.begin(), order.end(),
                                     [&](QPoint p) { return eyes.At(p.x(), p.y()) == SEEN_EMPTY; });
    if (eyes.Game_Over() || target == order.end()) {
      if (!new_game()) break;
      ++games;
      continue;
    }
    const QPoint at = crossing(target->x(), target->y());
    server.Move_Pointer(at.x(), at.y());
    QTest::qWait(300);
    const Clock::time_point pressed = Clock::now();
    server.Press_And_Release();
    double own_ms = -1, reply_ms = -1;
    // A game that is over takes no stone, and a winning stone gets no reply.
    while (Ms(pressed, Clock::now()) < (own_ms < 0 ? 2000 : 5000) && reply_ms < 0) {
      eyes.Grab();
      const Clock::time_point seen = Clock::now();
      if (own_ms < 0 && eyes.At(target->x(), target->y()) == SEEN_WHITE) own_ms = Ms(pressed, seen);
      if (own_ms >= 0 && eyes.Count(SEEN_BLACK) > black) reply_ms = Ms(pressed, seen);
    }
    if (own_ms >= 0) {
      std::printf("%4zu  %9.1f  %16.1f\n", own.size() + 1, own_ms, reply_ms);
      own.push_back(own_ms);
    }
    if (reply_ms >= 0) reply.push_back(reply_ms);
    // The game is over: the next one.
    if (own_ms < 0 || reply_ms < 0) {
      if (!new_game()) break;
      ++games;
      continue;
    }
    QTest::qWait(300);
  }
  if (!own.empty())
    std::printf("own stone: median %.1f ms, worst %.1f ms over %zu clicks in %d games\n",
                Median(own), *std::max_element(own.begin(), own.end()), own.size(), games);
  if (!reply.empty())
    std::printf("computer's stone: median %.1f ms, worst %.1f ms over %zu replies\n", Median(reply),
                *std::max_element(reply.begin(), reply.end()), reply.size());
  // One grab's cost bounds the figures' resolution.
  const Clock::time_point begin = Clock::now();
  for (int i = 0; i < 20; ++i) eyes.Grab();
  std::printf("one grab of the board: %.2f ms\n", Ms(begin, Clock::now()) / 20);
  Click_At(window->client + QPoint(25 + 36, 478 + 14));
  if (!program.waitForFinished(20000)) program.kill();
  return own.empty() ? 1 : 0;
}
