// The engine's files read and write the game state of the thread they run on: the program's
// own on the main thread, a worker's copy of it in the lookahead. Each name below stands for
// the member of this thread's Program_State itself, a direct access, where the references of
// game/globals.h would check at every use that their thread has bound them.
//
// Included last, after every other header, by the engine's source files only: the names are
// the game's, and a source file that uses one for anything else fails to compile. The same
// holds for a member of another record by its name (`saved.MAX`): such a file compares or
// copies whole records, or reads the member where these names are not defined.
#pragma once

#include "game/globals.h"

#define QiZi Program_State.QiZi
#define QiZiFen_J Program_State.QiZiFen_J
#define QiZiFen_F Program_State.QiZiFen_F
#define QiZi_ZongFen Program_State.QiZi_ZongFen
#define QiZi_bak Program_State.QiZi_bak
#define QiZiFen_Jbak Program_State.QiZiFen_Jbak
#define QiZiFen_Fbak Program_State.QiZiFen_Fbak
#define QiZiFen_CNT Program_State.QiZiFen_CNT
#define MAX Program_State.MAX
#define step Program_State.step
#define InTheWork Program_State.InTheWork
#define isfirst Program_State.isfirst
#define Set_JiBie Program_State.Set_JiBie
#define Set_JB_bak Program_State.Set_JB_bak
#define Set_36 Program_State.Set_36
#define Set_HuiQi Program_State.Set_HuiQi
#define Set_Sound Program_State.Set_Sound
#define Set_Music Program_State.Set_Music
#define Music_Playing Program_State.Music_Playing
#define MusicFileExist Program_State.MusicFileExist
#define Set_TiShi Program_State.Set_TiShi
#define Visi_able Program_State.Visi_able
#define TiShi_3 Program_State.TiShi_3
#define TiShi_6 Program_State.TiShi_6
#define Shown_SiaoSi Program_State.Shown_SiaoSi
#define Shown_Photo Program_State.Shown_Photo
#define shu Program_State.shu
#define ying Program_State.ying
#define tot Program_State.tot
#define HuiQi_N Program_State.HuiQi_N
#define ZG_Rdm Program_State.ZG_Rdm
#define ZG_Rdm2 Program_State.ZG_Rdm2
#define ZG_Rdm2d Program_State.ZG_Rdm2d
#define Deeps Program_State.Deeps
#define Active_Deeps Program_State.Active_Deeps
#define QiangZhi Program_State.QiangZhi
#define Mouse_X Program_State.Mouse_X
#define Mouse_Y Program_State.Mouse_Y
#define ShiTong_Row Program_State.ShiTong_Row
#define ShiTong_Line Program_State.ShiTong_Line
#define BigP1_Row Program_State.BigP1_Row
#define BigP1_Line Program_State.BigP1_Line
#define BigP2_Row Program_State.BigP2_Row
#define BigP2_Line Program_State.BigP2_Line
#define BigP3_Row Program_State.BigP3_Row
#define BigP3_Line Program_State.BigP3_Line
#define BigP4_Row Program_State.BigP4_Row
#define BigP4_Line Program_State.BigP4_Line
#define BigP5_Row Program_State.BigP5_Row
#define BigP5_Line Program_State.BigP5_Line
#define FindHuo3s Program_State.FindHuo3s
#define FindTiao3s Program_State.FindTiao3s
#define FindChong4s Program_State.FindChong4s
#define Find_Six Program_State.Find_Six
#define Find_HeQi Program_State.Find_HeQi
#define Set_DaXiao Program_State.Set_DaXiao
#define Set_B_Corlor Program_State.Set_B_Corlor
#define Kind_Va Program_State.Kind_Va
#define Width_Va Program_State.Width_Va
#define Left_Va Program_State.Left_Va
#define Left_Va_Bak Program_State.Left_Va_Bak
#define EveryRow Program_State.EveryRow
#define EveryLine Program_State.EveryLine
#define SizeofQiZi Program_State.SizeofQiZi
#define ZhuJiao Program_State.ZhuJiao
#define Connected Program_State.Connected
#define Listen_Checked Program_State.Listen_Checked
#define FormOpen Program_State.FormOpen
