// The board's part of the main window's handlers: repaint, resize, the four board-shift
// panels and the board colour switch.
#pragma once

#include <cstdint>

// How far the board-shift panels move the board (Left_Va wraps round modulo 280).
constexpr int32_t SHIFT_RIGHT_SMALL = 10;  // Panel9
constexpr int32_t SHIFT_RIGHT_LARGE = 40;  // Panel10
constexpr int32_t SHIFT_LEFT_SMALL = 270;  // Panel15
constexpr int32_t SHIFT_LEFT_LARGE = 240;  // Panel14

// The repaint: Left_Va 0 counts as unset and becomes 181, a pen width below 1 becomes 2, then
// the whole board is redrawn.
void Paint_Whole_Board();

// The resize: the scale from the new window size, then the whole board.
void Resize_Whole_Board();

// A board-shift panel: Left_Va moved by the amount modulo 280, the scale again, the board.
void Shift_Board(int32_t amount);

// The board colour switch: the next of the eight board colours, the whole board redrawn. The
// warning marks that follow it belong to the caller, which knows the computer player.
void Next_Board_Colour();
