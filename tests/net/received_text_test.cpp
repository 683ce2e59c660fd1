// The messages of the game the raw peer sends: moves with their end checks, undo, new game,
// colour, size and chat lines.
#include <gtest/gtest.h>

#include "match/sound/sound.h"
#include "tests/net/peer_fixture.h"
#include "ui/control_state.h"

namespace {

// Drives the connected program with short text messages and compares its globals, window and beeps
// with expected values. The game tests start a game through the fixture, often build a position
// with Place_Moves, send a message and poll a global until it shows the effect, since delivery
// needs the event loop. The program's answers come from the peer's recorded reads.
// Start_Connected_Game takes this side's colour, so WHITE leaves black and the first move to the
// peer.
class Received_Game : public Peer_Fixture {};

TEST_F(Received_Game, PeersMoveIsPlacedMarkedAndBeepsOnce) {
  Start_Connected_Game(WHITE);
  Forget_Beeps();
  ASSERT_TRUE(Peer_Sends("808", [] { return step == 1; }));
  EXPECT_EQ(QiZi[8][8], BLACK);
  EXPECT_EQ(QiZi_Step[1], 808);
  EXPECT_EQ(BigP1_Row, 8);
  EXPECT_EQ(BigP1_Line, 8);
  EXPECT_GT(Pixels_Near(8, 8, YELLOW, 6), 0);
  EXPECT_EQ(Message(), QStringLiteral("WeiLan"));
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{Move_Beep});
  EXPECT_EQ(InTheWork, 1);
}

TEST_F(Received_Game, PeersFiveLosesTheGameHere) {
  Start_Connected_Game(WHITE);
  Place_Moves({804, 1201, 805, 1203, 806, 1205, 807, 1207});
  Forget_Beeps();
  ASSERT_TRUE(Peer_Sends("808", [] { return InTheWork == 0; }));
  EXPECT_EQ(Message(), QStringLiteral("你输啦"));
  EXPECT_EQ(MainForm->S_Button->text(), QStringLiteral("开 始"));
  EXPECT_FALSE(MainForm->Panel19->isVisible());
  for (int32_t Line = 4; Line <= 8; ++Line) EXPECT_GE(QiZi[8][Line], 500) << Line;
  EXPECT_EQ(Recent_Beeps(), std::vector<uint32_t>{MB_ICONHAND});
}

TEST_F(Received_Game, BlacksDoubleThreeLosesUnderTheRuleWhitesSameShapeGoesOn) {
  Start_Connected_Game(WHITE);
  // The tens digit switches the double-three rule on; the units digit, for overlines, stays 0.
  Set_36 = 10;
  // Black, the peer: two twos that the stone on (8, 8) makes two live threes.
  Place_Moves({608, 1201, 708, 1401, 806, 1203, 807, 1403});
  // The losing stone still counts: eight placed plus this one make step 9.
  ASSERT_TRUE(Peer_Sends("808", [] { return step == 9; }));
  EXPECT_EQ(InTheWork, 0);
  EXPECT_EQ(Message(), QStringLiteral("双三！"));

  Start_Connected_Game(BLACK);
  Set_36 = 10;
  // Black's extra 1205 makes nine stones, so the peer's white is next and 808 joins 608, 708 and
  // 806, 807.
  Place_Moves({1201, 608, 1401, 708, 1203, 806, 1403, 807, 1205});
  ASSERT_TRUE(Peer_Sends("808", [] { return step == 10; }));
  EXPECT_EQ(QiZi[8][8], WHITE);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(Message(), QStringLiteral("WeiLan"));
}

TEST_F(Received_Game, UndoTakesBackTheSendersMoveAndTheReplyAfterIt) {
  Start_Connected_Game(WHITE);
  Place_Moves({808, 909, 807});
  // The sender's move is the last: one stone.
  ASSERT_TRUE(Peer_Sends("77", [] { return step == 2; }));
  EXPECT_EQ(QiZi[8][7], EMPTY);
  EXPECT_EQ(QiZi_Step[3], 0);
  // The last-move mark falls back to the newest stone left, 909.
  EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, 909);

  // This side replied: its reply and the sender's move before it.
  Place_Moves({807, 906});
  MainForm->Panel19->show();
  // Four stones lie on the board and the last is this side's, so two go and step drops from 4 to
  // 2.
  ASSERT_TRUE(Peer_Sends("77", [] { return step == 2; }));
  EXPECT_EQ(QiZi[8][7], EMPTY);
  EXPECT_EQ(QiZi[9][6], EMPTY);
  EXPECT_EQ(QiZi[9][9], WHITE);
  EXPECT_FALSE(MainForm->Panel19->isVisible());
  EXPECT_EQ(BigP1_Row * 100 + BigP1_Line, 909);
  EXPECT_FALSE(Chat_Log().contains(QStringLiteral("拒收")));
}

TEST_F(Received_Game, NewGameColourAndSize) {
  Start_Connected_Game(WHITE);
  Place_Moves({808, 909});
  ASSERT_TRUE(Peer_Sends("98", [] { return step == 0; }));
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(QiZi[8][8], EMPTY);

  // The sender moves first, so this side second; its ticked box answers "0".
  MainForm->CheckBox->blockSignals(true);
  // Blocked signals keep this tick from running its handler, so the answer checked below comes
  // from the peer's message alone.
  MainForm->CheckBox->setChecked(true);
  MainForm->CheckBox->blockSignals(false);
  isfirst = 1;
  ASSERT_TRUE(Peer_Sends("1", [] { return isfirst == 0; }));
  EXPECT_FALSE(MainForm->CheckBox->isChecked());
  ASSERT_TRUE(peer->Wait_For_Reads(1));
  peer->Settle();
  EXPECT_TRUE(peer->Reads().contains(QStringLiteral("0")));
  EXPECT_FALSE(peer->Reads().contains(QStringLiteral("1")));

  ASSERT_TRUE(Peer_Sends("19", [] { return MAX == 19; }));
  // Sizes the list does not offer change nothing.
  peer->Send(QStringLiteral("20"));
  // A refused size gives no change to poll for, hence a fixed wait.
  QTest::qWait(200);
  EXPECT_EQ(MAX, 19);
}

TEST_F(Received_Game, ChatLinesBothWaysInGbk) {
  Connect_To_Listener();
  peer->Forget();
  // 0x22 is the double quote that opens a chat message, followed by 你好 in GBK; the closing quote
  // appears only in the log.
  peer->Send_Bytes(QByteArray::fromHex("22C4E3BAC3"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  EXPECT_EQ(Chat_Log(), QStringLiteral("收:\"你好\""));

  MainForm->Edit1->setText(QStringLiteral("你好"));
  QTest::keyClick(MainForm->Edit1, Qt::Key_Return);
  EXPECT_TRUE(MainForm->Edit1->text().isEmpty());
  ASSERT_TRUE(peer->Wait_For_Reads(1));
  EXPECT_EQ(peer->Raw_Reads().front(), QByteArray::fromHex("22C4E3BAC3"));
  EXPECT_EQ(Chat_Log(), QStringLiteral("收:\"你好\"\n发:\"你好\""));

  // An empty line still sends the lone double quote.
  QTest::keyClick(MainForm->Edit1, Qt::Key_Return);
  ASSERT_TRUE(peer->Wait_For_Reads(2));
  EXPECT_EQ(peer->Reads()[1], QStringLiteral("\""));
}

TEST_F(Received_Game, EnterWithoutAConnectionKeepsTheText) {
  MainForm->Edit1->setText(QStringLiteral("在吗"));
  QTest::keyClick(MainForm->Edit1, Qt::Key_Return);
  // The box is emptied only when the line goes out, so unsent text stays.
  EXPECT_EQ(MainForm->Edit1->text(), QStringLiteral("在吗"));
  EXPECT_TRUE(Chat_Log().isEmpty());
}

TEST_F(Received_Game, ChatSwitchShowsTheChatOnlyWhileConnected) {
  MainForm->CheckBox1->setChecked(false);
  // Unticking first makes this a real change; setChecked emits no toggle signal for a state
  // already set.
  MainForm->CheckBox1->setChecked(true);
  EXPECT_FALSE(Shown(MainForm->Memo2));
  Connect_To_Listener();
  MainForm->CheckBox1->setChecked(false);
  EXPECT_FALSE(Shown(MainForm->Memo2));
  EXPECT_FALSE(Shown(MainForm->Edit1));
  MainForm->CheckBox1->setChecked(true);
  EXPECT_TRUE(Shown(MainForm->Memo2));
  EXPECT_TRUE(Shown(MainForm->Edit1));
}

}  // namespace
