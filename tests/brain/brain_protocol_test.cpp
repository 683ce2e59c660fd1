// The protocol's edges against the real pbrain-weilan: every malformed or refused line gets
// ERROR (unknown commands UNKNOWN) and changes nothing, INFO is silent, END quits at once,
// any line end is read, and a bad command line is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/brain/brain_process.h"
#include "tests/brain/game_reference.h"

namespace {

// The tests also use this answer as a marker: it is known to the letter, so any stray line read in
// its place shows up at once.
const char *const ABOUT = "name=\"WeiLan\", version=\"1.10\", author=\"WeiLan\", country=\"CN\"";

// Each line in before must give exactly one answer. A silent line such as INFO rule 0 would make
// Ask wait out its whole time limit, and a second answer would be taken for that of the faulty
// command.
struct Fault_Case {
  const char *name;
  std::vector<std::string> before;  // lines of one answer each, read and dropped
  std::vector<std::string> lines;   // the faulty command, one answer expected
  std::string answer;
};

// Each case runs against a brain process of its own, so a case that needs a board has to bring its
// START in before.
class Brain_Fault : public testing::TestWithParam<Fault_Case> {};

// The answer, and nothing else before the next command's answer.
TEST_P(Brain_Fault, IsAnsweredAndChangesNothing) {
  const Fault_Case &c = GetParam();
  Brain_Process brain;
  for (const std::string &line : c.before) brain.Ask(line);
  // All lines go out before anything is read, because a BOARD block is answered once, after DONE.
  // Reading after each line would wait for answers that are not due.
  for (const std::string &line : c.lines) brain.Send(line);
  EXPECT_EQ(brain.Read_Line().value_or("<none>"), c.answer);
  // A second answer to the faulty lines would be read here instead of the ABOUT line. The match
  // also shows that the brain is still running and reading commands.
  EXPECT_EQ(brain.Ask("ABOUT"), ABOUT);
}

const std::string ON_15 = "START 15";
// Shared by RESTART, BEGIN, TURN, TAKEBACK and a whole BOARD block, which must all refuse in the
// same words before the first START.
const std::string NO_BOARD = "ERROR no board yet: START first";
// START 23 and RECTSTART 23,23 must give the same sentence, and the refused START in
// Brain_Refused_Board is checked against it too.
const std::string SIZE_23 = "ERROR board size 23 is not played: sizes from 7 to 21 only";

// Each case pins which check speaks first. RECTSTART 15,17 is refused for its shape and 23,23 for
// its size, while START 99999999999 counts as no number at all instead of a size out of range. On
// 15 lines the coordinates run from 0 to 14, so 15,7 is already off the board. The control bytes
// 0x01 and 0x1b come back as question marks, giving ?zz?. The lambda turns the name field into the
// test's name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, Brain_Fault,
    testing::Values(
        Fault_Case{"StartTooSmall",
                   {},
                   {"START 5"},
                   "ERROR board size 5 is not played: sizes from 7 to 21 only"},
        Fault_Case{"StartTooLarge", {}, {"START 23"}, SIZE_23},
        Fault_Case{
            "StartNoNumber", {}, {"START x"}, "ERROR START needs a board size, as in START 15"},
        Fault_Case{"StartHuge",
                   {},
                   {"START 99999999999"},
                   "ERROR START needs a board size, as in START 15"},
        Fault_Case{
            "RectStartNotSquare", {}, {"RECTSTART 15,17"}, "ERROR only square boards are played"},
        Fault_Case{"RectStartTooLarge", {}, {"RECTSTART 23,23"}, SIZE_23},
        Fault_Case{"RectStartOneNumber",
                   {},
                   {"RECTSTART 15"},
                   "ERROR RECTSTART needs a width and a height, as in RECTSTART 15,15"},
        Fault_Case{"RestartBeforeStart", {}, {"RESTART"}, NO_BOARD},
        Fault_Case{"BeginBeforeStart", {}, {"BEGIN"}, NO_BOARD},
        Fault_Case{"TurnBeforeStart", {}, {"TURN 7,7"}, NO_BOARD},
        Fault_Case{"TakebackBeforeStart", {}, {"TAKEBACK 7,7"}, NO_BOARD},
        Fault_Case{"BoardBeforeStart", {}, {"BOARD", "7,7,1", "DONE"}, NO_BOARD},
        Fault_Case{"BeginOnStones",
                   {ON_15, "TURN 7,7"},
                   {"BEGIN"},
                   "ERROR BEGIN needs an empty board: RESTART first"},
        Fault_Case{"TurnOffBoard", {ON_15}, {"TURN 15,7"}, "ERROR TURN: 15,7 is off the board"},
        Fault_Case{"TurnNegative", {ON_15}, {"TURN -1,0"}, "ERROR TURN: -1,0 is off the board"},
        Fault_Case{"TurnOneNumber", {ON_15}, {"TURN 7"}, "ERROR TURN: '7' is no crossing X,Y"},
        Fault_Case{
            "TurnThreeNumbers", {ON_15}, {"TURN 7,7,1"}, "ERROR TURN: '7,7,1' is no crossing X,Y"},
        Fault_Case{"TurnLetters", {ON_15}, {"TURN a,b"}, "ERROR TURN: 'a,b' is no crossing X,Y"},
        Fault_Case{"TurnNothing", {ON_15}, {"TURN"}, "ERROR TURN: '' is no crossing X,Y"},
        Fault_Case{
            "TurnOnStone", {ON_15, "TURN 7,7"}, {"TURN 7,7"}, "ERROR TURN: 7,7 is not empty"},
        Fault_Case{
            "TakebackEmpty", {ON_15}, {"TAKEBACK 3,4"}, "ERROR TAKEBACK: 3,4 holds no stone"},
        Fault_Case{"TakebackOffBoard",
                   {ON_15},
                   {"TAKEBACK 3,40"},
                   "ERROR TAKEBACK: 3,40 is off the board"},
        Fault_Case{"BoardBadLine",
                   {ON_15},
                   {"BOARD", "7,7", "DONE"},
                   "ERROR BOARD line '7,7' is not X,Y,F with F 1 or 2"},
        Fault_Case{"BoardBadField",
                   {ON_15},
                   {"BOARD", "7,7,4", "DONE"},
                   "ERROR BOARD line '7,7,4' is not X,Y,F with F 1 or 2"},
        Fault_Case{"BoardContinuousGame",
                   {ON_15},
                   {"BOARD", "7,7,3", "DONE"},
                   "ERROR continuous games are not played (BOARD field 3)"},
        Fault_Case{"BoardOffBoard",
                   {ON_15},
                   {"BOARD", "7,7,1", "7,15,2", "DONE"},
                   "ERROR BOARD: 7,15 is off the board"},
        Fault_Case{"BoardTwice",
                   {ON_15},
                   {"BOARD", "7,7,1", "8,8,2", "7,7,2", "DONE"},
                   "ERROR BOARD: 7,7 is given twice"},
        Fault_Case{"BoardCommandInside",
                   {ON_15},
                   {"BOARD", "7,7,1", "ABOUT", "DONE"},
                   "ERROR BOARD line 'ABOUT' is not X,Y,F with F 1 or 2"},
        Fault_Case{"DoneAlone", {ON_15}, {"DONE"}, "ERROR DONE without BOARD"},
        Fault_Case{"InfoRuleExactFive",
                   {ON_15},
                   {"INFO rule 1"},
                   "ERROR rule 1 is not played: freestyle only (rule 0, five or more wins)"},
        Fault_Case{"InfoRuleContinuous",
                   {},
                   {"INFO rule 2"},
                   "ERROR rule 2 is not played: freestyle only (rule 0, five or more wins)"},
        Fault_Case{"InfoRuleRenju",
                   {},
                   {"INFO rule 4"},
                   "ERROR rule 4 is not played: freestyle only (rule 0, five or more wins)"},
        Fault_Case{"InfoRuleCaro",
                   {},
                   {"INFO rule 8"},
                   "ERROR rule 8 is not played: freestyle only (rule 0, five or more wins)"},
        Fault_Case{"InfoRuleText", {}, {"INFO rule renju"}, "ERROR INFO rule needs a number"},
        Fault_Case{"InfoTimeoutText",
                   {},
                   {"INFO timeout_turn soon"},
                   "ERROR INFO timeout_turn soon: the value is no number"},
        Fault_Case{"InfoMemoryUnit",
                   {},
                   {"INFO max_memory 80MB"},
                   "ERROR INFO max_memory 80MB: the value is no number"},
        Fault_Case{"InfoAlone", {}, {"INFO"}, "ERROR INFO needs a key and a value"},
        Fault_Case{"UnknownCommand", {}, {"SWAP2BOARD"}, "UNKNOWN command SWAP2BOARD"},
        Fault_Case{"ControlBytes", {}, {std::string("\x01zz\x1b", 4)}, "UNKNOWN command ?zz?"},
        Fault_Case{"LongLine", {ON_15}, {"TURN " + std::string(10000, '7')}, "ERROR line too long"},
        Fault_Case{"LongBoardLine",
                   {ON_15},
                   {"BOARD", std::string(5000, '1'), "DONE"},
                   "ERROR a BOARD line is too long"}),
    [](const auto &info) { return std::string(info.param.name); });

// A refused position leaves the one before it: the game goes on as if it had never come.
TEST(Brain_Refused_Board, KeepsThePositionBefore) {
  // Brain and reference get the same level, 60, since their moves are compared one to one.
  Brain_Process brain({"60"});
  Game_Reference game(60);
  ASSERT_EQ(brain.Ask("START 15"), "OK");
  game.New_Board(15);
  game.Person(7, 7, BLACK);
  ASSERT_EQ(brain.Ask("TURN 7,7"), game.Computer_Move(WHITE));
  // Both lines name 1,1, once for each side, so the second is the duplicate. Neither is answered
  // by itself; the refusal comes with DONE.
  brain.Send("BOARD");
  brain.Send("1,1,1");
  brain.Send("1,1,2");
  ASSERT_EQ(brain.Ask("DONE"), "ERROR BOARD: 1,1 is given twice");
  // A refused START must keep the 15-line board as well. The reference is told nothing of either
  // refusal, so it still holds 7,7 and the reply to it.
  ASSERT_EQ(brain.Ask("START 23"), SIZE_23);
  // Had a refusal cleared the board or left the stone on 1,1, the brain would be choosing its move
  // on another position than the reference.
  game.Person(9, 9, BLACK);
  EXPECT_EQ(brain.Ask("TURN 9,9"), game.Computer_Move(WHITE));
}

// Every INFO key, known or not, is taken without an answer.
TEST(Brain_Info, IsSilent) {
  // No START is sent: INFO has to be accepted before there is a board.
  Brain_Process brain;
  // The values include zero, a negative time, 4294967296, which no longer fits in 32 bits, and a
  // path with a space in it. The malformed line must stay last, as its error marks the end of the
  // silent ones.
  for (const char *line :
       {"INFO timeout_turn 1000", "INFO timeout_match 0", "INFO time_left -120",
        "INFO max_memory 4294967296", "INFO game_type 1", "INFO rule 0", "INFO evaluate 7,7",
        "INFO folder /tmp/brain files", "INFO usedatabase 1", "INFO"}) {
    // Nothing is read inside the loop. An answer to any earlier line would arrive ahead of the
    // expected error and fail the comparison below.
    brain.Send(line);
  }
  // Only the lone INFO is malformed.
  EXPECT_EQ(brain.Read_Line(), "ERROR INFO needs a key and a value");
  EXPECT_EQ(brain.Ask("ABOUT"), ABOUT);
}

// Lines end with CR LF, LF or CR; blank lines and lower case are read as the manager means.
TEST(Brain_Lines, AnyLineEndAndCase) {
  Brain_Process brain({"60"});
  // Seven line ends in one write, with two answers due. The first two lines are blank, "  start 15
  // " gives OK in spite of its spaces, the lone CR ends another blank line, the INFO ended by CR
  // is silent, and "about" gives the name line.
  brain.Write("\r\n\n  start 15  \n\rinfo rule 0\rabout\r\n");
  EXPECT_EQ(brain.Read_Line(), "OK");
  EXPECT_EQ(brain.Read_Line(), ABOUT);
  brain.Write("\t\r\nturn 7,7\n");
  // No reference game runs here, so only the form of the move is checked; the letters of an ERROR
  // line would fail it.
  const std::string move = brain.Read_Line().value_or("");
  EXPECT_EQ(move.find_first_not_of("0123456789,"), std::string::npos) << move;
  // The brain's own lines end with CR LF.
  brain.Send("ABOUT");
  // Read_Line strips line ends, so the raw bytes are taken to see the CR LF. The comparison also
  // demands that nothing else was left unread.
  EXPECT_EQ(brain.Unread_Output(0.5), std::string(ABOUT) + "\r\n");
}

// END quits at once, without a word, also inside a position or with more lines after it;
// the end of the input ends the brain as well.
TEST(Brain_End, QuitsWritingNothing) {
  // The second case ends inside an open BOARD block, the third uses lower case and has commands
  // behind it that must stay unanswered.
  for (const std::vector<std::string> &lines : {std::vector<std::string>{"END"},
                                                {"START 15", "BOARD", "7,7,1", "END", "DONE"},
                                                {"end", "ABOUT", "START 15"}}) {
    Brain_Process brain;
    // The brain may be gone before the last line is written. Write then just returns, as the
    // constructor made the test ignore SIGPIPE.
    for (const std::string &line : lines) brain.Send(line);
    EXPECT_EQ(brain.Wait_Exit(), 0) << lines.front();
    // What the brain wrote before it ended stays readable in the pipe, so reading after the wait
    // loses nothing.
    const std::string output = brain.Unread_Output(0.1);
    // The OK is there for the START 15 that comes before END in the second case. In the third, an
    // answer to ABOUT would stand before any OK and fail.
    EXPECT_TRUE(output.empty() || output == "OK\r\n") << output;
  }
  Brain_Process brain;
  ASSERT_EQ(brain.Ask("START 15"), "OK");
  // No END was sent, so the closed input alone must bring the exit code 0.
  brain.Close_Input();
  EXPECT_EQ(brain.Wait_Exit(), 0);
}

// A level outside 20 .. 100 or more than one argument is refused before any protocol.
TEST(Brain_Command_Line, RefusesABadLevel) {
  // 19 and 101 lie just outside the range; 60 and 70 are each a valid level, but together one
  // argument too many.
  for (const std::vector<std::string> &arguments :
       {std::vector<std::string>{"19"}, {"101"}, {"strong"}, {"60", "70"}, {"-60"}}) {
    // The input stays open during the wait, so the brain must quit because of its arguments and
    // not because its input ended.
    Brain_Process brain(arguments);
    // Waiting here also keeps the destructor quiet, which reports a nonzero exit code only when
    // the test had not seen the brain end.
    EXPECT_EQ(brain.Wait_Exit(), 2) << arguments.front();
    EXPECT_NE(brain.Error_Output().find("usage: pbrain-weilan [LEVEL]"), std::string::npos);
  }
  Brain_Process help({"--help"});
  // Help that was asked for goes to standard output, while a refusal writes the usage to standard
  // error. rfind with position 0 matches only at the very start, so more text may follow.
  EXPECT_EQ(help.Unread_Output(2).rfind("usage: pbrain-weilan [LEVEL]", 0), 0u);
  EXPECT_EQ(help.Wait_Exit(), 0);
}

}  // namespace
