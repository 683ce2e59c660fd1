// The pictures of the board: the whole board with its frame and grid, a crossing's grid and
// star point, erasing a stone, the last-move cross, warning rings and the finished line.
#pragma once

#include <cstdint>

// The colour value of the board colour index Set_B_Corlor; an index outside 0..7 keeps the
// brush colour in force.
int32_t Board_Colour();

// The whole board: background, bevelled frame, grid, star points, stones, deciding-line
// marks and the last-move cross. Warning rings are not drawn. Leaves the brush at the board
// colour.
void Draw_QiPan();

// The grid segments of one crossing, only the inward ones on the border.
void DrawEmptyPoint(int32_t Row, int32_t Line);

// The small ring of a star point.
void DrawNineQiZi(int32_t Row, int32_t Line);

// Erases a stone, mark, cross or ring and draws the bare crossing again.
void Clear_QiZi(int32_t Row, int32_t Line);

// The small cross on a stone; blue on a white stone in style 1 whatever colour is asked for.
void DrawEmptyPoint_color(int32_t Row, int32_t Line, int32_t Cuur_Color);

// A small warning ring on a crossing.
void DrawWarnQiZi(int32_t Row, int32_t Line, int32_t ColorCurr);

// Yellow rings on every warning mark (codes above 10) and blue over them on the marks above 30.
void Draw_Warning_Rings();

// Marks the finished line held in Last_P for colour Which and records the marks (502, 503,
// 602, 603) in the board. Kind 5 for a five, 6 for an overline, 3 for a double three.
void Draw_LastPointer(int32_t Which, int32_t Kind);
