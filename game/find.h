// Rule detection: fives and overlines, live and split threes, fours, the forbidden double
// three and the stones of the deciding line. Results go into the result globals.
#pragma once

#include <cstdint>

// True for a five (or five or more without the overline rule) of `which` through the
// crossing and no overline; sets Find_Six when an overline decides under the rule.
bool Find_Five(int32_t PRow, int32_t PLine, int32_t which);

// Live threes through the crossing: FindHuo3s = count + 100 x direction of the last hit.
void Find_Huo3s(int32_t PRow, int32_t PLine, int32_t which);

// Split threes through the crossing: FindTiao3s, counted the same way.
void Find_2_0_1s(int32_t PRow, int32_t PLine, int32_t which);

// Fours through the crossing: FindChong4s, counted the same way.
void Find_Chong4s(int32_t PRow, int32_t PLine, int32_t which);

// True when the stone at the crossing is a forbidden double three for `Which`.
bool Find_2Hou3(int32_t Row, int32_t Line, int32_t Which);

// Fills Last_P with the move codes of the deciding line (Kind 5 five, 6 overline, 3 double three).
void Find_LastPointer(int32_t PRow, int32_t PLine, int32_t Which, int32_t Kind);
