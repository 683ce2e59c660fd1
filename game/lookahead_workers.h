// The lookahead's lines of play shared out among the machine's cores: each thread plays on its
// own copy of the game state and keeps its own tables, and the caller merges what they return.
#pragma once

#include <cstdint>

namespace lookahead_workers {

// One line of play, item `item` of a batch: it starts from the game state the batch began with
// (on the thread it runs on, the board as that state had it) and must leave the board so again.
// What it finds goes back through `context`, into a place of its own item's.
using Line_Of_Play = void (*)(int32_t item, void *context);

// Plays items 0 .. count - 1 once each, on the calling thread and the workers, and returns when
// every one has ended. The calling thread's game state is then the one the thread that played
// the last item left: what a single thread playing every item in turn would have left, apart
// from the places the items return their findings through, which the caller fills.
// One thread plays them all, in order, where the machine has one core, in a process forked from
// the one that started the workers, and while the tests' passes stand in for the engine's.
void Play_All(int32_t count, Line_Of_Play play, void *context);

// Starts the threads that play beside the calling one, if they are not yet running, and returns
// their number; they are kept for the program's life. The first batch starts them otherwise, so
// the program starts them first, and its moves allocate nothing.
int32_t Start_Workers();

}  // namespace lookahead_workers
