// BOARD positions with stones of both colours: the brain takes the colour the counts give,
// answers as the game's own computer on the same position, wins and blocks, and plays on.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/brain/brain_process.h"
#include "tests/brain/game_reference.h"

namespace {

struct Stone {
  int32_t x, y;
  bool own;
};

struct Board_Case {
  const char *name;
  int32_t lines;
  std::vector<Stone> stones;      // in move order
  std::set<std::string> answers;  // the moves a sound engine must play; empty: any
};

std::string Point(int32_t x, int32_t y) {
  return std::to_string(x) + "," + std::to_string(y);
}

// Sends the position and sets it up in the reference the way the game would have it: the
// side with fewer stones is white. Returns the brain's colour.
int32_t Send_Position(Brain_Process &brain, Game_Reference &game, const Board_Case &c) {
  int32_t own = 0, opponent = 0;
  for (const Stone &s : c.stones) ++(s.own ? own : opponent);
  const int32_t colour = opponent > own ? WHITE : BLACK;
  brain.Send("BOARD");
  for (const Stone &s : c.stones) {
    brain.Send(Point(s.x, s.y) + (s.own ? ",1" : ",2"));
    if (s.own)
      game.Computer_Stone(s.x, s.y, colour);
    else
      game.Person(s.x, s.y, 1 - colour);
  }
  return colour;
}

class Brain_Board : public testing::TestWithParam<Board_Case> {};

TEST_P(Brain_Board, AnswersAsTheGameAndPlaysOn) {
  const Board_Case &c = GetParam();
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("START " + std::to_string(c.lines)), "OK");
  game.New_Board(c.lines);
  const int32_t colour = Send_Position(brain, game, c);
  const std::string answer = brain.Ask("DONE");
  EXPECT_EQ(answer, game.Computer_Move(colour));
  if (!c.answers.empty()) {
    EXPECT_TRUE(c.answers.count(answer)) << answer;
  }

  // The game goes on from the position with TURN.
  for (int32_t x = 0; x < c.lines; ++x) {
    if (!game.Free(x, c.lines - 1)) continue;
    game.Person(x, c.lines - 1, 1 - colour);
    EXPECT_EQ(brain.Ask("TURN " + Point(x, c.lines - 1)), game.Computer_Move(colour));
    break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Brain_Board,
    testing::Values(
        // Black to move with an open four of its own: the five, at either end.
        Board_Case{"OwnFourMakesFive",
                   15,
                   {{7, 3, true},
                    {0, 0, false},
                    {7, 4, true},
                    {2, 0, false},
                    {7, 5, true},
                    {4, 0, false},
                    {7, 6, true},
                    {6, 0, false}},
                   {"7,2", "7,7"}},
        // White to move against black's four, one end closed by white: the other end.
        Board_Case{"OpponentFourIsBlocked",
                   15,
                   {{3, 3, false},
                    {2, 2, true},
                    {4, 4, false},
                    {10, 1, true},
                    {5, 5, false},
                    {1, 12, true},
                    {6, 6, false}},
                   {"7,7"}},
        // Given out of move order, as freestyle allows.
        Board_Case{"AnyOrderMiddleGame",
                   15,
                   {{6, 6, true},
                    {7, 7, false},
                    {8, 8, false},
                    {7, 8, true},
                    {6, 8, false},
                    {8, 6, true},
                    {9, 7, false},
                    {5, 7, true}},
                   {}},
        // Only the brain's stones, or only the opponent's.
        Board_Case{"OwnStonesOnly", 15, {{7, 7, true}, {7, 8, true}}, {}},
        Board_Case{"OpponentStoneOnly", 15, {{0, 0, false}}, {}},
        Board_Case{"SmallestBoard", 7, {{3, 3, false}, {2, 2, true}, {4, 4, false}}, {}},
        Board_Case{"LargestBoard",
                   21,
                   {{10, 10, false}, {11, 11, true}, {20, 20, false}, {0, 20, true}},
                   {}}),
    [](const auto &info) { return std::string(info.param.name); });

// An empty BOARD is the empty board: the brain opens as with BEGIN.
TEST(Brain_Board_Empty, OpensTheGame) {
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("START 21"), "OK");
  game.New_Board(21);
  brain.Send("BOARD");
  EXPECT_EQ(brain.Ask("DONE"), game.Computer_Move(BLACK));
}

// A square RECTSTART is the board of that size.
TEST(Brain_Rect_Start, SquareIsPlayed) {
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("RECTSTART 9,9"), "OK");
  game.New_Board(9);
  EXPECT_EQ(brain.Ask("BEGIN"), game.Computer_Move(BLACK));
  game.Person(8, 8, WHITE);
  EXPECT_EQ(brain.Ask("TURN 8,8"), game.Computer_Move(BLACK));
  EXPECT_EQ(brain.Ask("TURN 9,0"), "ERROR TURN: 9,0 is off the board");
}

// A full board leaves no move: the brain says so and stays ready.
TEST(Brain_Board_Full, NoMoveIsLeft) {
  Brain_Process brain({"60"});
  ASSERT_EQ(brain.Ask("START 7"), "OK");
  brain.Send("BOARD");
  for (int32_t x = 0; x < 7; ++x) {
    for (int32_t y = 0; y < 7; ++y) brain.Send(Point(x, y) + ((x + y * 7) % 2 ? ",1" : ",2"));
  }
  EXPECT_EQ(brain.Ask("DONE"), "ERROR the board is full: no move is left");
  ASSERT_EQ(brain.Ask("TAKEBACK 6,6"), "OK");
  EXPECT_EQ(brain.Ask("TURN 6,6"), "ERROR the board is full: no move is left");
  EXPECT_EQ(brain.Ask("ABOUT").rfind("name=", 0), 0u);
}

}  // namespace
