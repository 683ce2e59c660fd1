// Random positions for the comparison with the reference, and the pass-by-pass check.
#include "tests/game/reference_compare.h"

#include <random>
#include <sstream>

#include "game/find.h"
#include "game/globals.h"
#include "game/new_board.h"
#include "game/static_scores.h"
#include "tests/game/reference_scores.h"

namespace reference {

namespace {

// Everything a pass or a detector may write.
struct Snapshot {
  Board_Grid board, J, F;
  int32_t huo3, tiao3, chong4;
  bool six;

  // The values stand in the order of the fields, which the braces fill by position.
  static Snapshot Take() {
    return {QiZi, QiZiFen_J, QiZiFen_F, FindHuo3s, FindTiao3s, FindChong4s, Find_Six};
  }
  // Gives the second evaluation the same input as the first. A new field must be added here and in
  // Take by hand.
  void Restore() const {
    QiZi = board;
    QiZiFen_J = J;
    QiZiFen_F = F;
    FindHuo3s = huo3;
    FindTiao3s = tiao3;
    FindChong4s = chong4;
    Find_Six = six;
  }
  // Compares every field, so a field added to the struct takes part without a change here.
  bool operator==(const Snapshot &) const = default;
};

std::string Where(const Snapshot &engine, const Snapshot &ref) {
  std::ostringstream text;
  // From -4 to 26 the scan covers the largest board with its margin, so a stray write outside the
  // playing lines is reported too.
  for (int32_t Row = -4; Row <= 26; ++Row) {
    for (int32_t Line = -4; Line <= 26; ++Line) {
      if (engine.board[Row][Line] != ref.board[Row][Line])
        text << " board (" << Row << "," << Line << ")";
      if (engine.J[Row][Line] != ref.J[Row][Line])
        text << " J (" << Row << "," << Line << ") " << engine.J[Row][Line] << " vs "
             << ref.J[Row][Line];
      if (engine.F[Row][Line] != ref.F[Row][Line])
        text << " F (" << Row << "," << Line << ") " << engine.F[Row][Line] << " vs "
             << ref.F[Row][Line];
      // A report that passes 200 characters ends here, without the detector results below.
      if (text.tellp() > 200) return text.str();
    }
  }
  text << " results " << engine.huo3 << "/" << ref.huo3 << " " << engine.tiao3 << "/" << ref.tiao3
       << " " << engine.chong4 << "/" << ref.chong4 << " " << engine.six << "/" << ref.six;
  return text.str();
}

void Random_Position(std::mt19937 &random) {
  std::uniform_int_distribution<int32_t> size_step(0, 7), percent(0, 99), side(0, 1);
  MAX = 7 + 2 * size_step(random);
  constexpr int32_t rules[] = {0, 1, 10, 11};
  Set_36 = rules[percent(random) % 4];
  // The board and the centre scores follow the size just drawn, so both come after MAX is set.
  Reset_Board();
  Build_Centre_Scores(false);
  // Game-like boards hold a share of stones near each other; dense ones hold every shape.
  const bool dense = percent(random) < 30;
  // Percentages of the crossings: 70 on a dense board, otherwise 5 to 54.
  const int32_t stones = dense ? 70 : 5 + percent(random) % 50;
  const int32_t others = percent(random) < 40 ? 4 : 0;
  constexpr int32_t marks[] = {DEAD, MARK_SIX, MARK_DOUBLE_THREE, MARK_DOUBLE_THREE_OTHER,
                               MARK_SIX_OTHER};
  const int32_t black_share = 30 + percent(random) % 40;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      const int32_t p = percent(random);
      // One draw decides the crossing. With others 4 and stones 30, 0 to 3 gives a marker, 4 to 33
      // a stone and the rest stays empty.
      if (p < others)
        QiZi[Row][Line] = marks[percent(random) % 5];
      else if (p < others + stones)
        QiZi[Row][Line] = percent(random) < black_share ? BLACK : WHITE;
    }
  }
  isfirst = side(random);
  // Drawn on its own, so step need not match the number of stones on the board.
  step = percent(random) % 60;
  Deeps = 20 + percent(random) % 81;
  Active_Deeps = 1 + percent(random) % 5;
  QiangZhi = side(random) == 1 ? 15 : 0;
  // Zero in both stands for no crossing; one position in four gets a real one.
  ShiTong_Row = ShiTong_Line = 0;
  if (percent(random) < 25) {
    ShiTong_Row = 1 + percent(random) % MAX;
    ShiTong_Line = 1 + percent(random) % MAX;
  }
  FindHuo3s = FindTiao3s = FindChong4s = 0;
  Find_Six = false;
}

// Extra values on some crossings, so that the passes' filters see every range.
void Stir_Tables(std::mt19937 &random) {
  std::uniform_int_distribution<int32_t> percent(0, 99);
  constexpr int32_t amounts[] = {16, 200, 600, 1100, 5000, 70000, 2000000};
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      // The two tables are drawn for separately, so a crossing may gain in one, in both or in
      // neither. The amounts are added to what the earlier passes left.
      if (percent(random) < 10) QiZiFen_J[Row][Line] += amounts[percent(random) % 7];
      if (percent(random) < 10) QiZiFen_F[Row][Line] += amounts[percent(random) % 7];
    }
  }
}

struct Pass {
  const char *name;
  // Both sides share one signature so that a single loop can run them; the passes without an
  // argument are wrapped in lambdas that ignore it.
  void (*engine)(int32_t);
  void (*ref)(int32_t);
  bool own;  // the argument: the own side 1 - isfirst, else isfirst
};

// The order matters: each pass works on the tables the one before it left, starting with the
// initial scores.
const Pass Passes[] = {
    {"c_initFen_AND_CerterFen", [](int32_t) { c_initFen_AND_CerterFen(); },
     [](int32_t) { reference::c_initFen_AND_CerterFen(); }, true},
    {"c_LaJiFen", [](int32_t) { c_LaJiFen(); }, [](int32_t) { reference::c_LaJiFen(); }, true},
    {"c_ZhiMing_Fen own", c_ZhiMing_Fen, reference::c_ZhiMing_Fen, true},
    {"c_ZhiMing_Fen opposing", c_ZhiMing_Fen, reference::c_ZhiMing_Fen, false},
    {"c_Pre_One_Fen own", c_Pre_One_Fen, reference::c_Pre_One_Fen, true},
    {"c_Pre_One_Fen opposing", c_Pre_One_Fen, reference::c_Pre_One_Fen, false},
    {"c_Xiao_Meihua own", c_Xiao_Meihua, reference::c_Xiao_Meihua, true},
    {"c_Xiao_Meihua opposing", c_Xiao_Meihua, reference::c_Xiao_Meihua, false},
};

// The detectors on stones of the board and on trial stones of empty crossings.
bool Compare_Detectors(std::mt19937 &random, std::string &difference) {
  std::uniform_int_distribution<int32_t> crossing(1, MAX);
  for (int32_t k = 0; k < 8; ++k) {
    const int32_t Row = crossing(random), Line = crossing(random);
    const int32_t code = QiZi[Row][Line];
    // A stone is tested in its own colour. Any other crossing gets a trial stone, whose colour
    // alternates with k.
    const int32_t which = code == BLACK || code == WHITE ? code : static_cast<int32_t>(k % 2);
    QiZi[Row][Line] = which;
    // Taken with the trial stone in place, so Restore brings back the same board for the reference
    // detectors.
    const Snapshot before = Snapshot::Take();
    Find_Five(Row, Line, which);
    Find_Huo3s(Row, Line, which);
    Find_2_0_1s(Row, Line, which);
    // An extra snapshot before Find_Chong4s, so that a difference in the earlier results still
    // shows if that call overwrites them.
    const Snapshot engine_three = Snapshot::Take();
    Find_Chong4s(Row, Line, which);
    const Snapshot engine = Snapshot::Take();
    before.Restore();
    reference::Find_Five(Row, Line, which);
    reference::Find_Huo3s(Row, Line, which);
    reference::Find_2_0_1s(Row, Line, which);
    const Snapshot ref_three = Snapshot::Take();
    reference::Find_Chong4s(Row, Line, which);
    const Snapshot ref = Snapshot::Take();
    // The crossing gets its old content back before the comparison, so the early return leaves no
    // trial stone behind.
    QiZi[Row][Line] = code;
    if (!(engine_three == ref_three) || !(engine == ref)) {
      std::ostringstream text;
      text << "detectors at (" << Row << "," << Line << ") for " << which << ":"
           << Where(engine_three == ref_three ? engine : engine_three,
                    engine_three == ref_three ? ref : ref_three);
      difference = text.str();
      return false;
    }
  }
  return true;
}

// A few crossings of the board changed, as a move of a line of play or its undo changes it,
// so that the engine's tables are brought up to date rather than built afresh.
void Change_A_Few(std::mt19937 &random) {
  std::uniform_int_distribution<int32_t> crossing(1, MAX), count(1, 3), percent(0, 99);
  for (int32_t k = count(random); k > 0; --k) {
    const int32_t p = percent(random);
    // Of a hundred draws 40 empty the crossing, 25 set black, 25 white and 10 a dead point. A
    // crossing may be drawn twice or already hold the value, so fewer may really change.
    QiZi[crossing(random)][crossing(random)] =
        p < 40 ? EMPTY : (p < 65 ? BLACK : (p < 90 ? WHITE : DEAD));
  }
}

}  // namespace

// Each comparison takes a snapshot, runs the engine, restores the snapshot and runs the reference,
// so both start from equal input. The reference's tables then stay in place for the next pass.
// positions grows only after a position has passed completely, so in a report it is the zero-based
// index of the failing one.
Compare_Result Compare_With_Engine(int64_t count, uint32_t seed) {
  std::mt19937 random(seed);
  Compare_Result result;
  for (; result.positions < count; ++result.positions) {
    Random_Position(random);
    if (!Compare_Detectors(random, result.first_difference)) return result;
    for (const Pass &pass : Passes) {
      // Happens once per position, before the snapshot, so that both evaluations get the same
      // stirred tables.
      if (pass.engine == c_ZhiMing_Fen && !pass.own) Stir_Tables(random);
      const int32_t Which = pass.own ? 1 - isfirst : isfirst;
      const Snapshot before = Snapshot::Take();
      pass.engine(Which);
      const Snapshot engine = Snapshot::Take();
      before.Restore();
      pass.ref(Which);
      const Snapshot ref = Snapshot::Take();
      ++result.passes;
      if (!(engine == ref)) {
        std::ostringstream text;
        text << "position " << result.positions << " (" << MAX << " lines, rules " << Set_36
             << ", isfirst " << isfirst << "), " << pass.name << ":" << Where(engine, ref);
        result.first_difference = text.str();
        return result;
      }
    }
    for (int32_t round = 0; round < 2; ++round) {
      Change_A_Few(random);
      // The starting tables come from the reference here, so c_Pre_One_Fen is the first engine
      // pass to meet the changed board and must bring any kept tables up to date itself.
      reference::c_initFen_AND_CerterFen();
      reference::c_LaJiFen();
      Stir_Tables(random);
      // The own side goes first, and the opposing side then works on the tables that pass left, as
      // in the list of passes.
      for (const bool own : {true, false}) {
        const int32_t Which = own ? 1 - isfirst : isfirst;
        const Snapshot before = Snapshot::Take();
        c_Pre_One_Fen(Which);
        const Snapshot engine = Snapshot::Take();
        before.Restore();
        reference::c_Pre_One_Fen(Which);
        ++result.passes;
        if (!(engine == Snapshot::Take())) {
          std::ostringstream text;
          text << "position " << result.positions << " after " << round + 1
               << " changes, c_Pre_One_Fen:" << Where(engine, Snapshot::Take());
          result.first_difference = text.str();
          return result;
        }
      }
    }
  }
  return result;
}

}  // namespace reference
