// Move choice: totals, the best crossing, the five best and the weighted random pick.
#include "game/move_choice.h"

#include <cstdint>

#include "game/globals.h"
#include "game/on_board.h"
#include "game/own_state.h"
#include "game/random.h"
#include "game/score_word.h"

namespace {

// The five slots of this thread's state, so the ranking can shift them.
int32_t &Row_Of(const Best_Slot &slot) {
  return Program_State.*slot.Row;
}
int32_t &Line_Of(const Best_Slot &slot) {
  return Program_State.*slot.Line;
}

int64_t Slot_Total(int k) {
  return QiZi_ZongFen[Row_Of(Best_Slots[k])][Line_Of(Best_Slots[k])];
}

void Copy_Slot(int to, int from) {
  Row_Of(Best_Slots[to]) = Row_Of(Best_Slots[from]);
  Line_Of(Best_Slots[to]) = Line_Of(Best_Slots[from]);
}

// Edge damping: ring 1 is the outermost line of crossings, ring 2 the one inside it.
int32_t Ring_Of(int32_t Row, int32_t Line) {
  if (Row == 1 || Row == MAX || Line == 1 || Line == MAX) return 1;
  if (Row == 2 || Row == MAX - 1 || Line == 2 || Line == MAX - 1) return 2;
  return 0;
}

int32_t Empty_Neighbours(int32_t Row, int32_t Line) {
  int32_t count = 0;
  for (int32_t dr = -1; dr <= 1; ++dr) {
    for (int32_t dl = -1; dl <= 1; ++dl) {
      if ((dr != 0 || dl != 0) && QiZi[Row + dr][Line + dl] == EMPTY) ++count;
    }
  }
  return count;
}

// A warning marker draws the choice towards its neighbourhood and, where the stone would be
// forbidden for the computer or blocking it is not worth it, away from the marked crossing.
void Apply_Marker(Total_Grid &total, int32_t Row, int32_t Line) {
  for (int32_t dr = -2; dr <= 2; ++dr) {
    for (int32_t dl = -2; dl <= 2; ++dl) {
      const int32_t r = Row + dr, l = Line + dl;
      if ((dr == 0 && dl == 0) || !On_Board(r, l)) continue;
      if (dr >= -1 && dr <= 1 && dl >= -1 && dl <= 1) {
        total[r][l] *= 2;
      } else {
        total[r][l] = total[r][l] / 2 * 3;
      }
    }
  }
  const int32_t code = QiZi[Row][Line];
  if (code > 30 || (code < 30 && total[Row][Line] < CCCC)) total[Row][Line] = 0;
}

}  // namespace

void c_ZongFen_And_FindTheBiggest() {
  // One sweep: each total, and the first empty crossing with the largest positive total,
  // chosen without branches. Each crossing's key is its total with the crossing below it,
  // earlier crossings higher, so that the largest key is the first largest total; the keys
  // of totals of 0 or less stay below where the search starts, the null crossing.
  QiZi_ZongFen[0][0] = 0;
  constexpr int64_t places = 1024;
  int64_t best = places - 1;
  // The size read once: a store of a total could otherwise be the size for the compiler.
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    const auto &J = QiZiFen_J[Row];
    const auto &F = QiZiFen_F[Row];
    const auto &board = QiZi[Row];
    auto &total = QiZi_ZongFen[Row];
    for (int32_t Line = 1; Line <= lines; ++Line) {
      const int64_t t = int64_t{J[Line]} + F[Line] / 2;
      total[Line] = t;
      const int64_t key = t * places + (places - 1 - (Row * 32 + Line));
      best = (board[Line] == EMPTY) & (key > best) ? key : best;
    }
  }
  const auto crossing = static_cast<int32_t>(best < places ? 0 : places - 1 - best % places);
  BigP1_Row = crossing / 32;
  BigP1_Line = crossing % 32;
}

void c_ZongFen_And_Adjust_It() {
  Total_Grid &total = QiZi_ZongFen;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int64_t J = QiZiFen_J[Row][Line], F = QiZiFen_F[Row][Line];
      // Attack first late in the game, with a strong own threat or beside an isolated stone;
      // in the opening attack and defence weigh alike.
      const bool attack_first = step > 40 || J > 8 * DDDD || ShiTong_Row != 0;
      int64_t t = attack_first ? J + F / 2 : (J + F) / 2;
      if (t < EEEE) {
        const int32_t ring = Ring_Of(Row, Line);
        if (ring == 1) t = t / 128 + 1;
        if (ring == 2) t = t / 64 + 1;
      }
      if (QiZi[Row][Line] == EMPTY && t < EEEE) {
        const int32_t open = Empty_Neighbours(Row, Line);
        if (open < 3) t = t / 16 + 1;
        if (open > 6 && step > 15) t *= 2;
      }
      total[Row][Line] = t;
    }
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] > 10) Apply_Marker(total, Row, Line);
    }
  }
  if (ShiTong_Row != 0) {
    for (int32_t Row = ShiTong_Row - 3; Row <= ShiTong_Row + 3; ++Row) {
      for (int32_t Line = ShiTong_Line - 3; Line <= ShiTong_Line + 3; ++Line) {
        if (On_Board(Row, Line) && total[Row][Line] < BBBB) total[Row][Line] = GGGG;
      }
    }
  }
}

void Find_Bigger() {
  QiZi_ZongFen[0][0] = 0;
  for (const Best_Slot &slot : Best_Slots) Row_Of(slot) = Line_Of(slot) = 0;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int64_t t = QiZi_ZongFen[Row][Line];
      if (QiZi[Row][Line] != EMPTY || t <= Slot_Total(4)) continue;
      int place = 4;
      while (place > 0 && t > Slot_Total(place - 1)) --place;
      for (int k = 4; k > place; --k) Copy_Slot(k, k - 1);
      Row_Of(Best_Slots[place]) = Row;
      Line_Of(Best_Slots[place]) = Line;
    }
  }
}

void Use_TheRdm() {
  const int32_t O_Row = BigP1_Row, O_Line = BigP1_Line;
  int32_t Select_Num = (Program_Random.Below(265) + ZG_Rdm) % 10;
  const int64_t T1 = Slot_Total(0);
  int chosen = 0;
  if (T1 < EEEE) {
    // Weak moves only: the five best with weights 3, 3, 2, 1, 1.
    static constexpr int by_digit[10] = {0, 0, 0, 1, 1, 1, 2, 2, 3, 4};
    chosen = by_digit[Select_Num];
  } else if (T1 < BBBB) {
    // Stronger moves: the best three with weights 5, 3, 2, where a slot clearly worse than
    // the one above it gives way to that one (by a quarter, or by a ninth near a big threat).
    int32_t factor = 8;
    if (T1 >= 3 * DDDD) {
      factor = 9;
      if (QiZiFen_J[O_Row][O_Line] < 5 * DDDD && QiZiFen_F[O_Row][O_Line] < 5 * DDDD) {
        Select_Num = 0;
      }
    }
    if (T1 * factor > Slot_Total(1) * 10) Copy_Slot(1, 0);
    if (Slot_Total(1) * factor > Slot_Total(2) * 10) Copy_Slot(2, 1);
    chosen = Select_Num <= 4 ? 0 : (Select_Num <= 7 ? 1 : 2);
  }
  Copy_Slot(0, chosen);
}
