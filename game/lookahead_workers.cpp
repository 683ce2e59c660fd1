// The lookahead's worker threads: a batch of items claimed one at a time by whichever thread is
// free, each worker on its own copy of the game state.
#include "game/lookahead_workers.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "game/globals.h"
#include "game/static_scores.h"

namespace lookahead_workers {

namespace {

// Enough threads for the widest batches of the strongest moves, which have a few dozen items;
// more would mostly wait.
constexpr int32_t MOST_WORKERS = 7;
constexpr int32_t CALLER = -1;

// The claims of one batch in one word: the batch's number, its item count and the next item
// to be claimed, so that a worker still busy with an old batch can never claim from a new one.
constexpr uint64_t Ticket(uint32_t batch, uint32_t count, uint32_t next) {
  return static_cast<uint64_t>(batch) << 32 | static_cast<uint64_t>(count) << 16 | next;
}
constexpr uint32_t Batch_Of(uint64_t ticket) {
  return static_cast<uint32_t>(ticket >> 32);
}
constexpr uint32_t Count_Of(uint64_t ticket) {
  return static_cast<uint32_t>(ticket >> 16) & 0xffff;
}
constexpr uint32_t Next_Of(uint64_t ticket) {
  return static_cast<uint32_t>(ticket) & 0xffff;
}

class Pool {
 public:
  explicit Pool(int32_t workers) : workers_(workers), owner_(getpid()) {
    for (int32_t index = 0; index < workers_; ++index)
      std::thread([this, index] { Work(index); }).detach();
  }

  int32_t Workers() const { return workers_; }
  bool Owned_By_This_Process() const { return getpid() == owner_; }

  void Play_All(int32_t count, Line_Of_Play play, void *context) {
    start_ = Program_State;
    play_ = play;
    context_ = context;
    last_runner_ = CALLER;
    done_.store(0, std::memory_order_relaxed);
    const uint32_t batch = ++batches_;
    ticket_.store(Ticket(batch, static_cast<uint32_t>(count), 0), std::memory_order_release);
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      published_ = batch;
    }
    wake_.notify_all();
    Play_Claimed(batch, CALLER);
    for (int32_t done = done_.load(std::memory_order_acquire); done != count;
         done = done_.load(std::memory_order_acquire)) {
      done_.wait(done, std::memory_order_acquire);
    }
    if (last_runner_ != CALLER) Program_State = *states_[last_runner_];
  }

 private:
  // Claims the next item of the batch, while it has one.
  bool Claim(uint32_t batch, int32_t &item, int32_t &count) {
    uint64_t ticket = ticket_.load(std::memory_order_acquire);
    while (Batch_Of(ticket) == batch && Next_Of(ticket) < Count_Of(ticket)) {
      if (ticket_.compare_exchange_weak(ticket, ticket + 1, std::memory_order_acq_rel)) {
        item = static_cast<int32_t>(Next_Of(ticket));
        count = static_cast<int32_t>(Count_Of(ticket));
        return true;
      }
    }
    return false;
  }

  // Plays items of the batch until none is left to claim. A worker takes the batch's state
  // before its first item; the batch stays open, and its state unchanged, until every item
  // claimed has ended.
  void Play_Claimed(uint32_t batch, int32_t runner) {
    int32_t item = 0, count = 0;
    bool copied = runner == CALLER;
    while (Claim(batch, item, count)) {
      if (!copied) {
        Program_State = start_;
        copied = true;
      }
      play_(item, context_);
      if (item == count - 1) last_runner_ = runner;
      if (done_.fetch_add(1, std::memory_order_acq_rel) + 1 == count) done_.notify_one();
    }
  }

  [[noreturn]] void Work(int32_t index) {
    states_[index] = &Program_State;
    uint32_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return published_ != seen; });
        seen = published_;
      }
      Play_Claimed(seen, index);
    }
  }

  const int32_t workers_;
  const pid_t owner_;
  // Each worker's own game state, which the caller takes when that worker played the last item.
  Game_State *states_[MOST_WORKERS] = {};
  // The batch: written by the caller before its ticket is published, read by the workers after
  // they claimed one of its items.
  Game_State start_{};
  Line_Of_Play play_ = nullptr;
  void *context_ = nullptr;
  int32_t last_runner_ = CALLER;
  uint32_t batches_ = 0;
  std::atomic<uint64_t> ticket_{0};
  std::atomic<int32_t> done_{0};
  std::mutex mutex_;
  std::condition_variable wake_;
  uint32_t published_ = 0;
};

// The cores this process may run on: fewer than the machine's where it is pinned to some.
int32_t Usable_Cores() {
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return CPU_COUNT(&cores);
  return static_cast<int32_t>(std::thread::hardware_concurrency());
}

// The pool lives as long as the program; its threads sleep between batches and end with it.
Pool *Started_Pool() {
  static Pool *const pool = [] {
    return new Pool(std::clamp(Usable_Cores() - 1, 0, MOST_WORKERS));
  }();
  return pool;
}

}  // namespace

int32_t Start_Workers() {
  return Started_Pool()->Workers();
}

void Play_All(int32_t count, Line_Of_Play play, void *context) {
  Pool *const pool = Started_Pool();
  if (count > 1 && pool->Workers() > 0 && pool->Owned_By_This_Process() &&
      Replaced_Passes == nullptr) {
    pool->Play_All(count, play, context);
    return;
  }
  for (int32_t item = 0; item < count; ++item) play(item, context);
}

}  // namespace lookahead_workers
