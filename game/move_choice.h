// Move choice: the total of each crossing from the two score tables, the best crossing of an
// evaluation, the five best of the played move and the weighted random pick among them.
#pragma once

#include <cstdint>

// Plain totals (own value + half the opposing value) and the best empty crossing into
// BigP1_Row/BigP1_Line; the null crossing when no empty crossing has a positive total.
void c_ZongFen_And_FindTheBiggest();

// The totals of the played move, corrected for the edge, crowding, warning markers and the
// ShiTong point, in 64 bits: markers can lift totals past the 32-bit range, and the
// order of all totals stays the order of their true values.
void c_ZongFen_And_Adjust_It();

// The five best empty crossings by total into BigP1 .. BigP5, best first, null when unfilled.
void Find_Bigger();

// Picks one of the five slots with a draw and ZG_Rdm and leaves it in BigP1_Row/BigP1_Line;
// may replace the second and third slot by a better one above them.
void Use_TheRdm();
