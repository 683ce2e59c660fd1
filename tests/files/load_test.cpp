// Loading saved games through the panel and the menu: real games saved and loaded back after a
// restart, finished games marked again, and every file that must be refused or ignored.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>

#include "files/game_dialogs.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "tests/files/saved_game_fixture.h"
#include "ui/form_set.h"
#include "view/board_draw.h"

namespace {

using Load = Saved_Game_Window;

// The first empty crossing from the top left, for presses against the computer.
int32_t Free_Crossing() {
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line)
      if (QiZi[Row][Line] == EMPTY) return Move_Code(Row, Line);
  return 0;
}

int32_t Cells_With(int32_t code) {
  int32_t n = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line) n += QiZi[Row][Line] == code;
  return n;
}

TEST_F(Load, RunningGameAgainstTheComputerAtLevel80On19LinesComesBackAsItWas) {
  MAX = 19;
  Build_Centre_Scores(true);
  Resize_Whole_Board();
  Set_JiBie = 80;
  Set_36 = 11;
  TiShi_3 = true;
  TiShi_6 = false;
  Set_HuiQi = false;
  // The person plays black; after one move each the first-move box's handler would still
  // start a new game, so the loader must tick it without running it.
  Click(MainForm->CheckBox);
  Press_Start();
  ASSERT_EQ(isfirst, BLACK);
  Press(10, 10);
  ASSERT_EQ(step, 2);
  const Game_Snapshot saved;
  Draw_QiPan();
  const QImage saved_picture = Surface.image.copy();
  Save_As(QStringLiteral("level80.ROV"));

  Restart_Program();
  ASSERT_EQ(MAX, 15);
  ASSERT_FALSE(MainForm->CheckBox->isChecked());
  // The rules window as another session left it: two people, no rules, a connection's title.
  FormSet->RadioButton1->setChecked(true);
  FormSet->Panel5->Set_Caption(QStringLiteral("连接127.0.0.1"));
  Load_From(QStringLiteral("level80.ROV"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(requests.back().title, QStringLiteral("取出游戏进度(Load Saved Games)"));
  EXPECT_EQ(requests.back().filter, GAME_FILE_FILTER);
  EXPECT_EQ(requests.back().default_extension, QStringLiteral("ROV"));
  EXPECT_EQ(requests.back().file_name, QStringLiteral("Noname"));
  EXPECT_EQ(QDir(requests.back().folder), QDir(folder.path()));

  EXPECT_EQ(QiZi, saved.board);
  EXPECT_EQ(QiZi_Step, saved.moves);
  EXPECT_EQ(QiZiFen_CNT, saved.centre);
  EXPECT_EQ(Game_Of_Globals(), saved.fields);
  EXPECT_EQ(step, 2);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(isfirst, BLACK);
  EXPECT_EQ(Set_JiBie, 80);
  EXPECT_EQ(Set_36, 11);
  EXPECT_TRUE(TiShi_3);
  EXPECT_FALSE(TiShi_6);
  EXPECT_FALSE(Set_HuiQi);
  EXPECT_TRUE(MainForm->CheckBox->isChecked());
  EXPECT_FALSE(MainForm->Panel12->isVisible());
  EXPECT_EQ(Surface.image, saved_picture) << "the loaded board is painted whole";

  // The rules window shows the loaded game, and none of its handlers changed what was read.
  EXPECT_TRUE(FormSet->RadioButton2->isChecked());
  EXPECT_EQ(FormSet->Edit1->text(), QStringLiteral("80"));
  EXPECT_EQ(FormSet->ComboBox2->currentText(), QStringLiteral("19*19"));
  EXPECT_TRUE(FormSet->CheckBox1->isChecked());
  EXPECT_TRUE(FormSet->CheckBox2->isChecked());
  EXPECT_TRUE(FormSet->CheckBox8->isChecked());
  EXPECT_FALSE(FormSet->CheckBox9->isChecked());
  EXPECT_FALSE(FormSet->CheckBox7->isChecked()) << "undo not allowed";
  EXPECT_TRUE(FormSet->CheckBox3->isChecked());
  EXPECT_EQ(FormSet->Panel5->Caption(), QStringLiteral("自定义对弈规则:"));
  EXPECT_EQ(Game_Of_Globals(), saved.fields);

  // The game goes on: the person's stone and the computer's reply.
  Press_All({Free_Crossing()});
  EXPECT_EQ(step, 4);
}

struct Ended_Case {
  const char *name;
  int32_t level;
  int32_t rules;
  std::vector<int32_t> moves;  // all pressed; against the computer only the person's are given
  int32_t mark;                // the code of the deciding stones
  int32_t marked;              // how many of them (the stone of a double three is in both)
  const char *message;         // shown on loading, or empty for a five
};

void PrintTo(const Ended_Case &c, std::ostream *out) {
  *out << c.name;
}

class Load_Ended : public Load, public testing::WithParamInterface<Ended_Case> {};

TEST_P(Load_Ended, TheEndIsMarkedAgain) {
  const Ended_Case &c = GetParam();
  Set_JiBie = c.level;
  Set_36 = c.rules;
  if (c.level > 0) Click(MainForm->CheckBox);
  Press_Start();
  if (c.level > 0) {
    // The person's four stones are put down as played; the press of the fifth wins, so the
    // last-move crossing is none and the loader finds the stone in the move list.
    Place_Moves({808, 101, 908, 103, 1008, 105, 1108, 107});
  }
  Press_All(c.moves);
  ASSERT_EQ(InTheWork, 0);
  if (c.level > 0) {
    ASSERT_EQ(BigP1_Row, 0) << "the person's stone carries no last-move cross";
  }
  const Board_Grid ended = QiZi;
  Save_As(QStringLiteral("ended.ROV"));

  Restart_Program();
  MainForm->S_Button->setText(QStringLiteral("议和?"));
  Load_From(QStringLiteral("ended.ROV"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(Cells_With(c.mark), c.marked);
  EXPECT_EQ(QiZi, ended);
  EXPECT_FALSE(MainForm->Panel19->isVisible());
  if (*c.message == '\0') {
    EXPECT_EQ(MainForm->S_Button->text(), QStringLiteral("开 始"));
  } else {
    EXPECT_EQ(Message(), QString::fromUtf8(c.message));
    EXPECT_EQ(MainForm->S_Button->text(), QStringLiteral("议和?"));
  }
  // The marks are painted: yellow crosses on the deciding stones.
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line)
      if (QiZi[Row][Line] == c.mark) {
        EXPECT_GT(Pixels_Near(Row, Line, YELLOW, 6), 0);
      }
}

INSTANTIATE_TEST_SUITE_P(
    Games, Load_Ended,
    testing::Values(
        Ended_Case{
            "TwoPeopleFive", 0, 0, {808, 101, 908, 103, 1008, 105, 1108, 107, 708}, 503, 5, ""},
        Ended_Case{
            "DoubleThree", 0, 10, {708, 101, 808, 103, 906, 105, 907, 107, 908}, 603, 5, "双三！"},
        Ended_Case{"Overline",
                   0,
                   1,
                   {308, 101, 408, 103, 508, 105, 708, 107, 808, 109, 608},
                   603,
                   6,
                   "成六！"},
        Ended_Case{"PersonsFiveAgainstTheComputer", 60, 0, {708}, 500 + 2 + BLACK, 5, ""}),
    [](const testing::TestParamInfo<Ended_Case> &info) { return std::string(info.param.name); });

TEST_F(Load, NetworkPlayLoadsAsTwoPeopleAndOnlyAGoodFileEndsNetworkPlay) {
  Set_JiBie = -100;
  Press_Start();
  Save_As(QStringLiteral("network.ROV"));

  // Loaded while waiting for a peer, then while connected: network play ends either way.
  for (const bool connected : {false, true}) {
    Restart_Program();
    Set_JB_bak = 60;
    Set_JiBie = -100;
    Listen_Checked = !connected;
    Connected = connected;
    Load_From(QStringLiteral("network.ROV"));
    EXPECT_EQ(Set_JiBie, 0) << connected;
    EXPECT_FALSE(Connected);
    EXPECT_FALSE(Listen_Checked);
    EXPECT_EQ(Set_JB_bak, 60);
  }

  // A refused file leaves network play as it was.
  Connected = true;
  Set_JiBie = -100;
  Write(QStringLiteral("short.ROV"), Contents(QStringLiteral("network.ROV")).left(500));
  Load_From(QStringLiteral("short.ROV"));
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_TRUE(Connected);
  EXPECT_EQ(Set_JiBie, -100);
}

TEST_F(Load, TheSamePositionUnderTwoKeysLoadsAlike) {
  Set_JiBie = 0;
  Press_Start();
  Press_All({808, 909, 707, 1010});
  ZG_Rdm = 17;
  Save_As(QStringLiteral("a.ROV"));
  ZG_Rdm = 188;
  Save_As(QStringLiteral("b.ROV"));
  const QByteArray a = Contents(QStringLiteral("a.ROV")), b = Contents(QStringLiteral("b.ROV"));
  EXPECT_EQ(a.left(100), b.left(100));
  // The counter's own field is its low byte XOR the key, so 0 in every file.
  for (int i = 100; i < 1018; ++i) EXPECT_TRUE(i == 109 || a[i] != b[i]) << i;
  EXPECT_EQ(a[109], '\0');
  EXPECT_EQ(b[109], '\0');

  Restart_Program();
  Load_From(QStringLiteral("a.ROV"));
  const Game_Snapshot from_a;
  Restart_Program();
  Load_From(QStringLiteral("b.ROV"));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(ZG_Rdm, 188) << "the counter itself is stored with the game";
  ZG_Rdm = 17;
  EXPECT_TRUE(Game_Snapshot() == from_a);
  EXPECT_EQ(QiZi_Step[4], 1010);
}

TEST_F(Load, PointsAbove255ComeBackAsTheirLowByte) {
  tot = 300;
  shu = 7;
  ying = 260;
  Save_As(QStringLiteral("points.ROV"));
  Restart_Program();
  Load_From(QStringLiteral("points.ROV"));
  EXPECT_EQ(tot, 44);
  EXPECT_EQ(shu, 7);
  EXPECT_EQ(ying, 4);
}

class Refused : public Load {
 protected:
  void SetUp() override {
    Load::SetUp();
    Set_JiBie = 0;
    Press_Start();
    Press_All({808, 909, 707});
    Save_As(QStringLiteral("good.ROV"));
    good = Contents(QStringLiteral("good.ROV"));
    ASSERT_EQ(good.size(), 1020);
    // Another game is on the board when the files are loaded.
    Press_All({606, 1010});
    Set_36 = 11;
    tot = 91;
  }
  void Expect_Refused(const Game_Snapshot &before, const std::string &what) {
    ASSERT_EQ(messages.size(), 1u) << what;
    EXPECT_EQ(messages[0], std::make_pair(BAD_FILE_TEXT, FILE_WARNING_CAPTION)) << what;
    EXPECT_TRUE(Game_Snapshot() == before) << what << ": the game changed";
    messages.clear();
  }
  QByteArray good;
};

TEST_F(Refused, EveryChangedByteAndAShortFile) {
  const Game_Snapshot before;
  for (int offset = 0; offset < 1020; ++offset) {
    QByteArray changed = good;
    changed[offset] = static_cast<char>(changed[offset] ^ (offset % 2 == 0 ? 0x01 : 0x80));
    Write(QStringLiteral("changed.ROV"), changed);
    Load_From(QStringLiteral("changed.ROV"));
    Expect_Refused(before, "offset " + std::to_string(offset));
  }
  Write(QStringLiteral("short.ROV"), good.left(1019));
  Load_From(QStringLiteral("short.ROV"));
  Expect_Refused(before, "1019 bytes");
}

TEST_F(Refused, GamesNoSaveWrites) {
  const Game_Snapshot before;
  const std::optional<Saved_Game> game =
      Game_Of_File(std::span(reinterpret_cast<const uint8_t *>(good.constData()), 1020));
  ASSERT_TRUE(game);
  struct Case {
    const char *name;
    void (*change)(Saved_Game &);
  };
  const Case cases[] = {
      {"board of 16 lines", [](Saved_Game &g) { g.MAX = 16; }},
      {"board of 200 lines", [](Saved_Game &g) { g.MAX = 200; }},
      {"move off the board",
       [](Saved_Game &g) {
         g.moves[3] = {16, 2};
       }},
      {"move on line 0",
       [](Saved_Game &g) {
         g.moves[1] = {9, 0};
       }},
      {"two moves on one crossing", [](Saved_Game &g) { g.moves[3] = g.moves[0]; }},
      {"last move off the board", [](Saved_Game &g) { g.BigP1_Row = 99; }},
      {"colour 3", [](Saved_Game &g) { g.isfirst = 3; }},
  };
  for (const Case &c : cases) {
    Saved_Game changed = *game;
    c.change(changed);
    Write(QStringLiteral("odd.ROV"), Game_File_Of(changed, 77));
    Load_From(QStringLiteral("odd.ROV"));
    Expect_Refused(before, c.name);
  }
}

TEST_F(Refused, NothingForACancelledDialogOrAMissingFileAnUnreadableOneSaysWhyExtraBytesLoad) {
  const Game_Snapshot before;
  answer.reset();
  Click(MainForm->Panel13);
  Load_From(QStringLiteral("missing.ROV"));
  Load_From(QString());
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(Game_Snapshot() == before);
  EXPECT_EQ(requests.size(), 4u) << "one save and three dialogs";

  // A file that opens but cannot be read shows the system's reason.
  answer = QStringLiteral("/proc/self/mem");
  Click(MainForm->Panel13);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, FILE_WARNING_CAPTION);
  EXPECT_TRUE(messages[0].first.startsWith(QStringLiteral("/proc/self/mem\n")))
      << messages[0].first.toStdString();
  EXPECT_TRUE(messages[0].first.contains(QStringLiteral("Input/output error")))
      << messages[0].first.toStdString();
  EXPECT_TRUE(Game_Snapshot() == before);
  messages.clear();

  // The menu item loads the same way.
  Write(QStringLiteral("longer.ROV"), good + 'x');
  answer = Path(QStringLiteral("longer.ROV"));
  MainForm->N12->trigger();
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(step, 3);
  EXPECT_EQ(QiZi[6][6], EMPTY);
  EXPECT_EQ(Set_36, 0);
}

TEST_F(Refused, ANamedPipeIsNoGameAndNothingWaits) {
  const Game_Snapshot before;
  const QString pipe = Path(QStringLiteral("pipe.ROV"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  answer = pipe;
  Click(MainForm->Panel13);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, BAD_FILE_TEXT);
  EXPECT_TRUE(Game_Snapshot() == before);
}

}  // namespace
