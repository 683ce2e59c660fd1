// The life of a connection: listening and the start of a connected game, "无" while waiting,
// a failed attempt, and the peer leaving in the middle of a game.
#include <gtest/gtest.h>

#include "tests/net/peer_fixture.h"
#include "ui/form_set.h"

namespace {

class Connection_Life : public Peer_Fixture {
 protected:
  static QString Title_Line() { return FormSet->Panel5->Caption(); }
  // A listener of the raw peer's own, for the program to connect to.
  QTcpServer raw_listener;
};

TEST_F(Connection_Life, ListenerConnectedStartsTheSameGameOnBothBoards) {
  MAX = 19;
  Set_36 = 11;
  Set_HuiQi = false;
  Click(MainForm->Panel5);
  EXPECT_EQ(Title_Line(), QStringLiteral("等待别人加入..."));
  EXPECT_TRUE(FormSet->RadioButton4->isChecked());
  Connect_To_Listener();
  // The first-move boxes that changed tell the peer this side's colour, and the rules window
  // opening is announced; the rule boxes were already unticked.
  EXPECT_EQ(peer->Reads(), QStringList({"1", "1", "88"}));
  EXPECT_EQ(Title_Line(), QStringLiteral("连接127.0.0.1"));
  EXPECT_FALSE(FormSet->CheckBox1->isChecked());
  EXPECT_FALSE(FormSet->CheckBox2->isChecked());
  EXPECT_TRUE(FormSet->CheckBox7->isChecked());
  EXPECT_TRUE(FormSet->CheckBox3->isChecked());
  EXPECT_EQ(FormSet->ComboBox2->currentText(), QStringLiteral("15*15"));
  EXPECT_TRUE(Connected);
  EXPECT_TRUE(ZhuJiao);
  EXPECT_EQ(MAX, 15);
  EXPECT_EQ(Set_36, 0);
  EXPECT_TRUE(Set_HuiQi);
  EXPECT_EQ(isfirst, 1);
  EXPECT_TRUE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(Set_JiBie, -100);
  EXPECT_EQ(Set_JB_bak, 60);
  EXPECT_EQ(step, 0);
  EXPECT_EQ(Endpoints->Accepted()->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
}

TEST_F(Connection_Life, ConnectingSideAsksTheAddressAndMovesSecond) {
  ASSERT_TRUE(raw_listener.listen(QHostAddress::LocalHost, 0));
  Ports.connect = raw_listener.serverPort();
  address = QStringLiteral("127.0.0.1");
  Set_JiBie = 40;
  Click(MainForm->Panel6);
  EXPECT_EQ(questions, 1);
  EXPECT_TRUE(FormSet->RadioButton5->isChecked());
  ASSERT_TRUE(raw_listener.waitForNewConnection(5000));
  peer->Adopt(raw_listener.nextPendingConnection());
  ASSERT_TRUE(QTest::qWaitFor([] { return Connected; }, 5000));
  EXPECT_FALSE(ZhuJiao);
  EXPECT_EQ(isfirst, 0);
  EXPECT_FALSE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(Title_Line(), QStringLiteral("连接127.0.0.1"));
  EXPECT_EQ(Set_JB_bak, 40);
  EXPECT_EQ(Endpoints->ClientSocket->socketOption(QAbstractSocket::LowDelayOption).toInt(), 1);
  // The connected side opens its rules window, which tells the peer.
  peer->Settle();
  EXPECT_TRUE(peer->Reads().contains(QStringLiteral("88")));
  // Its messages go over the client.
  ASSERT_TRUE(Peer_Sends("808", [] { return step == 1; }));
  peer->Forget();
  Press(9, 9);
  ASSERT_TRUE(peer->Wait_For_Reads(1));
  EXPECT_EQ(peer->Reads(), QStringList({"909"}));
}

TEST_F(Connection_Life, ConnectAgainAfterAFailedAttemptDoesNotAskAgain) {
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  Ports.connect = closed.serverPort();
  closed.close();
  address = QStringLiteral("127.0.0.1");
  Click(MainForm->Panel6);
  ASSERT_EQ(questions, 1);
  ASSERT_TRUE(QTest::qWaitFor(
      [] { return Endpoints->ClientSocket->state() == QAbstractSocket::UnconnectedState; }, 5000));
  Click(MainForm->Panel6);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(shown_modally.size(), 2u);
  EXPECT_FALSE(Connected);
  EXPECT_TRUE(messages.empty());
  // After "无" the next "有" asks again.
  Click(MainForm->Panel3);
  EXPECT_EQ(Set_JiBie, 60);
  Click(MainForm->Panel6);
  EXPECT_EQ(questions, 2);
}

TEST_F(Connection_Life, NoWhileWaitingStopsListeningAndReturnsToTheEarlierMode) {
  Set_JiBie = 80;
  Click(MainForm->Panel5);
  EXPECT_EQ(Set_JiBie, -100);
  EXPECT_TRUE(ZhuJiao);
  ASSERT_TRUE(Endpoints->ServerSocket->isListening());
  const uint16_t port = Listening_Port();
  Click(MainForm->Panel3);
  EXPECT_EQ(Set_JiBie, 80);
  EXPECT_EQ(Title_Line(), QStringLiteral("自定义对弈规则:"));
  EXPECT_FALSE(Endpoints->ServerSocket->isListening());
  EXPECT_FALSE(Connected);
  QTcpSocket late;
  late.connectToHost(QHostAddress::LocalHost, port);
  EXPECT_FALSE(late.waitForConnected(1000));
}

TEST_F(Connection_Life, FailedAttemptShowsNothingAndKeepsWaiting) {
  // A port that refuses: a listener that was opened and closed again.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  Ports.connect = closed.serverPort();
  closed.close();
  Set_JiBie = -100;
  ZhuJiao = false;
  Connected = true;
  address = QStringLiteral("127.0.0.1");
  ConnectClick();
  EXPECT_EQ(questions, 1);
  ASSERT_TRUE(QTest::qWaitFor([] { return !Connected; }, 5000));
  EXPECT_TRUE(messages.empty());
  EXPECT_TRUE(shown_modally.empty());
  EXPECT_EQ(Set_JiBie, -100);
}

TEST_F(Connection_Life, CancelledOrEmptyAddressStartsNoConnection) {
  Set_JiBie = -100;
  for (const std::optional<QString> &answer :
       {std::optional<QString>(), std::optional(QString())}) {
    address = answer;
    ConnectClick();
    EXPECT_EQ(Endpoints->ClientSocket->state(), QAbstractSocket::UnconnectedState);
  }
  EXPECT_EQ(questions, 2);
}

struct Leaving_Case {
  const char *name;
  int32_t mode;   // before network play
  int32_t moves;  // played, this side black (isfirst 1)
  bool computer_moves;
};

void PrintTo(const Leaving_Case &c, std::ostream *out) {
  *out << c.name;
}

class Peer_Leaves : public Connection_Life, public testing::WithParamInterface<Leaving_Case> {};

TEST_P(Peer_Leaves, TheComputerTakesOverOnlyWhenItIsToMove) {
  const Leaving_Case &c = GetParam();
  Set_JiBie = c.mode;
  Start_Connected_Game(BLACK);
  const int32_t codes[] = {808, 909, 807, 906, 806};
  for (int32_t k = 0; k < c.moves; ++k) Place_Moves({codes[k]});
  peer->Socket().disconnectFromHost();
  // The socket's error comes first and clears the flag; the disconnect then restores the mode.
  ASSERT_TRUE(QTest::qWaitFor([&] { return Set_JiBie == c.mode; }, 5000));
  EXPECT_FALSE(Connected);
  EXPECT_FALSE(Endpoints->ServerSocket->isListening());
  EXPECT_EQ(step, c.moves + (c.computer_moves ? 1 : 0));
  if (c.computer_moves) {
    EXPECT_EQ(QiZi[BigP1_Row][BigP1_Line], WHITE);
  }
  EXPECT_EQ(InTheWork, 1);
}

INSTANTIATE_TEST_SUITE_P(Network, Peer_Leaves,
                         testing::Values(Leaving_Case{"FromLevel60OwnStoneLast", 60, 5, true},
                                         Leaving_Case{"FromLevel60PeersStoneLast", 60, 4, false},
                                         Leaving_Case{"FromTwoPeople", 0, 5, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// What arrived before the peer left is applied before its leaving: the peer's last move is on
// the board when the disconnect asks whose stone is last, so the computer does not move.
TEST_F(Connection_Life, ThePeersLastMoveBeforeItLeavesComesFirst) {
  Set_JiBie = 60;
  Start_Connected_Game(BLACK);
  Place_Moves({808, 909, 807, 906, 806});
  ASSERT_EQ(step % 2, isfirst) << "this side's stone is last";
  peer->Send(QStringLiteral("905"));
  peer->Socket().disconnectFromHost();
  ASSERT_TRUE(QTest::qWaitFor([] { return Set_JiBie == 60; }, 5000));
  EXPECT_EQ(step, 6) << "the peer's move, and no move of the computer after it";
  EXPECT_EQ(QiZi[9][5], WHITE);
  EXPECT_EQ(InTheWork, 1);
}

// What was read from a connection that this side has closed since is not applied to what
// follows: here "98" would start a new game over the one this side went back to.
TEST_F(Connection_Life, TextsOfAConnectionClosedHereAreDropped) {
  Set_JiBie = 60;
  Start_Connected_Game(BLACK);
  Place_Moves({808, 909, 807});
  // The player presses "无" right after the text was read and before it is applied: this slot
  // runs after the endpoint's own reading slot, which only took the text off the socket.
  bool pressed = false;
  QObject::connect(Endpoints->Accepted(), &QTcpSocket::readyRead, MainForm, [&] {
    pressed = true;
    MainForm->Panel3Click();
  });
  peer->Send(QStringLiteral("98"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressed; }, 5000));
  QTest::qWait(200);
  EXPECT_EQ(Set_JiBie, 60);
  // The game goes on against the computer, which took over the peer's side at once.
  EXPECT_EQ(step, 4) << "no new game from the closed connection";
  EXPECT_EQ(QiZi_Step[1], 808);
  EXPECT_EQ(InTheWork, 1);
}

}  // namespace
