// The drawing surface of the main window: a persistent image that every drawing procedure
// paints into at once and that the window copies to the screen when it paints.
#pragma once

#include <QColor>
#include <QImage>
#include <cstdint>
#include <functional>

struct Drawing_Surface {
  // At least as large as the client area, never smaller than 1024 x 768.
  QImage image{1024, 768, QImage::Format_RGB32};
  // Asks the owning widget to copy the image to the screen; empty when no window owns it.
  std::function<void()> changed;
  // The main window's outer size (frame, caption and menu bar included), read by the scale.
  int outer_width = 699;
  int outer_height = 476;
  // The window's own background colour (silver), which the board redraw clears with.
  QColor window_colour{192, 192, 192};
  // The canvas state the primitives draw with, as colour values (red in the low byte). Every
  // drawing operation puts the pen colour back and leaves the pen width at 1.
  int32_t pen_color = 0;
  int32_t pen_width = 1;
  // The main window's own colour (silver) until the first board redraw sets the board colour.
  int32_t brush_color = 192 + 192 * 256 + 192 * 65536;
};

extern Drawing_Surface Surface;
