// The computer's moves at the strongest settings allocate nothing, on any thread: every
// allocation of this program is counted while a move is chosen and played.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "game/globals.h"
#include "game/lookahead_workers.h"
#include "game/self_play.h"

namespace {

// Switched on only around the code under test, so that what the test framework allocates between
// moves is not counted. Being one atomic for the whole program, it covers the worker threads too.
std::atomic<bool> counting{false};
std::atomic<int64_t> allocations{0};

void *Allocate(std::size_t size, std::size_t alignment) {
  if (counting.load(std::memory_order_relaxed)) allocations.fetch_add(1);
  // malloc(0) may return null, which would be taken for exhausted memory below.
  if (size == 0) size = 1;
  // aligned_alloc wants a size that is a multiple of the alignment, so it is rounded up: 100 bytes
  // at 64 become 163 / 64 * 64 = 128. The plain forms pass 0 and take malloc.
  void *memory = alignment > alignof(std::max_align_t)
                     ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                     : std::malloc(size);
  if (memory == nullptr) throw std::bad_alloc();
  return memory;
}

}  // namespace

void *operator new(std::size_t size) {
  return Allocate(size, 0);
}
void *operator new[](std::size_t size) {
  return Allocate(size, 0);
}
void *operator new(std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void *operator new[](std::size_t size, std::align_val_t alignment) {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
// free releases memory from malloc and aligned_alloc alike, so every form of delete can share it.
void operator delete(void *memory) noexcept {
  std::free(memory);
}
void operator delete[](void *memory) noexcept {
  std::free(memory);
}
void operator delete(void *memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete[](void *memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void *memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void *memory, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete(void *memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}
void operator delete[](void *memory, std::size_t, std::align_val_t) noexcept {
  std::free(memory);
}

namespace {

TEST(NoAllocation, NoMoveOfAStrongestGameAllocates) {
  // The counter itself must see an allocation.
  counting = true;
  delete new int(1);
  counting = false;
  // The exchange also puts the count back to 0 for the game.
  ASSERT_EQ(allocations.exchange(0), 1);

  // Started while counting is off, so starting threads is not charged to a move.
  lookahead_workers::Start_Workers();
  MAX = 15;
  Set_JiBie = 100;
  tot = 135;
  Set_36 = 11;
  Start_Self_Play();
  End_Kind end{};
  int32_t deepest = 0;
  Self_Play_State state = Self_Play_State::Going_On;
  while (state == Self_Play_State::Going_On) {
    counting = true;
    state = Self_Play_Move(end);
    counting = false;
    ASSERT_EQ(allocations.load(), 0) << "move " << step;
    deepest = std::max(deepest, Active_Deeps);
  }
  // Without the deepest stage a count of zero would prove too little.
  EXPECT_EQ(deepest, 5) << "the game never ran every lookahead stage";
}

}  // namespace
