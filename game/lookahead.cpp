// Lookahead scores: the saved copies, the simulated moves and the six lines of play.
#include "game/lookahead.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#include "game/globals.h"
#include "game/lookahead_workers.h"
#include "game/move_choice.h"
#include "game/own_state.h"
#include "game/score_word.h"
#include "game/static_scores.h"

namespace {

enum class Evaluation { Full, Attack_Only };

// The copies read the size once, so that the stores cannot change it for the compiler.
void Save_Position() {
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    for (int32_t Line = 1; Line <= lines; ++Line) {
      QiZiFen_Jbak[Row][Line] = QiZiFen_J[Row][Line];
      QiZiFen_Fbak[Row][Line] = QiZiFen_F[Row][Line];
      QiZi_bak[Row][Line] = QiZi[Row][Line];
    }
  }
}

void Restore_Board() {
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    for (int32_t Line = 1; Line <= lines; ++Line) QiZi[Row][Line] = QiZi_bak[Row][Line];
  }
}

void Restore_Tables() {
  const int32_t lines = MAX;
  for (int32_t Row = 1; Row <= lines; ++Row) {
    for (int32_t Line = 1; Line <= lines; ++Line) {
      QiZiFen_J[Row][Line] = QiZiFen_Jbak[Row][Line];
      QiZiFen_F[Row][Line] = QiZiFen_Fbak[Row][Line];
    }
  }
}

bool Best_Is_Null() {
  return BigP1_Row == 0 && BigP1_Line == 0;
}

// The value of a table at the best crossing; the null crossing reads 0.
int32_t J_At_Best() {
  return Best_Is_Null() ? 0 : QiZiFen_J[BigP1_Row][BigP1_Line];
}
int32_t F_At_Best() {
  return Best_Is_Null() ? 0 : QiZiFen_F[BigP1_Row][BigP1_Line];
}

// A fresh evaluation for the side 1 - isfirst to move: fives first, and the one-move
// patterns only while no crossing's total reaches a double four.
void Evaluate(Evaluation kind) {
  c_initFen_AND_CerterFen();
  c_LaJiFen();
  c_ZhiMing_Fen(1 - isfirst);
  c_ZhiMing_Fen(isfirst);
  // Without a five no total reaches a double four, and the pattern passes read neither the
  // totals nor the best crossing, which are made afresh after them.
  if (Five_Scored()) {
    c_ZongFen_And_FindTheBiggest();
    if (QiZi_ZongFen[BigP1_Row][BigP1_Line] >= BBBB) return;
  }
  c_Pre_One_Fen(1 - isfirst);
  if (kind == Evaluation::Full) c_Pre_One_Fen(isfirst);
  c_ZongFen_And_FindTheBiggest();
}

// The own side (1 - isfirst as at the procedure's entry) moves on its best crossing; false
// when the evaluation finds nowhere to go. The opponent moves the same way from its side.
bool Own_Move(Evaluation kind) {
  Evaluate(kind);
  if (Best_Is_Null()) return false;
  QiZi[BigP1_Row][BigP1_Line] = 1 - isfirst;
  return true;
}

bool Opponent_Move(Evaluation kind) {
  isfirst = 1 - isfirst;
  Evaluate(kind);
  isfirst = 1 - isfirst;
  if (Best_Is_Null()) return false;
  QiZi[BigP1_Row][BigP1_Line] = isfirst;
  return true;
}

// The candidates of one lookahead loop, in scan order, each with its saved values as its line
// of play left them; the line of play itself, run for each on whichever thread takes it.
template <typename Line_Of_Play>
struct Candidates {
  struct Candidate {
    int32_t Row, Line;
    int32_t J, F;
  };
  Line_Of_Play &play;
  int32_t count = 0;
  Candidate list[MAX_MOVES];

  // A line of play changes the saved values of its own crossing only, and starts from the
  // saved board, where it leaves the board again: lines from different candidates are
  // independent, and the order in which they run changes nothing.
  static void Play_One(int32_t item, void *context) {
    Candidates &candidates = *static_cast<Candidates *>(context);
    Candidate &c = candidates.list[item];
    candidates.play(c.Row, c.Line);
    Restore_Board();
    c.J = QiZiFen_Jbak[c.Row][c.Line];
    c.F = QiZiFen_Fbak[c.Row][c.Line];
  }

  // The saved values as every line of play left its own, and the tables as they were saved.
  void Merge() {
    for (int32_t item = 0; item < count; ++item) {
      const Candidate &c = list[item];
      QiZiFen_Jbak[c.Row][c.Line] = c.J;
      QiZiFen_Fbak[c.Row][c.Line] = c.F;
    }
    Restore_Tables();
  }

  void Play_All() {
    lookahead_workers::Play_All(count, Play_One, this);
    Merge();
  }
};

#ifdef WEILAN_SELF_CHECK
// The self-check of the sanitized build: the loop played again on this thread alone, in scan
// order, from the same state, must leave the same state to the last member.
template <typename Line_Of_Play>
void Check_Against_One_Thread(const Game_State &before, Candidates<Line_Of_Play> &candidates) {
  static thread_local Game_State shared_out;
  shared_out = Program_State;
  Program_State = before;
  for (int32_t item = 0; item < candidates.count; ++item)
    Candidates<Line_Of_Play>::Play_One(item, &candidates);
  candidates.Merge();
  if (Program_State == shared_out) return;
  const auto *one = reinterpret_cast<const unsigned char *>(&Program_State);
  const auto *shared = reinterpret_cast<const unsigned char *>(&shared_out);
  std::size_t offset = 0;
  while (offset < sizeof(Game_State) && one[offset] == shared[offset]) ++offset;
  std::fprintf(stderr,
               "the lookahead's workers left another game state than one thread would: %d "
               "candidates, first difference at byte %zu of %zu\n",
               static_cast<int>(candidates.count), offset, sizeof(Game_State));
  std::abort();
}
#endif

// Candidates in scan order: empty on the board and accepted by the test on the saved values.
template <typename Test, typename Line_Of_Play>
void For_Each_Candidate(Test is_candidate, Line_Of_Play play) {
  Save_Position();
  Candidates<Line_Of_Play> candidates{play, 0, {}};
  for (int32_t XRow = 1; XRow <= MAX; ++XRow) {
    for (int32_t YLine = 1; YLine <= MAX; ++YLine) {
      if (QiZi[XRow][YLine] == EMPTY && is_candidate(XRow, YLine))
        candidates.list[candidates.count++] = {XRow, YLine, 0, 0};
    }
  }
#ifdef WEILAN_SELF_CHECK
  static thread_local Game_State before;
  before = Program_State;
#endif
  candidates.Play_All();
#ifdef WEILAN_SELF_CHECK
  Check_Against_One_Thread(before, candidates);
#endif
}

// The bonuses of the fixed-depth lines for 3, 5 and 7 moves ahead, by the own side's best
// threat V at the end of the line.
int32_t Fixed_Depth_Bonus(int32_t pairs, int32_t V) {
  const int32_t units = 8 >> pairs;  // 4, 2, 1 units of the field
  if (V > 8 * BBBB) return units * BBBB;
  if (V > 8 * CCCC) return units * CCCC;
  if (V > 8 * DDDD) return units * DDDD;
  if (V > 8 * EEEE) return units * EEEE;
  if (V > 4 * EEEE) return units * EEEE / 2;
  return 0;
}

template <typename Test>
void Fixed_Depth(int32_t pairs, int32_t WhoIsIt, Test is_candidate) {
  For_Each_Candidate(is_candidate, [&](int32_t XRow, int32_t YLine) {
    QiZi[XRow][YLine] = 1 - isfirst;
    if (!Opponent_Move(Evaluation::Full)) return;
    for (int32_t pair = 2; pair <= pairs; ++pair) {
      if (!Own_Move(Evaluation::Full) || !Opponent_Move(Evaluation::Full)) return;
    }
    // The opponent's most dangerous value against the own side's best threat.
    c_initFen_AND_CerterFen();
    c_LaJiFen();
    c_Pre_One_Fen(isfirst);
    c_ZhiMing_Fen(isfirst);
    c_ZongFen_And_FindTheBiggest();
    const int32_t F_Fenbak = F_At_Best();
    c_initFen_AND_CerterFen();
    c_LaJiFen();
    c_Pre_One_Fen(1 - isfirst);
    c_ZhiMing_Fen(1 - isfirst);
    c_ZongFen_And_FindTheBiggest();
    const int32_t V = F_Fenbak > J_At_Best() ? 0 : J_At_Best();
    Play_Grid &target = WhoIsIt == 1 ? QiZiFen_Jbak : QiZiFen_Fbak;
    target[XRow][YLine] += Fixed_Depth_Bonus(pairs, V);
  });
}

// One forcing line from a candidate. The opponent's reply to the candidate is evaluated
// like all its later moves; a pair is played only while neither side has made five.
template <typename Win, typename Loss>
void Forcing_Line(int32_t XRow, int32_t YLine, int32_t Acount, Evaluation own, Evaluation opponent,
                  Win win_bonus, Loss loss_penalty) {
  QiZi[XRow][YLine] = 1 - isfirst;
  if (!Opponent_Move(opponent)) return;
  int32_t YangLe = 0;
  for (int32_t Loop = 1; Loop <= Acount; ++Loop) {
    // The tables still hold the evaluation that chose the opponent's last move.
    if (J_At_Best() >= AAAA || YangLe == 1) {
      if (YangLe == 0) loss_penalty(Loop);
      continue;
    }
    if (!Own_Move(own)) return;
    if (J_At_Best() >= AAAA) {
      win_bonus(Loop);
      YangLe = 1;
    } else if (!Opponent_Move(opponent)) {
      return;
    }
  }
}

}  // namespace

int32_t Forcing_Pairs(int32_t divisor) {
  return std::min(std::abs(tot + Deeps - 90) / divisor, MAX_FORCING_PAIRS);
}

void c_Pre_One_One_Fen(int32_t WhoIsIt) {
  Fixed_Depth(1, WhoIsIt, [](int32_t Row, int32_t Line) {
    return QiZiFen_Jbak[Row][Line] > 4 * GGGG || QiZiFen_Fbak[Row][Line] > 4 * GGGG;
  });
}

void c_Pre_Two_Two_Fen(int32_t WhoIsIt) {
  Fixed_Depth(2, WhoIsIt, [](int32_t Row, int32_t Line) {
    return QiZiFen_Jbak[Row][Line] + QiZiFen_Fbak[Row][Line] > EEEE;
  });
}

void c_Pre_Three_Three_Fen(int32_t WhoIsIt) {
  Fixed_Depth(3, WhoIsIt, [](int32_t Row, int32_t Line) {
    return QiZiFen_Jbak[Row][Line] + QiZiFen_Fbak[Row][Line] > 4 * EEEE;
  });
}

void c_Pre_NJ_NJ_Fen() {
  const int32_t Acount = Forcing_Pairs(12);
  const int32_t Rand_J = BBBB;
  For_Each_Candidate(
      [&](int32_t Row, int32_t Line) { return QiZiFen_Jbak[Row][Line] > Rand_J; },
      [&](int32_t XRow, int32_t YLine) {
        Forcing_Line(
            XRow, YLine, Acount, Evaluation::Attack_Only, Evaluation::Attack_Only, [](int32_t) {},
            [&](int32_t Loop) {
              QiZiFen_Jbak[XRow][YLine] = QiZiFen_Jbak[XRow][YLine] / (64 - 4 * Loop) / 64;
              QiZiFen_Fbak[XRow][YLine] = QiZiFen_Fbak[XRow][YLine] / (64 - 4 * Loop) / 64;
            });
      });
}

void c_Pre_NJ_NJF_Fen() {
  const int32_t Acount = Forcing_Pairs(12);
  const int32_t Rand_J = 6 * EEEE;
  For_Each_Candidate([&](int32_t Row, int32_t Line) { return QiZiFen_Jbak[Row][Line] > Rand_J; },
                     [&](int32_t XRow, int32_t YLine) {
                       Forcing_Line(
                           XRow, YLine, Acount, Evaluation::Attack_Only, Evaluation::Full,
                           [&](int32_t Loop) { QiZiFen_Jbak[XRow][YLine] += BBBB * (16 - Loop); },
                           [](int32_t) {});
                     });
}

void c_Pre_NJF_NJ_Fen() {
  const int32_t Acount = Forcing_Pairs(8);
  const int32_t Rand_J = 4 * EEEE;
  const int32_t R = tot > 90 ? 4 : (92 - tot) * (92 - tot);
  const int32_t Rand_F = std::min((102 - Set_JiBie) * (102 - Set_JiBie), R) * EEEE;
  For_Each_Candidate(
      [&](int32_t Row, int32_t Line) {
        return QiZiFen_Jbak[Row][Line] > Rand_J || QiZiFen_Fbak[Row][Line] > Rand_F;
      },
      [&](int32_t XRow, int32_t YLine) {
        Forcing_Line(
            XRow, YLine, Acount, Evaluation::Full, Evaluation::Attack_Only, [](int32_t) {},
            [&](int32_t Loop) {
              const int32_t A = Acount, L = Loop;
              int32_t &J = QiZiFen_Jbak[XRow][YLine];
              int32_t &F = QiZiFen_Fbak[XRow][YLine];
              J = J / (3 * A) * (A + L);
              F = F / (3 * A) * (A + L);
              if (F > 8 * CCCC) F = 8 * CCCC / (3 * A) * (A + L);
              if (J > 8 * CCCC) J = 8 * CCCC / (3 * A) * (A + L);
            });
      });
}
