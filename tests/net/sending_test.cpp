// What the program sends: each message as a read of its own at the raw peer, the new game with
// and without the resign line, the move and the undo with its chat line.
#include <gtest/gtest.h>

#include "net/send.h"
#include "tests/net/peer_fixture.h"

namespace {

class Sending : public Peer_Fixture {};

TEST_F(Sending, MessagesSentBackToBackArriveAsReadsOfTheirOwn) {
  Connect_To_Listener();
  peer->Forget();
  Send_To_Peer(QStringLiteral("30"));
  Send_To_Peer(QStringLiteral("60"));
  Send_To_Peer(QStringLiteral("\"好"));
  ASSERT_TRUE(peer->Wait_For_Reads(3));
  peer->Settle();
  EXPECT_EQ(peer->Reads(), QStringList({"30", "60", "\"好"}));
}

TEST_F(Sending, NewGameSendsTheResignLineOnlyAfterMoveFive) {
  Start_Connected_Game(BLACK);
  Place_Moves({808, 909, 807, 906, 806});
  Press_Start();
  peer->Settle();
  EXPECT_EQ(peer->Reads(), QStringList({"98"}));

  peer->Forget();
  Place_Moves({808, 909, 807, 906, 806, 905});
  Press_Start();
  ASSERT_TRUE(peer->Wait_For_Reads(2));
  peer->Settle();
  EXPECT_EQ(peer->Reads(), QStringList({"98", "\"我认输啦,再下!?(自动)"}));
  EXPECT_TRUE(Chat_Log().endsWith(QStringLiteral("发:\"我认输啦,再下!?(自动)\"")));
}

TEST_F(Sending, MoveAndUndoWithItsChatLine) {
  Start_Connected_Game(BLACK);
  Press(8, 8);
  ASSERT_TRUE(peer->Wait_For_Reads(1));
  EXPECT_EQ(peer->Reads(), QStringList({"808"}));
  // The peer replies, the local side plays again and takes its move back.
  ASSERT_TRUE(Peer_Sends("909", [] { return step == 2; }));
  Press(7, 7);
  Place_Moves({1010});
  peer->Settle();
  peer->Forget();
  MainForm->Panel19->show();
  Click(MainForm->Panel19);
  EXPECT_EQ(step, 2);
  ASSERT_TRUE(peer->Wait_For_Reads(2));
  peer->Settle();
  EXPECT_EQ(peer->Reads(), QStringList({"77", "\"我悔了一步棋!(自动)"}));
}

TEST_F(Sending, NothingLeavesWithoutAPeer) {
  // No connection at all, and an accepted one that has gone: neither fails.
  Send_To_Peer(QStringLiteral("98"));
  Connect_To_Listener();
  peer->Socket().disconnectFromHost();
  ASSERT_TRUE(QTest::qWaitFor([] { return !Connected; }, 5000));
  ZhuJiao = true;
  Send_To_Peer(QStringLiteral("98"));
  EXPECT_FALSE(Connected);
}

}  // namespace
