// From a real click to each stone on the screen: the real program on an X display, the person's
// clicks sent as input events through the X server's test extension (as xdotool sends them),
// and the board's pixels read back from the server until the person's stone and then the
// computer's reply show. Prints each move's two times and their median and worst.
// Usage (on a display of its own): click_to_stone <program> [moves]
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/x_server.h"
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
// it, read as the screen tests read it.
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

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program> [moves]\n", argv[0]);
    return 2;
  }
  const int moves = argc > 2 ? std::atoi(argv[2]) : 12;
  QProcess program;
  program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  program.start(QString::fromLocal8Bit(argv[1]), {});
  if (!program.waitForStarted(10000)) return 1;
  const auto window = Wait_For_Window();
  if (!window) {
    std::fprintf(stderr, "the main window never showed\n");
    return 1;
  }
  Surface.outer_width = window->outer.width();
  Surface.outer_height = window->outer.height();
  Left_Va = 201;
  MAX = 15;
  Ca_Display_DaXiao(15);
  X_Server server;
  if (!server.Open()) return 1;
  Board_Eyes eyes(server, window->client);
  auto crossing = [&](int Row, int Line) {
    return window->client + QPoint(Crossing_X(Row), Crossing_Y(Line));
  };
  auto wait_for_black = [&](int black) {
    for (int i = 0; i < 200; ++i) {
      QTest::qWait(50);
      eyes.Grab();
      if (eyes.Count(SEEN_BLACK) == black) return true;
    }
    return false;
  };

  // "开 始" starts a new game, during one or after it: the person plays white, the computer
  // opens with black.
  auto new_game = [&] {
    Click_At(window->client + QPoint(113 + 32, 478 + 14));
    return wait_for_black(1) && eyes.Count(SEEN_WHITE) == 0;
  };
  if (!new_game()) {
    std::fprintf(stderr, "the computer did not open\n");
    return 1;
  }
  int games = 1;
  // The crossings nearest the centre first.
  std::vector<QPoint> order;
  for (int Row = 1; Row <= MAX; ++Row)
    for (int Line = 1; Line <= MAX; ++Line) order.emplace_back(Row, Line);
  std::stable_sort(order.begin(), order.end(), [](QPoint a, QPoint b) {
    auto d = [](QPoint p) { return (p.x() - 8) * (p.x() - 8) + (p.y() - 8) * (p.y() - 8); };
    return d(a) < d(b);
  });
  std::vector<double> own, reply;
  std::printf("move  own stone  computer's stone  (ms from the press)\n");
  while (static_cast<int>(own.size()) < moves && games <= 20) {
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
