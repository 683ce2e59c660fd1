// The real main window offscreen, shared by the match tests: a fresh start of the program per
// test, a recorder in place of the modal windows, presses at crossings and the surface's pixels.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QImage>
#include <QTest>
#include <vector>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "match/sound/sound.h"
#include "tests/support/held_program.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/geometry.h"
#include "view/surface.h"

// One type for every colour the tests look for, so that a pixel and a colour always compare
// as the same kind of value.
inline constexpr QRgb YELLOW = 0xFFFFFF00;
inline constexpr QRgb BLUE = 0xFF0000FF;
inline constexpr QRgb BOARD_GREY = 0xFF808080;

inline QRgb Pixel(int x, int y) {
  return Surface.image.pixel(x, y);
}

// How many pixels of exactly this colour lie in the square of half-size `radius` round a
// crossing.
inline int Pixels_Near(int32_t Row, int32_t Line, QRgb colour, int radius) {
  int n = 0;
  for (int dx = -radius; dx <= radius; ++dx)
    for (int dy = -radius; dy <= radius; ++dy)
      n += Pixel(Crossing_X(Row) + dx, Crossing_Y(Line) + dy) == colour;
  return n;
}

class Main_Window_Fixture : public testing::Test {
 protected:
  // The fixtures built on this one finish their own set-up and then forget the beeps it made.
  void SetUp() override {
    Start_Held_Program();
    saved_dialogs = Dialogs;
    Dialogs.show_modal = [this](QDialog &window) {
      shown_modally.push_back(&window);
      return 0;
    };
  }
  void TearDown() override {
    Dialogs = saved_dialogs;
    End_Program();
  }

  static QPoint Pixel_Of(int32_t Row, int32_t Line) { return {Crossing_X(Row), Crossing_Y(Line)}; }
  static void Press_At(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(MainForm->Client, button, {}, at);
  }
  static void Press(int32_t Row, int32_t Line, Qt::MouseButton button = Qt::LeftButton) {
    Press_At(Pixel_Of(Row, Line), button);
  }
  static void Click(QWidget *control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  }
  // The person's start: "开 始" pressed as a person presses it.
  static void Press_Start() { Click(MainForm->S_Button); }
  static QString Message() { return MainForm->Message_P->Caption(); }

  std::vector<QDialog *> shown_modally;

 private:
  Dialog_Functions saved_dialogs;
};
