// The X server straight, apart from Qt: input events through its test extension, as xdotool
// sends them, and rectangles of the screen read back as they are now.
#pragma once

#include <cstdint>
#include <memory>

class X_Server {
 public:
  X_Server();  // the display of DISPLAY
  ~X_Server();
  bool Open() const;
  void Move_Pointer(int x, int y);  // and waits until the server has it
  void Press_And_Release();         // the left button, sent at once
  // The screen's pixels in the rectangle, each 0xRRGGBB, read with Pixel after a grab.
  void Grab(int x, int y, int width, int height);
  uint32_t Pixel(int x, int y) const;  // relative to the grabbed rectangle

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
