// A peer that is hostile or out of step: texts of no message, moves off the board or on a stone,
// too many moves, undo beyond the moves played, joined messages, a second connection, a taken
// port, bad GBK and a very long chat text. Each refusal leaves one line in the chat log and
// the board, the move list and the windows as they were.
#include <gtest/gtest.h>

#include "net/chat_log.h"
#include "tests/net/peer_fixture.h"

namespace {

class Hostile_Peer : public Peer_Fixture {
 protected:
  struct Snapshot {
    Board_Grid board;
    Range_Array<0, MAX_MOVES> moves;
    int32_t steps, in_work, first, size, rules;
    bool undo;
    bool operator==(const Snapshot &) const = default;
  };
  static Snapshot Take() {
    return {QiZi, QiZi_Step, step, InTheWork, isfirst, MAX, Set_36, Set_HuiQi};
  }
  static qsizetype Refusals() { return Chat_Log().count(QStringLiteral("拒收:")); }
  // Sends the text and waits for its one refusal line.
  bool Refused(const QString &text) {
    const qsizetype before = Refusals();
    peer->Send(text);
    return QTest::qWaitFor([&] { return Refusals() == before + 1; }, 5000);
  }
};

TEST_F(Hostile_Peer, TextsOfNoMessageAndImpossibleMovesChangeNothing) {
  Start_Connected_Game(WHITE);
  Place_Moves({808, 909});
  const Snapshot before = Take();
  const size_t windows = shown_modally.size();
  const char *texts[] = {"-5",  "+808", "8 08", "abc", "99999999999", "2147483648", "1616",
                         "800", "100",  "2121", "808", "909",         "7071",       "3161"};
  for (const char *text : texts) {
    ASSERT_TRUE(Refused(QString::fromUtf8(text))) << text;
    QTest::qWait(MESSAGE_GAP_MS);
  }
  EXPECT_TRUE(Take() == before);
  EXPECT_EQ(Refusals(), static_cast<qsizetype>(std::size(texts)));
  EXPECT_FALSE(FormOpen);
  EXPECT_EQ(shown_modally.size(), windows);
}

TEST_F(Hostile_Peer, NoMovePastTheMoveList) {
  Start_Connected_Game(WHITE);
  step = MAX_MOVES;
  const Snapshot before = Take();
  ASSERT_TRUE(Refused(QStringLiteral("808")));
  EXPECT_TRUE(Take() == before);
}

TEST_F(Hostile_Peer, UndoTakesBackOnlyTheMovesThereAre) {
  Start_Connected_Game(BLACK);
  // Nothing played: nothing to take back.
  ASSERT_TRUE(Refused(QStringLiteral("77")));
  EXPECT_EQ(step, 0);
  EXPECT_EQ(QiZi[0][0], MARGIN);

  // One own stone where the rule would take two.
  QTest::qWait(MESSAGE_GAP_MS);
  Place_Moves({808});
  ASSERT_TRUE(Refused(QStringLiteral("77")));
  EXPECT_EQ(step, 0);
  EXPECT_EQ(QiZi[8][8], EMPTY);
  EXPECT_EQ(QiZi_Step[1], 0);
}

TEST_F(Hostile_Peer, NumberThenChatLineInOneRead) {
  Start_Connected_Game(WHITE);
  peer->Send(QStringLiteral("808\"下在中间"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  EXPECT_EQ(QiZi[8][8], BLACK);
  EXPECT_EQ(step, 1);
  EXPECT_EQ(Chat_Log(), QStringLiteral("收:\"下在中间\""));
}

TEST_F(Hostile_Peer, BadGbkShowsReplacementsAndALongTextIsCutInTheLog) {
  Connect_To_Listener();
  peer->Send_Bytes(QByteArray("\"ab\x81\x20", 5));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  EXPECT_TRUE(Chat_Log().startsWith(QStringLiteral("收:\"ab")));
  EXPECT_TRUE(Chat_Log().contains(QChar::ReplacementCharacter));

  MainForm->Memo2->clear();
  const QString long_text = QString(10000, QChar(0x957F));  // 长
  peer->Send(u'"' + long_text);
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  const QString shown = QStringLiteral("收:\"") + long_text;
  EXPECT_EQ(Chat_Log(), shown.left(CHAT_LINE_CHARACTERS) + u'…');
}

TEST_F(Hostile_Peer, SecondConnectionIsClosedAndThePeerStays) {
  Start_Connected_Game(WHITE);
  QTcpSocket second;
  second.connectToHost(QHostAddress::LocalHost, Listening_Port());
  ASSERT_TRUE(second.waitForConnected(5000));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return second.state() == QAbstractSocket::UnconnectedState; }, 5000));
  EXPECT_TRUE(Connected);
  EXPECT_EQ(Refusals(), 1);
  ASSERT_TRUE(Peer_Sends("808", [] { return step == 1; }));
  EXPECT_EQ(QiZi[8][8], BLACK);
}

TEST_F(Hostile_Peer, TakenPortIsSaidAndNoReturnsToLocalPlay) {
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::Any, 0));
  Ports.listen = holder.serverPort();
  Set_JiBie = 40;
  Click(MainForm->Panel5);
  EXPECT_FALSE(Endpoints->ServerSocket->isListening());
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.front().contains(QString::number(holder.serverPort())));
  EXPECT_EQ(Set_JiBie, -100);
  Click(MainForm->Panel3);
  EXPECT_EQ(Set_JiBie, 40);
  Press_Start();
  Press(8, 8);
  EXPECT_EQ(QiZi[8][8], isfirst);
  EXPECT_GE(step, 2) << "the computer replied";
}

}  // namespace
