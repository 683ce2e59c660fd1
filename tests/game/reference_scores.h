// The straightforward evaluation kept as the reference for the fast engine: every detector
// walks its cells one by one and every pass evaluates the whole position from scratch.
#pragma once

#include <cstdint>

namespace reference {

// The detectors, writing the same result globals as the engine's.
bool Find_Five(int32_t PRow, int32_t PLine, int32_t which);
void Find_Huo3s(int32_t PRow, int32_t PLine, int32_t which);
void Find_2_0_1s(int32_t PRow, int32_t PLine, int32_t which);
void Find_Chong4s(int32_t PRow, int32_t PLine, int32_t which);

// The static scoring passes, adding into QiZiFen_J / QiZiFen_F as the engine's do.
void c_initFen_AND_CerterFen();
void c_LaJiFen();
void c_ZhiMing_Fen(int32_t Which);
void c_Pre_One_Fen(int32_t Which);
void c_Xiao_Meihua(int32_t Which);

}  // namespace reference
