// Whole-board scans that mark forbidden points (double three, overline), dead points,
// and test for a drawn board and for an isolated move.
#pragma once

#include <cstdint>

// Marks with 25 or 35 every empty crossing where a black stone would make two threes.
void Find_and_SET_2Hou3();

// Marks with 15 or 65 every crossing where a stone of isfirst / 1-isfirst would make six.
void Find_and_SET_LiuIU();

// Gives code 4 to empty crossings through which neither side can still make five.
void Find_SiQi();

// Clears Find_HeQi when colour `which` still has five free crossings in a row somewhere.
void Find_Both_HeQi(int32_t which);

// True unless another stone lies in the 7 x 7 square around the crossing.
bool Find_ShiTong_Dian(int32_t Row, int32_t Line);
