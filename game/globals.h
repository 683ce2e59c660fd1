// The one shared game state: board, move list, settings, match counters and the work
// variables every subsystem reads and writes by name.
#pragma once

#include <cstdint>

#include "game/grid.h"

// Cell codes of the board.
constexpr int32_t WHITE = 0;
constexpr int32_t BLACK = 1;
constexpr int32_t MARGIN = 2;
constexpr int32_t DEAD = 4;
constexpr int32_t EMPTY = 5;
constexpr int32_t MARK_SIX = 15;                 // a stone of isfirst would make six or more
constexpr int32_t MARK_DOUBLE_THREE = 25;        // black (isfirst) would make a double three
constexpr int32_t MARK_DOUBLE_THREE_OTHER = 35;  // as 25 for black = 1-isfirst
constexpr int32_t MARK_SIX_OTHER = 65;           // as 15 for 1-isfirst

// The largest board; the margin of five cells on every side keeps every look-up inside the array.
constexpr int32_t MAX_LINES = 21;
constexpr int32_t MAX_MOVES = MAX_LINES * MAX_LINES;

using Board_Grid = Grid<-4, 26>;
using Play_Grid = Grid<1, 21>;
// Totals are 64-bit: markers around a crossing compound their doubling, and two fives so
// lifted must still rank by their true values.
using Total_Grid = Grid<0, 21, int64_t>;

// Every global of the game state lives in this one record, and each member's initialiser is its
// start value: the value it has when the program starts, after the main window's creation. The
// rest of the program reads and writes the globals by name through the references below.
// Each thread has its own record: the user-interface thread's is the game, and the lookahead's
// workers play their lines of play on copies of it.
struct Game_State {
  // The board with its margin, the score tables, the move list and the deciding line.
  Board_Grid QiZi{};
  Board_Grid QiZiFen_J{};
  Board_Grid QiZiFen_F{};
  Total_Grid QiZi_ZongFen{};
  Play_Grid QiZi_bak{};
  Play_Grid QiZiFen_Jbak{};
  Play_Grid QiZiFen_Fbak{};
  Play_Grid QiZiFen_CNT{};
  Range_Array<0, MAX_MOVES> QiZi_Step{};
  Range_Array<1, 6> Last_P{};

  int32_t MAX = 15;
  int32_t step = 0;
  int32_t InTheWork = 0;
  int32_t isfirst = 0;
  int32_t Set_JiBie = 60;
  int32_t Set_JB_bak = 0;
  int32_t Set_36 = 0;
  bool Set_HuiQi = true;
  bool Set_Sound = true;
  bool Set_Music = true;
  bool Music_Playing = false;
  bool MusicFileExist = false;
  bool Set_TiShi = true;
  bool Visi_able = true;
  bool TiShi_3 = false;
  bool TiShi_6 = false;
  bool Shown_SiaoSi = false;
  bool Shown_Photo = false;
  int32_t shu = 0;
  int32_t ying = 0;
  int32_t tot = 60;
  int32_t HuiQi_N = 1;
  int32_t ZG_Rdm = 188;
  int32_t ZG_Rdm2 = 10;
  int32_t ZG_Rdm2d = 1;
  int32_t Deeps = 100;
  int32_t Active_Deeps = 0;
  int32_t QiangZhi = 0;
  int32_t Mouse_X = 0, Mouse_Y = 0;
  int32_t ShiTong_Row = 0, ShiTong_Line = 0;
  int32_t BigP1_Row = 0, BigP1_Line = 0, BigP2_Row = 0, BigP2_Line = 0, BigP3_Row = 0,
          BigP3_Line = 0;
  int32_t BigP4_Row = 0, BigP4_Line = 0, BigP5_Row = 0, BigP5_Line = 0;
  int32_t FindHuo3s = 0, FindTiao3s = 0, FindChong4s = 0;
  bool Find_Six = false;
  bool Find_HeQi = false;
  int32_t Set_DaXiao = 15;
  int32_t Set_B_Corlor = 1;
  int32_t Kind_Va = 1;
  int32_t Width_Va = 2;
  int32_t Left_Va = 201;
  int32_t Left_Va_Bak = 201;
  // Computed from the window size by the geometry at start.
  int32_t EveryRow = 0, EveryLine = 0, SizeofQiZi = 0;
  bool ZhuJiao = false;
  bool Connected = false;
  bool Listen_Checked = false;
  bool FormOpen = false;

  bool operator==(const Game_State &) const = default;
};

// The five best crossings of the ranking in rank order, as members of the state.
struct Best_Slot {
  int32_t Game_State::*Row;
  int32_t Game_State::*Line;
};
constexpr Best_Slot Best_Slots[5] = {{&Game_State::BigP1_Row, &Game_State::BigP1_Line},
                                     {&Game_State::BigP2_Row, &Game_State::BigP2_Line},
                                     {&Game_State::BigP3_Row, &Game_State::BigP3_Line},
                                     {&Game_State::BigP4_Row, &Game_State::BigP4_Line},
                                     {&Game_State::BigP5_Row, &Game_State::BigP5_Line}};

extern constinit thread_local Game_State Program_State;

// Every global at its start value, the random generator in its start state and the engine's
// kept tables forgotten: what the main window's creation finds in a program that has just
// started. Tests and benchmarks start from it.
void Set_Start_Values();

inline thread_local Board_Grid &QiZi = Program_State.QiZi;
inline thread_local Board_Grid &QiZiFen_J = Program_State.QiZiFen_J;
inline thread_local Board_Grid &QiZiFen_F = Program_State.QiZiFen_F;
inline thread_local Total_Grid &QiZi_ZongFen = Program_State.QiZi_ZongFen;
inline thread_local Play_Grid &QiZi_bak = Program_State.QiZi_bak;
inline thread_local Play_Grid &QiZiFen_Jbak = Program_State.QiZiFen_Jbak;
inline thread_local Play_Grid &QiZiFen_Fbak = Program_State.QiZiFen_Fbak;
inline thread_local Play_Grid &QiZiFen_CNT = Program_State.QiZiFen_CNT;
inline thread_local Range_Array<0, MAX_MOVES> &QiZi_Step = Program_State.QiZi_Step;
inline thread_local Range_Array<1, 6> &Last_P = Program_State.Last_P;
inline thread_local int32_t &MAX = Program_State.MAX;
inline thread_local int32_t &step = Program_State.step;
inline thread_local int32_t &InTheWork = Program_State.InTheWork;
inline thread_local int32_t &isfirst = Program_State.isfirst;
inline thread_local int32_t &Set_JiBie = Program_State.Set_JiBie;
inline thread_local int32_t &Set_JB_bak = Program_State.Set_JB_bak;
inline thread_local int32_t &Set_36 = Program_State.Set_36;
inline thread_local bool &Set_HuiQi = Program_State.Set_HuiQi;
inline thread_local bool &Set_Sound = Program_State.Set_Sound;
inline thread_local bool &Set_Music = Program_State.Set_Music;
inline thread_local bool &Music_Playing = Program_State.Music_Playing;
inline thread_local bool &MusicFileExist = Program_State.MusicFileExist;
inline thread_local bool &Set_TiShi = Program_State.Set_TiShi;
inline thread_local bool &Visi_able = Program_State.Visi_able;
inline thread_local bool &TiShi_3 = Program_State.TiShi_3;
inline thread_local bool &TiShi_6 = Program_State.TiShi_6;
inline thread_local bool &Shown_SiaoSi = Program_State.Shown_SiaoSi;
inline thread_local bool &Shown_Photo = Program_State.Shown_Photo;
inline thread_local int32_t &shu = Program_State.shu;
inline thread_local int32_t &ying = Program_State.ying;
inline thread_local int32_t &tot = Program_State.tot;
inline thread_local int32_t &HuiQi_N = Program_State.HuiQi_N;
inline thread_local int32_t &ZG_Rdm = Program_State.ZG_Rdm;
inline thread_local int32_t &ZG_Rdm2 = Program_State.ZG_Rdm2;
inline thread_local int32_t &ZG_Rdm2d = Program_State.ZG_Rdm2d;
inline thread_local int32_t &Deeps = Program_State.Deeps;
inline thread_local int32_t &Active_Deeps = Program_State.Active_Deeps;
inline thread_local int32_t &QiangZhi = Program_State.QiangZhi;
inline thread_local int32_t &Mouse_X = Program_State.Mouse_X;
inline thread_local int32_t &Mouse_Y = Program_State.Mouse_Y;
inline thread_local int32_t &ShiTong_Row = Program_State.ShiTong_Row;
inline thread_local int32_t &ShiTong_Line = Program_State.ShiTong_Line;
inline thread_local int32_t &BigP1_Row = Program_State.BigP1_Row;
inline thread_local int32_t &BigP1_Line = Program_State.BigP1_Line;
inline thread_local int32_t &BigP2_Row = Program_State.BigP2_Row;
inline thread_local int32_t &BigP2_Line = Program_State.BigP2_Line;
inline thread_local int32_t &BigP3_Row = Program_State.BigP3_Row;
inline thread_local int32_t &BigP3_Line = Program_State.BigP3_Line;
inline thread_local int32_t &BigP4_Row = Program_State.BigP4_Row;
inline thread_local int32_t &BigP4_Line = Program_State.BigP4_Line;
inline thread_local int32_t &BigP5_Row = Program_State.BigP5_Row;
inline thread_local int32_t &BigP5_Line = Program_State.BigP5_Line;
inline thread_local int32_t &FindHuo3s = Program_State.FindHuo3s;
inline thread_local int32_t &FindTiao3s = Program_State.FindTiao3s;
inline thread_local int32_t &FindChong4s = Program_State.FindChong4s;
inline thread_local bool &Find_Six = Program_State.Find_Six;
inline thread_local bool &Find_HeQi = Program_State.Find_HeQi;
inline thread_local int32_t &Set_DaXiao = Program_State.Set_DaXiao;
inline thread_local int32_t &Set_B_Corlor = Program_State.Set_B_Corlor;
inline thread_local int32_t &Kind_Va = Program_State.Kind_Va;
inline thread_local int32_t &Width_Va = Program_State.Width_Va;
inline thread_local int32_t &Left_Va = Program_State.Left_Va;
inline thread_local int32_t &Left_Va_Bak = Program_State.Left_Va_Bak;
inline thread_local int32_t &EveryRow = Program_State.EveryRow;
inline thread_local int32_t &EveryLine = Program_State.EveryLine;
inline thread_local int32_t &SizeofQiZi = Program_State.SizeofQiZi;
inline thread_local bool &ZhuJiao = Program_State.ZhuJiao;
inline thread_local bool &Connected = Program_State.Connected;
inline thread_local bool &Listen_Checked = Program_State.Listen_Checked;
inline thread_local bool &FormOpen = Program_State.FormOpen;

// The competition rules, read from the two digits of Set_36. A loaded game may carry any value
// from 0 to 255, so each reading says exactly which values count.
// Any rule at all: the warnings, the forbidden-shape losses and the doubled proximity scores.
inline bool Any_Rule_On() {
  return Set_36 > 0;
}
// The double-three rule as the detector, the scores and the points read it: every value above 9.
inline bool Double_Three_Rule_On() {
  return Set_36 > 9;
}
// The tens digit as a number, a factor of the plum-blossom bonus.
inline int32_t Double_Three_Digit() {
  return Set_36 / 10;
}
// The tens digit exactly 1: the double-three marks are made.
inline bool Rule_Double_Three() {
  return Set_36 / 10 == 1;
}
// The units digit exactly 1: the overline loses, and its marks are made.
inline bool Rule_Overline() {
  return Set_36 % 10 == 1;
}
// Turns one rule on or off: the digit at `place` (10 the double three, 1 the overline) becomes
// 1 or 0 and every other digit stays, a loaded game's hundreds included.
inline void Set_Rule_Digit(int32_t place, bool on) {
  Set_36 += ((on ? 1 : 0) - Set_36 / place % 10) * place;
}
