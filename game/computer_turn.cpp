// The computer's move from strength to choice, in the order its strength gates the passes.
#include "game/computer_turn.h"

#include <cstdlib>

#include "game/board_scans.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/lookahead.h"
#include "game/move_choice.h"
#include "game/move_code.h"
#include "game/own_state.h"
#include "game/random.h"
#include "game/score_word.h"
#include "game/static_scores.h"

namespace {

// The strength of this move: the level drifts up with the person's points, a draw adds up to
// half the way to 100, and the position and the points correct it.
void Set_Strength() {
  Active_Deeps = 1;
  QiangZhi = 0;
  if (tot > 70 && tot - Set_JiBie > 10) Set_JiBie += (tot - Set_JiBie) / 5;
  if (tot > 90 && tot - Set_JiBie > 5) Set_JiBie += (tot - Set_JiBie) / 5;
  if (Set_JiBie > 100) Set_JiBie = 100;
  Deeps = Set_JiBie + Program_Random.Below(101 - Set_JiBie) / 2;
  if (isfirst == 1 && Deeps < 100) Deeps = Deeps < 90 ? Deeps + 10 : 100;
  if (step < 6 && Deeps < 61) Deeps = 61;
  if (tot < 40) Deeps = std::abs(Deeps + tot - 60);
  if (step == 1) Deeps = 21;
}

bool Has_ShiTong() {
  return ShiTong_Row != 0;
}

// Records an isolated early move of the person and forgets it late in the game; returns in
// ZG_Row/ZG_Line the neighbour, on the side of the centre, of an isolated later move.
void Track_ShiTong(int32_t &ZG_Row, int32_t &ZG_Line) {
  if (!Has_ShiTong() && step > 1 && step < 10 && Find_ShiTong_Dian(Mouse_X, Mouse_Y)) {
    ShiTong_Row = Mouse_X;
    ShiTong_Line = Mouse_Y;
  }
  ZG_Row = ZG_Line = 0;
  if (step > 9 && Find_ShiTong_Dian(Mouse_X, Mouse_Y)) {
    // Doubled, the comparison with the centre (MAX + 1) / 2 stays exact on an even board too.
    ZG_Row = MAX + 1 - 2 * Mouse_X > 0 ? Mouse_X + 1 : Mouse_X - 1;
    ZG_Line = MAX + 1 - 2 * Mouse_Y > 0 ? Mouse_Y + 1 : Mouse_Y - 1;
  }
  if (Has_ShiTong() && step > 40) ShiTong_Row = ShiTong_Line = 0;
}

int64_t Best_Total() {
  return QiZi_ZongFen[BigP1_Row][BigP1_Line];
}

void Static_Scoring(int32_t ZG_Row, int32_t ZG_Line) {
  c_initFen_AND_CerterFen();
  if (ZG_Row > 0) QiZiFen_F[ZG_Row][ZG_Line] += 2 * DDDD;
  c_LaJiFen();
  Find_SiQi();
  c_Pre_One_Fen(1 - isfirst);
  c_Pre_One_Fen(isfirst);
  if (Deeps > 25) c_ZhiMing_Fen(1 - isfirst);
  if (Deeps > 20) c_ZhiMing_Fen(isfirst);
  c_ZongFen_And_FindTheBiggest();
}

// One fixed-depth stage: the own candidates, then, when strong enough, the person's
// candidates seen from the person's side, and a fresh best crossing.
void Fixed_Depth_Stage(void (*procedure)(int32_t), bool both_sides, int32_t depth) {
  procedure(1);
  isfirst = 1 - isfirst;
  if (both_sides) procedure(2);
  isfirst = 1 - isfirst;
  c_ZongFen_And_FindTheBiggest();
  Active_Deeps = depth;
}

// Returns the best total after the stages that ran.
int64_t Lookahead_Stages(int64_t T) {
  if (tot > 70 && T < 8 * BBBB && Deeps > 60 && !Has_ShiTong()) {
    Fixed_Depth_Stage(c_Pre_One_One_Fen, Deeps > 70, 2);
    T = Best_Total();
  }
  if (tot > 80 && T < BBBB && Deeps > 80 && !Has_ShiTong()) {
    Fixed_Depth_Stage(c_Pre_Two_Two_Fen, Deeps > 85, 3);
    T = Best_Total();
  }
  if (tot > 90 && T < BBBB && Deeps > 90 && !Has_ShiTong()) {
    Fixed_Depth_Stage(c_Pre_Three_Three_Fen, Deeps > 95, 4);
    T = Best_Total();
  }
  return T;
}

void Forcing_Stage(int64_t T) {
  if (T >= 8 * BBBB || Deeps <= 50 || Has_ShiTong()) return;
  if (Deeps < 75 - tot) Deeps = 75 - tot + 10;
  QiangZhi = 15;
  c_Pre_NJ_NJ_Fen();
  c_Pre_NJ_NJF_Fen();
  c_Pre_NJF_NJ_Fen();
  c_ZongFen_And_FindTheBiggest();
  Active_Deeps += 1;
  QiangZhi = 0;
}

// Under the competition rules the proximity counts twice, and the forbidden crossings are
// marked for the totals and cleared again before the ranking.
void Rules_And_Totals() {
  if (Any_Rule_On()) c_LaJiFen();
  if (Rule_Double_Three()) Find_and_SET_2Hou3();
  if (Rule_Overline()) Find_and_SET_LiuIU();
  c_ZongFen_And_Adjust_It();
  if (Any_Rule_On()) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) QiZi[Row][Line] %= 10;
    }
  }
}

// When the pick lands on an unfilled slot or nothing scored: the best ranked crossing, else
// the first empty and then the first dead crossing that the rules allow the computer.
bool Fallback_Crossing(int32_t Best_Row, int32_t Best_Line) {
  if (Best_Row != 0) {
    BigP1_Row = Best_Row;
    BigP1_Line = Best_Line;
    return true;
  }
  for (const int32_t code : {EMPTY, DEAD}) {
    for (int32_t Row = 1; Row <= MAX; ++Row) {
      for (int32_t Line = 1; Line <= MAX; ++Line) {
        if (QiZi[Row][Line] == code && !Forbidden_For(Row, Line, 1 - isfirst)) {
          BigP1_Row = Row;
          BigP1_Line = Line;
          return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

bool Forbidden_For(int32_t Row, int32_t Line, int32_t side) {
  if (!Any_Rule_On()) return false;
  const int32_t code = QiZi[Row][Line];
  QiZi[Row][Line] = side;
  const bool forbidden = !Find_Five(Row, Line, side) && (Find_2Hou3(Row, Line, side) || Find_Six);
  QiZi[Row][Line] = code;
  return forbidden;
}

int32_t Choose_Computer_Move() {
  Set_Strength();
  int32_t ZG_Row = 0, ZG_Line = 0;
  Track_ShiTong(ZG_Row, ZG_Line);
  Static_Scoring(ZG_Row, ZG_Line);
  const int64_t T = Lookahead_Stages(Best_Total());
  if (T < 7 * DDDD) {
    c_Xiao_Meihua(1 - isfirst);
    c_Xiao_Meihua(isfirst);
  }
  Forcing_Stage(T);
  Rules_And_Totals();
  Find_Bigger();
  const int32_t Best_Row = BigP1_Row, Best_Line = BigP1_Line;
  Use_TheRdm();
  if (BigP1_Row == 0 && !Fallback_Crossing(Best_Row, Best_Line)) {
    BigP1_Line = 0;
    return 0;
  }
  return Move_Code(BigP1_Row, BigP1_Line);
}
