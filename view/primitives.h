// The three primitives every board picture is built from (filled rectangle, line, ellipse
// outline) with the edge rules the pictures are measured in, and the colour values they take.
#pragma once

#include <QColor>
#include <cstdint>

// A colour value: red in the low byte, then green, then blue.
constexpr int32_t Set_RGB(int32_t RR, int32_t GG, int32_t BB) {
  return BB * 65536 + GG * 256 + RR;
}
constexpr int32_t Red_Of(int32_t colour) {
  return colour % 256;
}
constexpr int32_t Green_Of(int32_t colour) {
  return colour / 256 % 256;
}
constexpr int32_t Blue_Of(int32_t colour) {
  return colour / 65536;
}

constexpr int32_t COLOUR_BLACK = Set_RGB(0, 0, 0);
constexpr int32_t COLOUR_RED = Set_RGB(255, 0, 0);
constexpr int32_t COLOUR_BLUE = Set_RGB(0, 0, 255);
constexpr int32_t COLOUR_YELLOW = Set_RGB(255, 255, 0);

QColor To_QColor(int32_t colour);
int32_t Colour_Value(const QColor &colour);

// Keeps one painter open on the surface for a whole drawing operation. Operations nest; when
// the outermost one ends, the window is asked to show the new picture.
class Drawing_Scope {
 public:
  Drawing_Scope();
  ~Drawing_Scope();
  Drawing_Scope(const Drawing_Scope &) = delete;
  Drawing_Scope &operator=(const Drawing_Scope &) = delete;
};

// Outline in the pen, inside in the brush; column x2 and row y2 are not painted.
void Draw_Rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// A line in the pen from (xa, ya) towards (xb, yb); the end point itself is not painted.
void Draw_Line(int32_t xa, int32_t ya, int32_t xb, int32_t yb);

// The closed ellipse outline inscribed in the rectangle (x1, y1, x2, y2), right and bottom
// exclusive as for rectangles, in the pen.
void Draw_Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// The ring of half-size h at (cx, cy): the ellipse inscribed in the square around it.
inline void Draw_Ring(int32_t cx, int32_t cy, int32_t h) {
  Draw_Ellipse(cx - h, cy - h, cx + h, cy + h);
}
