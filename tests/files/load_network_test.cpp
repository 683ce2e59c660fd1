// Loading while a peer is connected over real TCP on loopback: network play ends first, as the
// disconnect panel ends it, and the loaded game stands afterwards.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "files/game_file.h"
#include "tests/files/saved_game_fixture.h"
#include "tests/net/peer_fixture.h"
#include "ui/form_set.h"

namespace {

class Load_While_Connected : public Peer_Fixture {
 protected:
  // A game against the computer at level 80 on 19 lines, one move each, the person black.
  void SetUp() override {
    Peer_Fixture::SetUp();
    ASSERT_TRUE(folder.isValid());
    Saved_Game game = Game_Of_Globals();
    game.MAX = 19;
    game.Set_JiBie = 80;
    game.InTheWork = 1;
    game.step = 2;
    game.isfirst = BLACK;
    game.moves[0] = {10, 10};
    game.moves[1] = {11, 11};
    game.BigP1_Row = game.BigP1_Line = 11;
    const Game_File_Bytes bytes = Game_File_Of(game, 42);
    QFile file(name());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(bytes.data()), bytes.size());
    Dialogs.open_file = [this](const File_Dialog_Request &) { return name(); };
  }
  QString name() const { return QDir(folder.path()).filePath(QStringLiteral("game.ROV")); }

  QTemporaryDir folder;
};

TEST_F(Load_While_Connected, EndsNetworkPlayFirstAndTheLoadedGameStands) {
  Set_JB_bak = 60;
  Start_Connected_Game(BLACK);
  Press(8, 8);
  ASSERT_TRUE(Connected);
  Forget_Beeps();

  // Back at level 60 with the last stone this side's, the computer would take the peer's side
  // of the game that the load is about to replace: it does not.
  Click(MainForm->Panel13);
  EXPECT_TRUE(Recent_Beeps().empty());
  EXPECT_FALSE(Connected);
  EXPECT_FALSE(Listen_Checked);
  EXPECT_FALSE(Endpoints->ServerSocket->isListening());
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return peer->Socket().state() == QAbstractSocket::UnconnectedState; }, 5000))
      << "the peer sees the connection end";
  EXPECT_EQ(FormSet->Panel5->Caption(), QStringLiteral("自定义对弈规则:"));

  // Nothing that follows the end of the connection changes the loaded game.
  const Game_Snapshot loaded;
  QTest::qWait(200);
  EXPECT_TRUE(Game_Snapshot() == loaded);
  EXPECT_EQ(Set_JiBie, 80);
  EXPECT_EQ(MAX, 19);
  EXPECT_EQ(step, 2);
  EXPECT_EQ(QiZi[10][10], BLACK);
  EXPECT_EQ(QiZi[8][8], EMPTY);
  EXPECT_EQ(Set_JB_bak, 60);
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(Load_While_Connected, WaitingForAPeerStopsListening) {
  Set_JB_bak = 0;
  Click(MainForm->Panel5);
  ASSERT_TRUE(Endpoints->ServerSocket->isListening());
  Click(MainForm->Panel13);
  EXPECT_FALSE(Endpoints->ServerSocket->isListening());
  EXPECT_FALSE(Listen_Checked);
  EXPECT_EQ(Set_JiBie, 80);
  EXPECT_EQ(FormSet->Panel5->Caption(), QStringLiteral("自定义对弈规则:"));
}

}  // namespace
