// Definitions of the shared game state; the start values are set by Set_Start_Values.
#include "game/globals.h"

Board_Grid QiZi;
Board_Grid QiZiFen_J;
Board_Grid QiZiFen_F;
Total_Grid QiZi_ZongFen;
Play_Grid QiZi_bak;
Play_Grid QiZiFen_Jbak;
Play_Grid QiZiFen_Fbak;
Play_Grid QiZiFen_CNT;

Range_Array<0, MAX_MOVES> QiZi_Step;
Range_Array<1, 6> Last_P;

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
int32_t EveryRow = 0, EveryLine = 0, SizeofQiZi = 0;
bool ZhuJiao = false;
bool Connected = false;
bool Listen_Checked = false;
bool FormOpen = false;
