// The drawing surface of the main window: a persistent image that every drawing procedure
// paints into at once and that the window copies to the screen when it paints.
#pragma once

#include <QColor>
#include <QImage>
#include <functional>

struct Drawing_Surface {
  // At least as large as the client area, never smaller than 1024 x 768.
  QImage image{1024, 768, QImage::Format_RGB32};
  // Asks the owning widget to copy the image to the screen; empty when no window owns it.
  std::function<void()> changed;
  // The main window's outer size (frame, caption and menu bar included), read by the scale.
  int outer_width = 699;
  int outer_height = 476;
  // The system's button-face colour, the window background around the board.
  QColor button_face{240, 240, 240};
};

extern Drawing_Surface Surface;
