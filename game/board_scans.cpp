// Whole-board scans: forbidden-point markers, dead points, the drawn-board test and the
// isolated-move test. The markers and dead codes are written straight into QiZi.
#include "game/board_scans.h"

#include "game/directions.h"
#include "game/engine_state.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/own_state.h"
#include "game/score_word.h"

namespace {

// The filter of the scans adds the two tables in 64 bits: late in a turn both can hold a
// five's score, and the sum must not wrap round to a negative value.
int64_t Score_Sum(int32_t Row, int32_t Line) {
  return int64_t{QiZiFen_J[Row][Line]} + int64_t{QiZiFen_F[Row][Line]};
}

bool Is_Stone(int32_t code) {
  return code == WHITE || code == BLACK;
}

// One line of crossings for the drawn-board test; clears Find_HeQi when five crossings in a
// row hold no stone of `blocker`.
void Scan_Line(int32_t Row, int32_t Line, int32_t dr, int32_t dl, int32_t count, int32_t blocker) {
  int32_t run = 0;
  for (int32_t k = 0; k < count; ++k) {
    if (QiZi[Row + k * dr][Line + k * dl] == blocker) {
      run = 0;
    } else if (++run > 4) {
      Find_HeQi = false;
    }
  }
}

}  // namespace

void Find_and_SET_2Hou3() {
  // The scan tests every crossing against the board as it was before the scan.
  Play_Grid &marked_board = Kept_State.marked_board;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) marked_board[Row][Line] = QiZi[Row][Line];
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] != EMPTY || Score_Sum(Row, Line) <= 2 * GGGG) continue;
      QiZi[Row][Line] = BLACK;
      Find_Huo3s(Row, Line, BLACK);
      Find_2_0_1s(Row, Line, BLACK);
      QiZi[Row][Line] = EMPTY;
      if ((FindHuo3s + FindTiao3s) % 100 > 1) {
        marked_board[Row][Line] = isfirst == BLACK ? MARK_DOUBLE_THREE : MARK_DOUBLE_THREE_OTHER;
      }
    }
  }
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) QiZi[Row][Line] = marked_board[Row][Line];
  }
}

void Find_and_SET_LiuIU() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int32_t code = QiZi[Row][Line];
      if (code <= 3 || Score_Sum(Row, Line) <= 2 * FFFF) continue;
      QiZi[Row][Line] = isfirst;
      Find_Five(Row, Line, isfirst);
      if (Find_Six) {
        QiZi[Row][Line] = MARK_SIX;
        continue;
      }
      QiZi[Row][Line] = 1 - isfirst;
      Find_Five(Row, Line, 1 - isfirst);
      QiZi[Row][Line] = Find_Six ? MARK_SIX_OTHER : code;
    }
  }
}

void Find_SiQi() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] != EMPTY || Score_Sum(Row, Line) <= 2 * FFFF) continue;
      bool room_for_first = false;
      bool room_for_other = false;
      for (const Direction &d : Directions) {
        // Free of isfirst's stones: room for the other side, and the other way round.
        int32_t free_of_first = 0;
        int32_t free_of_other = 0;
        for (int32_t k = -4; k <= 4; ++k) {
          const int32_t code = QiZi[Row + k * d.dr][Line + k * d.dl];
          if (code == isfirst || code == MARGIN) {
            free_of_first = 0;
          } else if (++free_of_first > 4) {
            room_for_other = true;
          }
          if (code == 1 - isfirst || code == MARGIN) {
            free_of_other = 0;
          } else if (++free_of_other > 4) {
            room_for_first = true;
          }
        }
      }
      if (!room_for_first && !room_for_other) QiZi[Row][Line] = DEAD;
    }
  }
}

void Find_Both_HeQi(int32_t which) {
  const int32_t blocker = 1 - which;
  if (Find_HeQi) {
    for (int32_t Row = 1; Row <= MAX; ++Row) Scan_Line(Row, 1, 0, 1, MAX, blocker);
  }
  if (Find_HeQi) {
    for (int32_t Line = 1; Line <= MAX; ++Line) Scan_Line(1, Line, 1, 0, MAX, blocker);
  }
  if (Find_HeQi) {
    for (int32_t n = 5; n <= MAX; ++n) Scan_Line(1, n, 1, -1, n, blocker);
  }
  if (Find_HeQi) {
    for (int32_t n = 5; n <= MAX - 1; ++n) Scan_Line(MAX - n + 1, MAX, 1, -1, n, blocker);
  }
  if (Find_HeQi) {
    for (int32_t n = 5; n <= MAX; ++n) Scan_Line(MAX - n + 1, 1, 1, 1, n, blocker);
  }
  if (Find_HeQi) {
    for (int32_t n = 5; n <= MAX - 1; ++n) Scan_Line(1, MAX - n + 1, 1, 1, n, blocker);
  }
}

bool Find_ShiTong_Dian(int32_t Row, int32_t Line) {
  for (int32_t r = Row - 3; r <= Row + 3; ++r) {
    for (int32_t l = Line - 3; l <= Line + 3; ++l) {
      if ((r != Row || l != Line) && Is_Stone(QiZi[r][l])) return false;
    }
  }
  return true;
}
