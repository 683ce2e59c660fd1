// The reference evaluation: the detectors cell by cell over their whole squares and the
// passes over the whole board, in the order the results depend on.
#include "tests/game/reference_scores.h"

#include <cstdlib>

#include "game/directions.h"
#include "game/globals.h"
#include "game/score_word.h"

namespace reference {

namespace {

// Scores the empty crossings for either side by putting a trial stone on the shared board, letting
// the detectors report the shapes it makes, and taking it off again. The detectors answer through
// globals that hold a count in the last two digits and a direction code in the hundreds. The side
// 1 - isfirst collects in QiZiFen_J, the other in QiZiFen_F. The centre reset overwrites both
// tables, so it comes first; proximity follows, because the later passes skip crossings that score
// too low. The fatal pass may write to QiZiFen_F for either side, so the order of the sides
// matters there.
int32_t At(int32_t Row, int32_t Line, const Direction &d, int32_t j) {
  return QiZi[Row + j * d.dr][Line + j * d.dl];
}

// Empty cells at -2 and 2 make the run exactly three long, so a direction has one centre at most
// for a given stone.
bool Live_Three(int32_t Row, int32_t Line, const Direction &d, int32_t which) {
  return At(Row, Line, d, -1) == which && At(Row, Line, d, 0) == which &&
         At(Row, Line, d, 1) == which && At(Row, Line, d, -2) == EMPTY &&
         At(Row, Line, d, 2) == EMPTY &&
         (At(Row, Line, d, -3) == EMPTY || At(Row, Line, d, 3) == EMPTY);
}

bool Through(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine) {
  for (int32_t j = -1; j <= 1; ++j)
    if (Row + j * d.dr == PRow && Line + j * d.dl == PLine) return true;
  return false;
}

bool On_Line(int32_t Row, int32_t Line, const Direction &d, int32_t PRow, int32_t PLine) {
  switch (d.code) {
    case 100:
      return Line == PLine;
    case 200:
      return Row == PRow;
    case 300:
      return Row - PRow == PLine - Line;
    default:
      return Row - PRow == Line - PLine;
  }
}

// (Row, Line) is the gap: stones at -1, 1 and 2 need empty cells at -2 and 3, and the mirror image
// is tested last.
bool Split_Three(int32_t Row, int32_t Line, const Direction &d, int32_t which) {
  if (At(Row, Line, d, 0) != EMPTY || At(Row, Line, d, -1) != which || At(Row, Line, d, 1) != which)
    return false;
  if (At(Row, Line, d, 2) == which)
    return At(Row, Line, d, -2) == EMPTY && At(Row, Line, d, 3) == EMPTY;
  return At(Row, Line, d, -2) == which && At(Row, Line, d, 2) == EMPTY &&
         At(Row, Line, d, -3) == EMPTY;
}

bool On_Board(int32_t Row, int32_t Line) {
  return Row >= 1 && Row <= MAX && Line >= 1 && Line <= MAX;
}

void Add_Proximity(Board_Grid &table, int32_t Row, int32_t Line) {
  for (int32_t dr = -2; dr <= 2; ++dr) {
    for (int32_t dl = -2; dl <= 2; ++dl) {
      if ((dr == 0 && dl == 0) || !On_Board(Row + dr, Line + dl)) continue;
      const bool near = std::abs(dr) <= 1 && std::abs(dl) <= 1;
      table[Row + dr][Line + dl] += near ? 2 * FFFF : 2 * GGGG;
    }
  }
}

// Find_All has fours in the tens and threes in the units: 20 is an open four or two fours, 11 a
// four with a three. A lone three (1) or lone four (10) meets none of the depth limits and is
// weighed by phase instead.
void Add_Pattern_Score(int32_t Which, int32_t Find_All, Board_Grid &table, int32_t Row,
                       int32_t Line) {
  const bool own = Which == 1 - isfirst;
  const int32_t n = FindHuo3s % 100;
  const int32_t q = QiangZhi;
  int32_t &value = table[Row][Line];
  if (Find_All > 19 && Deeps > 30) value += 8 * BBBB;
  if (Find_All > 10 && Deeps > (own ? 50 : 55)) value += 8 * CCCC;
  if (Find_All % 10 > 1 && Deeps > 40) value += (own ? 2 : 14) * DDDD;
  const bool early = step < 25;
  // n is 1 for a live three and 0 for a split one, so a late own three gets 9 or 8 times EEEE.
  if (Find_All == 1) {
    if (own)
      value += ShiTong_Row != 0 || early ? DDDD * (5 + n) : EEEE * (8 + n);
    else
      value += (early && ShiTong_Row == 0 ? DDDD * (5 + n) : 0) + EEEE * (8 + n);
  }
  if (Find_All == 10) {
    if (own)
      value += ShiTong_Row != 0 || early ? DDDD * (4 + q) : EEEE * (6 + q);
    else
      value += (early && ShiTong_Row == 0 ? DDDD * (4 + q) : 0) + EEEE * (6 + q);
  }
}

int32_t Diamond_Bonus(int32_t Which, int32_t NRow, int32_t NLine) {
  if (QiZi[NRow - 1][NLine] != Which || QiZi[NRow + 1][NLine] != Which ||
      QiZi[NRow][NLine - 1] != Which || QiZi[NRow][NLine + 1] != Which)
    return 0;
  int32_t MeiHua_Power = 0;
  for (int32_t dr = -2; dr <= 2; ++dr) {
    for (int32_t dl = -2; dl <= 2; ++dl) {
      if (std::abs(dr * dl) != 2) continue;
      const int32_t code = QiZi[NRow + dr][NLine + dl];
      if (code == EMPTY || code == Which) ++MeiHua_Power;
    }
  }
  // Integer division makes the steps: eight open ends give 7, so 11 * DDDD / 2 + 2 * DDDD; four
  // give 3, so just DDDD; none gives -1, which truncates to 0.
  MeiHua_Power -= 1;
  if (ShiTong_Row != 0) MeiHua_Power /= 2;
  return DDDD * (4 + Active_Deeps * (Set_36 / 10) + MeiHua_Power) * (MeiHua_Power / 4) / 2 +
         DDDD * (MeiHua_Power / 3);
}

}  // namespace

bool Find_Five(int32_t PRow, int32_t PLine, int32_t which) {
  bool result = false;
  Find_Six = false;
  for (const Direction &d : Directions) {
    if (Find_Six) break;
    int32_t run = 0;
    // Five cells each way are enough to see a six that ends at the point itself.
    for (int32_t k = -5; k <= 5; ++k) {
      if (At(PRow, PLine, d, k) != which) {
        run = 0;
        continue;
      }
      if (++run < 5) continue;
      result = true;
      // The count in the last two digits survives while the direction is replaced, which
      // Find_Chong4s relies on when it calls this in its loop.
      FindChong4s = FindChong4s % 100 + d.code;
      if (run >= 6 && Set_36 % 10 == 1) {
        Find_Six = true;
        // Under the overline rule a six also cancels a five found earlier in another direction.
        result = false;
      }
    }
  }
  return result;
}

void Find_Huo3s(int32_t PRow, int32_t PLine, int32_t which) {
  FindHuo3s = 0;
  for (int32_t Row = PRow - 1; Row <= PRow + 1; ++Row) {
    for (int32_t Line = PLine - 1; Line <= PLine + 1; ++Line) {
      if (QiZi[Row][Line] != which) continue;
      for (const Direction &d : Directions) {
        if (Through(Row, Line, d, PRow, PLine) && Live_Three(Row, Line, d, which))
          FindHuo3s = FindHuo3s % 100 + d.code + 1;
      }
    }
  }
}

void Find_2_0_1s(int32_t PRow, int32_t PLine, int32_t which) {
  FindTiao3s = 0;
  int32_t first = 0, second = 0;
  for (int32_t Row = PRow - 2; Row <= PRow + 2; ++Row) {
    for (int32_t Line = PLine - 2; Line <= PLine + 2; ++Line) {
      // Cells a knight's move away share no line with the stone, so they cannot be the gap of a
      // split three through it.
      if (std::abs((PRow - Row) * (PLine - Line)) == 2 || QiZi[Row][Line] != EMPTY) continue;
      for (const Direction &d : Directions) {
        if (!On_Line(Row, Line, d, PRow, PLine) || !Split_Three(Row, Line, d, which)) continue;
        if (first == 0)
          first = d.code;
        else
          second = d.code;
        ++FindTiao3s;
      }
    }
  }
  // One stone can belong to two split threes on one line, as the middle stone of XX_X_XX does;
  // those count once.
  if (FindTiao3s == 2 && first == second) FindTiao3s = 1;
  if (FindTiao3s > 0) FindTiao3s += first;
}

// Counts the crossings that would complete a five, not the fours themselves: an open four yields
// 2, a four closed at one end 1.
void Find_Chong4s(int32_t PRow, int32_t PLine, int32_t which) {
  FindChong4s = 0;
  for (int32_t Row = PRow - 4; Row <= PRow + 4; ++Row) {
    for (int32_t Line = PLine - 4; Line <= PLine + 4; ++Line) {
      const bool on_a_line =
          (Row - PRow) * (Line - PLine) == 0 || std::abs(Row - PRow) == std::abs(Line - PLine);
      if (!on_a_line || QiZi[Row][Line] != EMPTY) continue;
      QiZi[Row][Line] = which;
      if (Find_Five(Row, Line, which)) ++FindChong4s;
      QiZi[Row][Line] = EMPTY;
    }
  }
}

void c_initFen_AND_CerterFen() {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      QiZiFen_J[Row][Line] = QiZiFen_CNT[Row][Line];
      QiZiFen_F[Row][Line] = QiZiFen_CNT[Row][Line];
    }
  }
}

void c_LaJiFen() {
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line)
      if (QiZi[Row][Line] == 1 - isfirst) Add_Proximity(QiZiFen_J, Row, Line);
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line)
      if (QiZi[Row][Line] == isfirst) Add_Proximity(QiZiFen_F, Row, Line);
}

void c_ZhiMing_Fen(int32_t Which) {
  const bool own = Which == 1 - isfirst;
  Board_Grid &table = own ? QiZiFen_J : QiZiFen_F;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] != EMPTY || table[Row][Line] <= 2 * FFFF) continue;
      QiZi[Row][Line] = Which;
      if (Find_Five(Row, Line, Which)) table[Row][Line] += own ? 3 * AAAA : 2 * AAAA;
      // The value 1 falls below the filter above, so an opposing pass that runs after the own pass
      // skips this crossing.
      if (Find_Six && Set_36 % 10 == 1) QiZiFen_F[Row][Line] = 1;
      QiZi[Row][Line] = EMPTY;
    }
  }
}

void c_Pre_One_Fen(int32_t Which) {
  Board_Grid &table = Which == 1 - isfirst ? QiZiFen_J : QiZiFen_F;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] != EMPTY || QiZiFen_J[Row][Line] + QiZiFen_F[Row][Line] <= 2 * GGGG)
        continue;
      QiZi[Row][Line] = Which;
      Find_Huo3s(Row, Line, Which);
      Find_2_0_1s(Row, Line, Which);
      Find_Chong4s(Row, Line, Which);
      QiZi[Row][Line] = EMPTY;
      int32_t Find_All = 10 * (FindChong4s % 100) + FindHuo3s % 100 + FindTiao3s % 100;
      // The units digit alone is tested, so a four with two threes (12) is cleared as well as a
      // plain double three (2).
      if (Set_36 > 9 && Which == 1 && Find_All % 10 > 1) Find_All = 0;
      // A four and a three in the same direction are taken as one shape and scored as a lone
      // three.
      if (Find_All == 11 &&
          (FindChong4s / 100 == FindTiao3s / 100 || FindChong4s / 100 == FindHuo3s / 100))
        Find_All = 1;
      Add_Pattern_Score(Which, Find_All, table, Row, Line);
    }
  }
}

void c_Xiao_Meihua(int32_t Which) {
  Board_Grid &table = Which == isfirst ? QiZiFen_F : QiZiFen_J;
  for (int32_t Row = 3; Row <= MAX - 2; ++Row) {
    for (int32_t Line = 3; Line <= MAX - 2; ++Line) {
      // Three stones of a diamond already give the fourth crossing two near shares and one far
      // share, 512 + 512 + 32 = 1056, just over 4 * FFFF = 1024.
      if (QiZi[Row][Line] != EMPTY || table[Row][Line] <= 4 * FFFF) continue;
      QiZi[Row][Line] = Which;
      const int32_t bonus =
          Diamond_Bonus(Which, Row - 1, Line) + Diamond_Bonus(Which, Row + 1, Line) +
          Diamond_Bonus(Which, Row, Line - 1) + Diamond_Bonus(Which, Row, Line + 1);
      QiZi[Row][Line] = EMPTY;
      table[Row][Line] += bonus;
    }
  }
}

}  // namespace reference
