// The centre-score table and the board half of a new game.
#include "game/new_board.h"

#include <cmath>

#include "game/globals.h"
#include "game/own_state.h"

namespace {

// Rounds to the nearest integer with halves going to the even neighbour.
int32_t Round_Even(double value) {
  return static_cast<int32_t>(std::nearbyint(value));
}

}  // namespace

void Build_Centre_Scores(bool set_empty) {
  const int32_t MaxFen = Round_Even(std::sqrt(2.0 * MAX * MAX)) + 1;
  const int32_t CenterP = MAX / 2 + 1;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      // Twice the offsets from the board's true centre (MAX + 1) / 2: on an odd board that is
      // 2 (CenterP - Row), so the sum is 4 d of the centre crossing; on an even board the
      // centre lies between four crossings and the table stays symmetric about it.
      const int32_t dx = MAX + 1 - 2 * Row, dy = MAX + 1 - 2 * Line;
      QiZiFen_CNT[Row][Line] = MaxFen - Round_Even(std::sqrt(double(dx * dx + dy * dy)));
      if (set_empty) QiZi[Row][Line] = EMPTY;
    }
  }
  // The centre's right and lower neighbours are lowered to the up-left diagonal's value, so
  // the first replies lean towards the upper left. An even board has no centre crossing: its
  // four middle crossings are equally near the centre and keep their equal values.
  if (MAX % 2 == 0) return;
  QiZiFen_CNT[CenterP + 1][CenterP] = QiZiFen_CNT[CenterP - 1][CenterP - 1];
  QiZiFen_CNT[CenterP][CenterP + 1] = QiZiFen_CNT[CenterP - 1][CenterP - 1];
}

void Reset_Board() {
  for (int32_t Row = -4; Row <= MAX + 5; ++Row) {
    for (int32_t Line = -4; Line <= MAX + 5; ++Line) QiZi[Row][Line] = MARGIN;
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) QiZi[Row][Line] = EMPTY;
  }
  for (int32_t k = 1; k <= MAX_MOVES; ++k) QiZi_Step[k] = 0;
}
