// The five static scoring passes, each a sweep of the playing area row by row; the fatal and
// pattern passes read trial stones from the trial tables, the plum pass tries them on the board.
#include "game/static_scores.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/engine_state.h"
#include "game/globals.h"
#include "game/on_board.h"
#include "game/own_state.h"
#include "game/score_word.h"
#include "game/trial_tables.h"

namespace {

// Adds (sign 1) or takes away (sign -1) the proximity of one stone: 512 to its eight
// neighbours, 32 to the ring of sixteen crossings two steps away; cells off the board are
// not scored.
void Add_Proximity(int32_t colour, int32_t Row, int32_t Line, int32_t sign) {
  auto &sum = Kept_State.proximity.sum[colour];
  for (int32_t dr = -2; dr <= 2; ++dr) {
    for (int32_t dl = -2; dl <= 2; ++dl) {
      if (dr == 0 && dl == 0) continue;
      if (!On_Board(Row + dr, Line + dl)) continue;
      const bool near = dr >= -1 && dr <= 1 && dl >= -1 && dl <= 1;
      sum[Row + dr][Line + dl] += sign * (near ? 2 * FFFF : 2 * GGGG);
    }
  }
}

bool Is_Stone(int32_t code) {
  return code == WHITE || code == BLACK;
}

void Update_Proximity() {
  Proximity_Sums &p = Kept_State.proximity;
  if (!p.built || p.lines != MAX) {
    p.built = true;
    p.lines = MAX;
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        p.sum[0][Row][Line] = p.sum[1][Row][Line] = 0;
        p.seen[Row][Line] = EMPTY;
      }
    }
  }
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    // Most rows have not changed since the last pass.
    if (std::memcmp(&QiZi[Row][1], &p.seen[Row][1],
                    sizeof(int32_t) * static_cast<std::size_t>(lines)) == 0)
      continue;
    for (int32_t Line = 1; Line <= lines; ++Line) {
      const int32_t code = QiZi[Row][Line];
      if (code == p.seen[Row][Line]) continue;
      if (Is_Stone(p.seen[Row][Line])) Add_Proximity(p.seen[Row][Line], Row, Line, -1);
      if (Is_Stone(code)) Add_Proximity(code, Row, Line, 1);
      p.seen[Row][Line] = code;
    }
  }
}

#ifdef WEILAN_SELF_CHECK
// The self-check of the sanitized build: the kept sums against a fresh count of the board.
void Check_Proximity() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      for (int32_t colour = 0; colour < 2; ++colour) {
        int32_t fresh = 0;
        for (int32_t dr = -2; dr <= 2; ++dr) {
          for (int32_t dl = -2; dl <= 2; ++dl) {
            if ((dr == 0 && dl == 0) || QiZi[Row + dr][Line + dl] != colour) continue;
            const bool near = dr >= -1 && dr <= 1 && dl >= -1 && dl <= 1;
            fresh += near ? 2 * FFFF : 2 * GGGG;
          }
        }
        if (Kept_State.proximity.sum[colour][Row][Line] == fresh) continue;
        std::fprintf(stderr,
                     "kept table differs from a fresh build: proximity of colour %d at (%d,%d) "
                     "on %d lines: kept %d, fresh %d\n",
                     static_cast<int>(colour), static_cast<int>(Row), static_cast<int>(Line),
                     static_cast<int>(MAX),
                     static_cast<int>(Kept_State.proximity.sum[colour][Row][Line]),
                     static_cast<int>(fresh));
        std::abort();
      }
    }
  }
}
#endif

// The score of one crossing's threats for the side that owns `table`, by the counts the
// detectors left for its trial stone.
void Add_Pattern_Score(int32_t Which, int32_t Find_All, Board_Grid &table, int32_t Row,
                       int32_t Line) {
  const bool own = Which == 1 - isfirst;
  const int32_t n = FindHuo3s % 100;
  const int32_t q = QiangZhi;
  int32_t &value = table[Row][Line];
  if (Find_All > 19 && Deeps > 30) value += 8 * BBBB;
  if (Find_All > 10 && Deeps > (own ? 50 : 55)) value += 8 * CCCC;
  if (Find_All % 10 > 1 && Deeps > 40) value += (own ? 2 : 14) * DDDD;
  if (Find_All == 1) {
    if (own) {
      if (ShiTong_Row != 0 || step < 25) {
        value += DDDD * (5 + n);
      } else {
        value += EEEE * (8 + n);
      }
    } else {
      // The defence keeps its EEEE part in every phase of the game.
      if (step < 25 && ShiTong_Row == 0) value += DDDD * (5 + n);
      value += EEEE * (8 + n);
    }
  }
  if (Find_All == 10) {
    if (own) {
      if (ShiTong_Row != 0 || step < 25) {
        value += DDDD * (4 + q);
      } else {
        value += EEEE * (6 + q);
      }
    } else {
      if (step < 25 && ShiTong_Row == 0) value += DDDD * (4 + q);
      value += EEEE * (6 + q);
    }
  }
}

// The plum blossom bonus of one diamond centred on (NRow, NLine), if all four of its
// orthogonal neighbours hold Which; 0 otherwise.
int32_t Diamond_Bonus(int32_t Which, int32_t NRow, int32_t NLine) {
  if (QiZi[NRow - 1][NLine] != Which || QiZi[NRow + 1][NLine] != Which ||
      QiZi[NRow][NLine - 1] != Which || QiZi[NRow][NLine + 1] != Which) {
    return 0;
  }
  // The knight's-move cells are the two ends of each side of the diamond.
  static constexpr int32_t knight[8][2] = {{-2, -1}, {-2, 1}, {2, -1}, {2, 1},
                                           {-1, -2}, {1, -2}, {-1, 2}, {1, 2}};
  int32_t MeiHua_Power = 0;
  for (const auto &offset : knight) {
    const int32_t code = QiZi[NRow + offset[0]][NLine + offset[1]];
    if (code == EMPTY || code == Which) ++MeiHua_Power;
  }
  MeiHua_Power -= 1;
  if (ShiTong_Row != 0) MeiHua_Power /= 2;
  return DDDD * (4 + Active_Deeps * Double_Three_Digit() + MeiHua_Power) * (MeiHua_Power / 4) / 2 +
         DDDD * (MeiHua_Power / 3);
}

}  // namespace

const Score_Passes *Replaced_Passes = nullptr;

// The sweeps read the board size once: a store into a table could otherwise be the size
// itself for all the compiler knows, which keeps it from vectorising the loop.
void c_initFen_AND_CerterFen() {
  if (Replaced_Passes != nullptr) return Replaced_Passes->initFen_AND_CerterFen();
  Kept_State.fives_scored = false;
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    auto &J = QiZiFen_J[Row];
    auto &F = QiZiFen_F[Row];
    const auto &centre = QiZiFen_CNT[Row];
    for (int32_t Line = 1; Line <= lines; ++Line) {
      J[Line] = centre[Line];
      F[Line] = centre[Line];
    }
  }
}

void c_LaJiFen() {
  if (Replaced_Passes != nullptr) return Replaced_Passes->LaJiFen();
  Update_Proximity();
#ifdef WEILAN_SELF_CHECK
  Check_Proximity();
#endif
  const auto &own = Kept_State.proximity.sum[1 - isfirst];
  const auto &opposing = Kept_State.proximity.sum[isfirst];
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    auto &J = QiZiFen_J[Row];
    auto &F = QiZiFen_F[Row];
    for (int32_t Line = 1; Line <= lines; ++Line) {
      J[Line] += own[Row][Line];
      F[Line] += opposing[Row][Line];
    }
  }
}

bool Five_Scored() {
  // The other passes say nothing of their fives: the totals are then always looked at.
  return Kept_State.fives_scored || Replaced_Passes != nullptr;
}

void c_ZhiMing_Fen(int32_t Which) {
  if (Replaced_Passes != nullptr) return Replaced_Passes->ZhiMing_Fen(Which);
  const bool own = Which == 1 - isfirst;
  Board_Grid &table = own ? QiZiFen_J : QiZiFen_F;
  // Winning ranks before blocking: the own five outweighs the opponent's.
  const int32_t fatal = own ? 3 * AAAA : 2 * AAAA;
  trial_tables::Prepare(Which);
  // Every crossing the pass tries leaves its Find_Six, so the last one tried leaves it in the
  // end; found before any value changes.
  int32_t last_row = 0, last_line = 0;
  for (int32_t Row = MAX; Row >= 1 && last_row == 0; --Row) {
    for (int32_t Line = MAX; Line >= 1; --Line) {
      if (QiZi[Row][Line] == EMPTY && table[Row][Line] > 2 * FFFF) {
        last_row = Row;
        last_line = Line;
        break;
      }
    }
  }
  if (last_row == 0) return;
  // Elsewhere than on a five point a trial stone makes neither five nor six.
  for (const auto [Row, Line] : trial_tables::Five_Points()) {
    if (table[Row][Line] <= 2 * FFFF) continue;
    if (trial_tables::Five(Row, Line)) {
      table[Row][Line] += fatal;
      Kept_State.fives_scored = true;
    }
    if (Find_Six && Rule_Overline()) QiZiFen_F[Row][Line] = 1;
  }
  // Trying the last crossing again leaves its Find_Six and changes nothing else.
  trial_tables::Five(last_row, last_line);
}

void c_Pre_One_Fen(int32_t Which) {
  if (Replaced_Passes != nullptr) return Replaced_Passes->Pre_One_Fen(Which);
  Board_Grid &table = Which == 1 - isfirst ? QiZiFen_J : QiZiFen_F;
  // The counters of each trial stone, read from the runs and windows of this board.
  trial_tables::Prepare(Which);
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    for (int32_t Line = 1; Line <= lines; ++Line) {
      if (QiZi[Row][Line] != EMPTY || QiZiFen_J[Row][Line] + QiZiFen_F[Row][Line] <= 2 * GGGG) {
        continue;
      }
      trial_tables::Detect(Row, Line);
      // No three and no four: nothing to score.
      if ((FindHuo3s | FindTiao3s | FindChong4s) == 0) continue;

      int32_t Find_All = 10 * (FindChong4s % 100) + FindHuo3s % 100 + FindTiao3s % 100;
      // A forbidden black double three is worth nothing, whatever else it makes.
      if (Double_Three_Rule_On() && Which == 1 && Find_All % 10 > 1) Find_All = 0;
      // A four and a three on one line are one threat, not a four plus three.
      if (Find_All == 11 &&
          (FindChong4s / 100 == FindTiao3s / 100 || FindChong4s / 100 == FindHuo3s / 100)) {
        Find_All = 1;
      }
      Add_Pattern_Score(Which, Find_All, table, Row, Line);
    }
  }
}

void c_Xiao_Meihua(int32_t Which) {
  if (Replaced_Passes != nullptr) return Replaced_Passes->Xiao_Meihua(Which);
  Board_Grid &table = Which == isfirst ? QiZiFen_F : QiZiFen_J;
  for (int32_t Row = 3; Row <= MAX - 2; ++Row) {
    for (int32_t Line = 3; Line <= MAX - 2; ++Line) {
      if (QiZi[Row][Line] != EMPTY || table[Row][Line] <= 4 * FFFF) continue;
      QiZi[Row][Line] = Which;
      int32_t bonus = 0;
      bonus += Diamond_Bonus(Which, Row - 1, Line);
      bonus += Diamond_Bonus(Which, Row + 1, Line);
      bonus += Diamond_Bonus(Which, Row, Line - 1);
      bonus += Diamond_Bonus(Which, Row, Line + 1);
      QiZi[Row][Line] = EMPTY;
      table[Row][Line] += bonus;
    }
  }
}
