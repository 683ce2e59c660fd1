// The common start of the board view tests: the start values, an empty board, an 800 x 600
// window (scale step 10: spacings 36 and 33, stone radius 12) and pixel reading.
#pragma once

#include <gtest/gtest.h>

#include <QImage>

#include "game/globals.h"
#include "game/new_board.h"
#include "view/geometry.h"
#include "view/primitives.h"
#include "view/surface.h"

constexpr int32_t GREY = Set_RGB(128, 128, 128);
constexpr int32_t MAGENTA = Set_RGB(255, 0, 255);

inline int32_t Pixel(int x, int y) {
  return Colour_Value(Surface.image.pixelColor(x, y));
}

class View_Test : public testing::Test {
 protected:
  void SetUp() override {
    Set_Start_Values();
    Reset_Board();
    isfirst = 0;
    Surface.changed = nullptr;
    Surface.outer_width = 800;
    Surface.outer_height = 600;
    Surface.pen_color = COLOUR_BLACK;
    Surface.pen_width = 1;
    Surface.image.fill(To_QColor(MAGENTA));
    Ca_Display_DaXiao(Set_DaXiao);
  }
};
