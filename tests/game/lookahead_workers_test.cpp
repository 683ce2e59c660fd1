// The lookahead's workers: every item once, each from the batch's state, the last item's state
// kept, and one thread in order where the workers must not play.
#include "game/lookahead_workers.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "game/globals.h"
#include "game/static_scores.h"
#include "tests/game/reference_turn.h"

namespace {

constexpr int32_t ITEMS = 48;

// What each item saw and did, one place per item, as the lookahead's items return theirs.
struct Record {
  std::thread::id thread[ITEMS];
  int32_t calls[ITEMS] = {};
  bool saw_start[ITEMS] = {};
  int32_t order[ITEMS] = {};
  std::atomic<int32_t> started{0};
  // Item 0 holds its thread until another thread has taken an item, so that the batch is
  // shown to be shared whenever there are workers.
  bool hold_first = false;
  std::atomic<bool> other_thread_seen{false};
};

// Reads the batch's state, changes the board and puts it back, and leaves its number where the
// caller's state can show whose state was kept.
void Play(int32_t item, void *context) {
  Record &record = *static_cast<Record *>(context);
  record.order[item] = record.started.fetch_add(1);
  record.thread[item] = std::this_thread::get_id();
  ++record.calls[item];
  record.saw_start[item] = Set_JiBie == 77 && QiZi[8][8] == BLACK && QiZi[2][2] == EMPTY;
  if (item != 0 && record.hold_first) record.other_thread_seen = true;
  if (item == 0 && record.hold_first) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!record.other_thread_seen && std::chrono::steady_clock::now() < limit)
      std::this_thread::yield();
  }
  QiZi[2][2] = WHITE;
  BigP1_Row = item;
  QiZi[2][2] = EMPTY;
}

void Batch_Start() {
  Set_JiBie = 77;
  QiZi[8][8] = BLACK;
  BigP1_Row = -1;
}

TEST(LookaheadWorkers, EveryItemOnceFromTheBatchStateAndTheLastItemsStateKept) {
  Batch_Start();
  Record record;
  record.hold_first = lookahead_workers::Start_Workers() > 0;
  lookahead_workers::Play_All(ITEMS, Play, &record);
  for (int32_t item = 0; item < ITEMS; ++item) {
    EXPECT_EQ(record.calls[item], 1) << "item " << item;
    EXPECT_TRUE(record.saw_start[item]) << "item " << item;
  }
  EXPECT_EQ(BigP1_Row, ITEMS - 1) << "the state the last item left";
  EXPECT_EQ(QiZi[2][2], EMPTY);
  if (record.hold_first) {
    EXPECT_TRUE(record.other_thread_seen) << "no worker took an item";
  }
  // The next batch starts from the state this one left.
  Record again;
  Set_JiBie = 77;
  lookahead_workers::Play_All(ITEMS, Play, &again);
  for (int32_t item = 0; item < ITEMS; ++item) EXPECT_TRUE(again.saw_start[item]);
}

void Expect_One_Thread_In_Order(const Record &record) {
  for (int32_t item = 0; item < ITEMS; ++item) {
    EXPECT_EQ(record.thread[item], std::this_thread::get_id()) << "item " << item;
    EXPECT_EQ(record.order[item], item);
    EXPECT_EQ(record.calls[item], 1);
  }
  EXPECT_EQ(BigP1_Row, ITEMS - 1);
}

TEST(LookaheadWorkers, OneThreadInOrderWhileOtherPassesStandIn) {
  lookahead_workers::Start_Workers();
  Batch_Start();
  Record record;
  Replaced_Passes = &reference::Straightforward_Passes();
  lookahead_workers::Play_All(ITEMS, Play, &record);
  Replaced_Passes = nullptr;
  Expect_One_Thread_In_Order(record);
}

// A forked process has none of its parent's workers: its batches play on its one thread.
TEST(LookaheadWorkers, OneThreadInOrderInAForkedProcess) {
  lookahead_workers::Start_Workers();
  Batch_Start();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Record record;
    lookahead_workers::Play_All(ITEMS, Play, &record);
    bool good = BigP1_Row == ITEMS - 1;
    for (int32_t item = 0; item < ITEMS; ++item) {
      good = good && record.thread[item] == std::this_thread::get_id() &&
             record.order[item] == item && record.calls[item] == 1;
    }
    _exit(good ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
