// A stone in one of the three styles: red and green shaded discs, grey shaded black and white
// discs, or plain discs and circles whose deciding lines turn red or blue.
#pragma once

#include <cstdint>

// A stone in the style Kind_Va. WhichOne 0 white, 1 black, 2 and 3 the deciding-line marks of
// white and black; Kind 0 ordinary, 5 five, 6 overline or double three. Row or Line 0 draws
// nothing.
void DrawQiZi(int32_t Row, int32_t Line, int32_t WhichOne, int32_t Kind);
