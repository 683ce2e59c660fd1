// Dividing the manager's time among the moves, and the levels' costs as they were measured.
#include "brain/move_clock.h"

#include <algorithm>
#include <vector>

namespace {

using std::chrono::milliseconds;

// The levels a move steps down through, each dropping a lookahead stage of the level above:
// 100 the 7-move stage, 90 the 5-move stage, 80 the 3-move stage, 70 and 60 ever fewer
// forcing pairs.
const int32_t LOWER_LEVELS[] = {90, 80, 70, 60};

// Part of every limit is kept back for the way of the request and the answer between the
// manager and the brain. On a busy machine a process that wakes may wait for a processor for
// many milliseconds whatever the limit, so a short limit keeps back up to half of itself, a
// long one a twentieth and 25 ms, a tenth of a second at most.
Brain_Duration Margin(int64_t limit_ms) {
  return milliseconds(std::min<int64_t>({limit_ms / 2, 25 + limit_ms / 20, 100}));
}

// The own moves the rest of the match is planned for: about a third of the empty crossings,
// as games end well before the board is full, and never fewer than ten.
int64_t Planned_Moves(int32_t free) {
  return std::clamp<int64_t>(free / 3, 10, 60);
}

// A measured cost is taken half as long again: the next move of a game tends to cost more.
Brain_Duration Expected(Brain_Duration measured) {
  return measured + measured / 2;
}

// A level not yet measured is taken as costing four times the level below it.
constexpr int32_t STEP_FACTOR = 4;

}  // namespace

std::optional<Brain_Time> Move_Clock::Deadline(Brain_Time arrived, int32_t free) const {
  std::optional<int64_t> limit;
  if (turn_ms_ >= 0) limit = turn_ms_;
  if (match_ms_ != 0 && left_ms_ >= 0) {
    const int64_t share = left_ms_ / Planned_Moves(free);
    limit = limit ? std::min(*limit, share) : share;
  }
  if (!limit) return std::nullopt;
  const Brain_Duration usable = milliseconds(*limit) - Margin(*limit);
  return arrived + std::max(usable, Brain_Duration::zero());
}

int32_t Move_Clock::Level_For(int32_t top, Brain_Time now, Brain_Time deadline) const {
  std::vector<int32_t> levels{top};
  for (const int32_t level : LOWER_LEVELS) {
    if (level < top) levels.push_back(level);
  }
  const Brain_Duration available = deadline - now;
  if (available <= Brain_Duration::zero()) return INSTANT_LEVEL;
  for (std::size_t k = 0; k < levels.size(); ++k) {
    const auto known = cost_.find(levels[k]);
    if (known != cost_.end()) {
      if (Expected(known->second) <= available) return levels[k];
      continue;
    }
    // Unmeasured: judged by the nearest measured level below, else tried.
    Brain_Duration guess = Brain_Duration::zero();
    for (std::size_t j = k + 1; j < levels.size(); ++j) {
      const auto below = cost_.find(levels[j]);
      if (below == cost_.end()) continue;
      guess = Expected(below->second);
      for (std::size_t step = k; step < j; ++step) guess *= STEP_FACTOR;
      break;
    }
    if (guess <= available) return levels[k];
  }
  return INSTANT_LEVEL;
}

void Move_Clock::Record(int32_t level, Brain_Duration took, bool finished) {
  auto [place, fresh] = cost_.try_emplace(level, took);
  if (fresh && finished) return;
  // A finished move replaces a slowly fading longest cost; one that ran out of time counts
  // double, so the level is not tried again until the game starts anew.
  place->second = finished ? std::max(took, place->second * 3 / 4)
                           : std::max(fresh ? Brain_Duration::zero() : place->second, took * 2);
}
