// The settings conversation with the raw peer: the rule, undo and first-move boxes that its
// messages tick and the answers of the boxes that change, the size list, "88" opening and "99"
// closing the rules window with a new game, and the peer's choices reaching the open window.
#include <gtest/gtest.h>

#include <QTimer>

#include "tests/net/peer_fixture.h"
#include "ui/form_set.h"

namespace {

class Rules_Messages : public Peer_Fixture {
 protected:
  void Connected_And_Quiet() {
    Connect_To_Listener();
    peer->Forget();
  }
  // What the program sent after the message: every read until none came for a while.
  QStringList Answers_To(const QString &text, const std::function<bool()> &applied) {
    peer->Forget();
    EXPECT_TRUE(Peer_Sends(text, applied)) << text.toStdString();
    peer->Settle();
    return peer->Reads();
  }
};

struct Box_Case {
  const char *name;
  QCheckBox *TFormSet::*box;
  const char *change;  // the message that changes the box from its state after connecting
  const char *keep;    // the message of that state
};

void PrintTo(const Box_Case &c, std::ostream *out) {
  *out << c.name;
}

class Box_Messages : public Rules_Messages, public testing::WithParamInterface<Box_Case> {};

TEST_P(Box_Messages, AChangedBoxAnswersOnceABoxInThatStateNothing) {
  const Box_Case &c = GetParam();
  Connected_And_Quiet();
  QCheckBox *box = FormSet->*c.box;
  const bool start = box->isChecked();
  const QString change = QString::fromUtf8(c.change);
  const QString keep = QString::fromUtf8(c.keep);
  EXPECT_EQ(Answers_To(keep, [] { return true; }), QStringList());
  EXPECT_EQ(box->isChecked(), start);
  EXPECT_EQ(Answers_To(change, [&] { return box->isChecked() != start; }), QStringList({change}));
  EXPECT_EQ(Answers_To(change, [] { return true; }), QStringList());
  EXPECT_EQ(Answers_To(keep, [&] { return box->isChecked() == start; }), QStringList({keep}));
}

INSTANTIATE_TEST_SUITE_P(Network, Box_Messages,
                         testing::Values(Box_Case{"DoubleThree", &TFormSet::CheckBox1, "31", "30"},
                                         Box_Case{"Overline", &TFormSet::CheckBox2, "61", "60"},
                                         Box_Case{"Undo", &TFormSet::CheckBox7, "70", "71"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Rules_Messages, RuleMessagesSetTheRuleDigitsAndTheHintBoxes) {
  Connected_And_Quiet();
  ASSERT_TRUE(Peer_Sends("31", [] { return Set_36 == 10; }));
  EXPECT_TRUE(FormSet->CheckBox8->isVisibleTo(FormSet));
  ASSERT_TRUE(Peer_Sends("61", [] { return Set_36 == 11; }));
  ASSERT_TRUE(Peer_Sends("30", [] { return Set_36 == 1; }));
  EXPECT_FALSE(FormSet->CheckBox8->isVisibleTo(FormSet));
  ASSERT_TRUE(Peer_Sends("70", [] { return !Set_HuiQi; }));
}

TEST_F(Rules_Messages, ColourOneIsAnsweredByZeroFromBothFirstMoveBoxes) {
  Connected_And_Quiet();
  ASSERT_EQ(isfirst, 1);
  ASSERT_TRUE(FormSet->CheckBox3->isChecked());
  ASSERT_TRUE(MainForm->CheckBox->isChecked());
  const QStringList answers = Answers_To("1", [] { return isfirst == 0; });
  EXPECT_FALSE(FormSet->CheckBox3->isChecked());
  EXPECT_FALSE(MainForm->CheckBox->isChecked());
  EXPECT_EQ(answers, QStringList({"0", "0"}));
  // Both boxes already in that state: no answer.
  EXPECT_EQ(Answers_To("1", [] { return true; }), QStringList());
}

TEST_F(Rules_Messages, SizeMessageSetsTheBoardAndTheList) {
  Connected_And_Quiet();
  ASSERT_TRUE(Peer_Sends("19", [] { return MAX == 19; }));
  EXPECT_EQ(FormSet->ComboBox2->currentText(), QStringLiteral("19*19"));
  ASSERT_TRUE(Peer_Sends("9", [] { return MAX == 9; }));
  EXPECT_EQ(FormSet->ComboBox2->currentText(), QStringLiteral("9 *9"));
}

TEST_F(Rules_Messages, EightyEightOpensTheWindowAndIsToldBack) {
  Connected_And_Quiet();
  shown_modally.clear();
  ASSERT_TRUE(Peer_Sends("88", [&] { return !shown_modally.empty(); }));
  EXPECT_EQ(shown_modally.front(), FormSet);
  peer->Settle();
  EXPECT_TRUE(peer->Reads().contains(QStringLiteral("88")));
}

TEST_F(Rules_Messages, PeersChoicesReachTheOpenWindowAndNinetyNineClosesIt) {
  Connected_And_Quiet();
  Place_Moves({808, 909});
  bool ticked_while_open = false;
  bool shown_while_open = false;
  bool closed = false;
  // The window really shown, with its nested loop, while the peer goes on sending.
  Dialogs.show_modal = [&](QDialog &window) {
    QTimer::singleShot(0, [&] {
      shown_while_open = window.isVisible() && FormOpen;
      peer->Send(QStringLiteral("31"));
      ticked_while_open = QTest::qWaitFor([] { return FormSet->CheckBox1->isChecked(); }, 5000);
      QTest::qWait(MESSAGE_GAP_MS);
      peer->Send(QStringLiteral("99"));
    });
    const int result = window.exec();
    closed = true;
    return result;
  };
  peer->Send(QStringLiteral("88"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return closed; }, 10000));
  EXPECT_FALSE(FormOpen);
  EXPECT_TRUE(shown_while_open);
  EXPECT_TRUE(ticked_while_open);
  EXPECT_FALSE(FormSet->isVisible());
  EXPECT_EQ(Set_36, 10);
  // The new game on this board, and the closing told back.
  EXPECT_EQ(step, 0);
  EXPECT_EQ(InTheWork, 1);
  EXPECT_EQ(QiZi[8][8], EMPTY);
  peer->Settle();
  const QStringList reads = peer->Reads();
  EXPECT_TRUE(reads.contains(QStringLiteral("99")));
  EXPECT_TRUE(reads.contains(QStringLiteral("31")));
}

}  // namespace
