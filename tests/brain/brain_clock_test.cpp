// The manager's clock: two real brains play each other on 20 lines as a tournament manager runs
// them, each under a limit for every move and a match clock that shrinks by what it used, and
// every answer is timed from outside the brain.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "tests/brain/brain_process.h"

namespace {

constexpr int32_t LINES = 20;

// The manager's board: 0 empty, 1 the first brain's stones, 2 the second's.
struct Manager_Board {
  std::array<std::array<int, LINES>, LINES> cell{};

  bool Five_Through(int x, int y) const {
    const int who = cell[x][y];
    for (auto [dx, dy] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}}) {
      int run = 1;
      for (int side : {1, -1}) {
        for (int k = 1; k < 5; ++k) {
          const int cx = x + side * k * dx, cy = y + side * k * dy;
          if (cx < 0 || cy < 0 || cx >= LINES || cy >= LINES || cell[cx][cy] != who) break;
          ++run;
        }
      }
      if (run >= 5) return true;
    }
    return false;
  }
};

struct Clock_Case {
  const char *name;
  int64_t turn_ms;   // INFO timeout_turn
  int64_t match_ms;  // INFO timeout_match, and each brain's first time_left
  bool by_board;     // the whole position with BOARD before every move, as some managers do
};

class Brain_Clock : public testing::TestWithParam<Clock_Case> {};

// Every answer comes within the move's limit and within the time the match has left, a legal
// move every time, until a five or the ply cap.
TEST_P(Brain_Clock, EveryAnswerWithinItsLimit) {
  using Clock = std::chrono::steady_clock;
  const Clock_Case &c = GetParam();
  Brain_Process first, second;
  Brain_Process *brains[2] = {&first, &second};
  for (Brain_Process *brain : brains) {
    ASSERT_EQ(brain->Ask("START " + std::to_string(LINES)), "OK");
    brain->Send("INFO timeout_turn " + std::to_string(c.turn_ms));
    brain->Send("INFO timeout_match " + std::to_string(c.match_ms));
    brain->Send("INFO rule 0");
  }
  int64_t left_us[2] = {c.match_ms * 1000, c.match_ms * 1000};
  int64_t longest_us[2] = {0, 0};
  Manager_Board board;
  std::string last;
  int plies = 0;
  for (; plies < 120; ++plies) {
    const int mover = plies % 2;
    Brain_Process &brain = *brains[mover];
    brain.Send("INFO time_left " + std::to_string(left_us[mover] / 1000));
    // The request as the manager writes it at once: a move, or the whole position.
    std::string request = (plies == 0 ? "BEGIN" : "TURN " + last) + "\r\n";
    if (c.by_board) {
      request = "BOARD\r\n";
      for (int x = 0; x < LINES; ++x) {
        for (int y = 0; y < LINES; ++y) {
          if (board.cell[x][y] == 0) continue;
          const char *side = board.cell[x][y] == mover + 1 ? ",1" : ",2";
          request += std::to_string(x) + "," + std::to_string(y) + side + "\r\n";
        }
      }
      request += "DONE\r\n";
    }
    const auto asked = Clock::now();
    brain.Write(request);
    const auto answer = brain.Read_Line(10);
    const int64_t took_us =
        std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - asked).count();
    ASSERT_TRUE(answer) << "ply " << plies << ": no answer";
    const int64_t limit_us = std::min(c.turn_ms * 1000, left_us[mover]);
    EXPECT_LE(took_us, limit_us) << "ply " << plies << " (" << *answer << ")";
    left_us[mover] -= took_us;
    longest_us[mover] = std::max(longest_us[mover], took_us);

    int x = -1, y = -1;
    char rest = 0;
    ASSERT_EQ(std::sscanf(answer->c_str(), "%d,%d%c", &x, &y, &rest), 2) << *answer;
    ASSERT_TRUE(x >= 0 && y >= 0 && x < LINES && y < LINES) << *answer;
    ASSERT_EQ(board.cell[x][y], 0) << "ply " << plies << ": " << *answer << " is taken";
    board.cell[x][y] = mover + 1;
    last = *answer;
    if (board.Five_Through(x, y)) break;
  }
  // The match clocks never ran out.
  EXPECT_GT(left_us[0], 0);
  EXPECT_GT(left_us[1], 0);
  RecordProperty("plies", plies + 1);
  RecordProperty("longest_move_us", std::to_string(std::max(longest_us[0], longest_us[1])));
  std::printf("%d plies, longest moves %lld and %lld us, left %lld and %lld us\n", plies + 1,
              static_cast<long long>(longest_us[0]), static_cast<long long>(longest_us[1]),
              static_cast<long long>(left_us[0]), static_cast<long long>(left_us[1]));
}

INSTANTIATE_TEST_SUITE_P(Limits, Brain_Clock,
                         testing::Values(
                             // 50 ms a move, with room in the match for every move.
                             Clock_Case{"Turn50", 50, 60000, false},
                             // 50 ms a move, but a match clock that binds long before the end.
                             Clock_Case{"Turn50Match1000", 50, 1000, false},
                             // The same limit, the position sent whole before every move.
                             Clock_Case{"Turn50ByBoard", 50, 60000, true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
