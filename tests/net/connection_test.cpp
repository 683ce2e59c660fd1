// The life of a connection: listening and the start of a connected game, "无" while waiting,
// a failed attempt, and the peer leaving in the middle of a game.
#include <gtest/gtest.h>

#include "tests/net/peer_fixture.h"

namespace {

class Connection_Life : public Peer_Fixture {};

TEST_F(Connection_Life, ListenerConnectedStartsTheSameGameOnBothBoards) {
  MAX = 19;
  Set_36 = 11;
  Set_HuiQi = false;
  Connect_To_Listener();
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

TEST_F(Connection_Life, NoWhileWaitingStopsListeningAndReturnsToTheEarlierMode) {
  Set_JiBie = 80;
  Click(MainForm->Panel5);
  EXPECT_EQ(Set_JiBie, -100);
  EXPECT_TRUE(ZhuJiao);
  ASSERT_TRUE(Endpoints->ServerSocket->isListening());
  const uint16_t port = Listening_Port();
  Click(MainForm->Panel3);
  EXPECT_EQ(Set_JiBie, 80);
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
  ASSERT_TRUE(QTest::qWaitFor([] { return !Connected; }, 5000));
  EXPECT_EQ(Set_JiBie, c.mode);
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

}  // namespace
