// The real main window for the tests of the person's moves: started as the program starts
// it, shown offscreen, the board on its surface, the modal windows answered by the test, and
// the mouse pressed at the pixel of a crossing.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <vector>

#include "game/globals.h"
#include "game/move_code.h"
#include "match/sound.h"
#include "ui/dialogs.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/board_events.h"
#include "view/geometry.h"
#include "view/surface.h"

class Human_Window : public testing::Test {
 protected:
  void SetUp() override {
    Start_Program();
    saved_dialogs = Dialogs;
    Dialogs.show_modal = [this](QDialog &window) {
      shown_modally.push_back(&window);
      return 0;
    };
    MainForm->show();
    Resize_Whole_Board();
    Forget_Beeps();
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
  static QRgb Pixel(int x, int y) { return Surface.image.pixel(x, y); }

  // Puts stones on the board as if they had been played, in move order, for positions that
  // would take many presses to reach.
  static void Place_Moves(std::initializer_list<int32_t> codes) {
    for (const int32_t code : codes) {
      ++step;
      QiZi_Step[step] = code;
      QiZi[Code_Row(code)][Code_Line(code)] = step % 2 == 1 ? BLACK : WHITE;
    }
  }

  // How many pixels of exactly this colour lie in the square of half-size 6 round a crossing.
  static int Pixels_Near(int32_t Row, int32_t Line, QRgb colour) {
    int n = 0;
    for (int dx = -6; dx <= 6; ++dx)
      for (int dy = -6; dy <= 6; ++dy)
        n += Pixel(Crossing_X(Row) + dx, Crossing_Y(Line) + dy) == colour;
    return n;
  }

  std::vector<QDialog *> shown_modally;

 private:
  Dialog_Functions saved_dialogs;
};

inline constexpr QRgb YELLOW = 0xFFFFFF00;
inline constexpr QRgb BLUE = 0xFF0000FF;
