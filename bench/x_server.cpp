// Xlib alone in its own file: its macros and its Screen type clash with the Qt headers.
#include "bench/x_server.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

// Wraps one X display connection and at most one grabbed image. The constructor connects and Open
// tells whether that worked; input and grabs need that connection, and Pixel needs a Grab before
// it.
struct X_Server::Parts {
  Display *display = nullptr;
  XImage *image = nullptr;
};

X_Server::X_Server() : parts_(std::make_unique<Parts>()) {
  parts_->display = XOpenDisplay(nullptr);
}

X_Server::~X_Server() {
  if (parts_->image != nullptr) XDestroyImage(parts_->image);
  if (parts_->display != nullptr) XCloseDisplay(parts_->display);
}

bool X_Server::Open() const {
  return parts_->display != nullptr;
}

void X_Server::Move_Pointer(int x, int y) {
  XTestFakeMotionEvent(parts_->display, DefaultScreen(parts_->display), x, y, 0);
  XSync(parts_->display, False);
}

void X_Server::Press_And_Release() {
  XTestFakeButtonEvent(parts_->display, 1, True, 0);
  XTestFakeButtonEvent(parts_->display, 1, False, 0);
  // The flush sends both events without waiting for the server, where Move_Pointer's XSync waits
  // for a round trip.
  XFlush(parts_->display);
}

void X_Server::Grab(int x, int y, int width, int height) {
  // Each grab frees the image before it, so earlier pixels are gone.
  if (parts_->image != nullptr) XDestroyImage(parts_->image);
  parts_->image =
      XGetImage(parts_->display, DefaultRootWindow(parts_->display), x, y,
                static_cast<unsigned>(width), static_cast<unsigned>(height), AllPlanes, ZPixmap);
}

uint32_t X_Server::Pixel(int x, int y) const {
  // Keeps the low 24 bits: 0xFF102030 reads as 0x102030.
  return static_cast<uint32_t>(XGetPixel(parts_->image, x, y)) & 0xFFFFFFu;
}
