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

extern Board_Grid QiZi;
extern Board_Grid QiZiFen_J;
extern Board_Grid QiZiFen_F;
extern Total_Grid QiZi_ZongFen;
extern Play_Grid QiZi_bak;
extern Play_Grid QiZiFen_Jbak;
extern Play_Grid QiZiFen_Fbak;
extern Play_Grid QiZiFen_CNT;

extern Range_Array<0, MAX_MOVES> QiZi_Step;
extern Range_Array<1, 6> Last_P;

extern int32_t MAX;
extern int32_t step;
extern int32_t InTheWork;
extern int32_t isfirst;
extern int32_t Set_JiBie;
extern int32_t Set_JB_bak;
extern int32_t Set_36;
extern bool Set_HuiQi;
extern bool Set_Sound;
extern bool Set_Music;
extern bool Music_Playing;
extern bool MusicFileExist;
extern bool Set_TiShi;
extern bool Visi_able;
extern bool TiShi_3;
extern bool TiShi_6;
extern bool Shown_SiaoSi;
extern bool Shown_Photo;
extern int32_t shu;
extern int32_t ying;
extern int32_t tot;
extern int32_t HuiQi_N;
extern int32_t ZG_Rdm;
extern int32_t ZG_Rdm2;
extern int32_t ZG_Rdm2d;
extern int32_t Deeps;
extern int32_t Active_Deeps;
extern int32_t QiangZhi;
extern int32_t Mouse_X, Mouse_Y;
extern int32_t ShiTong_Row, ShiTong_Line;
extern int32_t BigP1_Row, BigP1_Line, BigP2_Row, BigP2_Line, BigP3_Row, BigP3_Line;
extern int32_t BigP4_Row, BigP4_Line, BigP5_Row, BigP5_Line;
extern int32_t FindHuo3s, FindTiao3s, FindChong4s;
extern bool Find_Six;
extern bool Find_HeQi;
extern int32_t Set_DaXiao;
extern int32_t Set_B_Corlor;
extern int32_t Kind_Va;
extern int32_t Width_Va;
extern int32_t Left_Va;
extern int32_t Left_Va_Bak;
extern int32_t EveryRow, EveryLine, SizeofQiZi;
extern bool ZhuJiao;
extern bool Connected;
extern bool Listen_Checked;
extern bool FormOpen;

// Competition rules, read from the two digits of Set_36.
inline bool Rule_Double_Three() {
  return Set_36 / 10 == 1;
}
inline bool Rule_Overline() {
  return Set_36 % 10 == 1;
}
