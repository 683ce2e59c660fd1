// Chat text as it really comes over TCP: a character cut between two reads, and a flood of one
// endless chat line while the window must go on answering.
#include <gtest/gtest.h>

#include <time.h>

#include <QTextBlock>
#include <QTimer>
#include <algorithm>

#include "net/chat_log.h"
#include "tests/net/peer_fixture.h"

namespace {

// The processor time this thread has used, in milliseconds.
qint64 Thread_Processor_Ms() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<qint64>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

class Chat_Stream : public Peer_Fixture {
 protected:
  static QString Last_Log_Line() { return MainForm->Memo2->document()->lastBlock().text(); }
};

TEST_F(Chat_Stream, ACharacterCutBetweenTwoReadsArrivesWhole) {
  Connect_To_Listener();
  // 你 is C4 E3 and 好 BA C3 in GBK: the first read ends after C4.
  peer->Send_Bytes(QByteArray("\"\xC4", 2));
  QTest::qWait(300);
  EXPECT_TRUE(Chat_Log().isEmpty()) << "half a character is no whole message yet";
  peer->Send_Bytes(QByteArray("\xE3\xBA\xC3", 3));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  EXPECT_EQ(Chat_Log(), QStringLiteral("收:\"你好\""));

  // The next line starts afresh, also when a read ends on a whole character.
  MainForm->Memo2->clear();
  QTest::qWait(MESSAGE_GAP_MS);
  peer->Send_Bytes(QByteArray("\"\xBA\xC3", 3));
  ASSERT_TRUE(QTest::qWaitFor([] { return !Chat_Log().isEmpty(); }, 5000));
  EXPECT_EQ(Chat_Log(), QStringLiteral("收:\"好\""));
}

// A megabyte of double quotes, one chat line without end: its reads are cut short in the log, the
// log keeps only its newest lines, and the window answers all along. The window's answer is
// measured as the work its thread does between two ticks of a 10 ms timer on the same event
// loop: the thread's own processor time, so that a loaded machine that keeps the program
// waiting for a processor does not count as a window that does not answer.
TEST_F(Chat_Stream, AFloodOfOneChatLineNeverHoldsUpTheWindow) {
  Connect_To_Listener();
  // Shown as the clock shows them while connected, so that the log is laid out.
  MainForm->Memo2->show();
  MainForm->Edit1->show();
  const QByteArray flood(1 << 20, '"');
  qint64 worst_ms = 0;
  qint64 last_tick_ms = Thread_Processor_Ms();
  QTimer tick;
  tick.setTimerType(Qt::PreciseTimer);
  tick.setInterval(10);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    const qint64 now = Thread_Processor_Ms();
    worst_ms = std::max(worst_ms, now - last_tick_ms);
    last_tick_ms = now;
  });
  tick.start();
  // One write that the event loop puts on the wire piece by piece, so the test blocks nowhere.
  peer->Socket().write(flood);
  QTcpSocket *program_side = Endpoints->Accepted();
  ASSERT_NE(program_side, nullptr);
  const bool through = QTest::qWaitFor(
      [&] { return peer->Socket().bytesToWrite() == 0 && program_side->bytesAvailable() == 0; },
      60000);
  QTest::qWait(200);
  tick.stop();
  ASSERT_TRUE(through);
  RecordProperty("worst_lateness_ms", static_cast<int>(worst_ms));
  EXPECT_LT(worst_ms, 100) << "the window did not answer for " << worst_ms << " ms";

  const QTextDocument *log = MainForm->Memo2->document();
  EXPECT_LE(log->blockCount(), CHAT_LOG_LINES);
  for (QTextBlock line = log->begin(); line.isValid(); line = line.next())
    EXPECT_LE(line.length(), CHAT_LINE_CHARACTERS + 8);
  EXPECT_TRUE(Last_Log_Line().startsWith(QStringLiteral("收:\"\"\"")));

  // The newest line is kept, and it is the peer's next one.
  QTest::qWait(MESSAGE_GAP_MS);
  peer->Send(QStringLiteral("\"再见"));
  ASSERT_TRUE(
      QTest::qWaitFor([] { return Last_Log_Line() == QStringLiteral("收:\"再见\""); }, 5000));
}

}  // namespace
