// The rules and options window on the real main window offscreen: opened as the player opens
// it, with a script in place of the person sitting in front of the shown window.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <functional>
#include <utility>

#include "hooks/dialogs.h"
#include "net/connection.h"
#include "tests/match/human_window.h"
#include "ui/form_set.h"
#include "ui/main_window.h"

class Rules_Window : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    // The main window's first repaint is behind it, so that only the window's own doings draw.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    ASSERT_TRUE(QTest::qWaitForWindowActive(MainForm));
    // The roles really listen and connect: on a port of the system's choosing, and the person
    // asked for the peer's address cancels.
    saved_ports = Ports;
    Ports.listen = 0;
    Dialogs.input_query = [](const QString &, const QString &, const QString &) {
      return std::optional<QString>();
    };
    Dialogs.show_modal = [this](QDialog &window) {
      shown_modally.push_back(&window);
      window.show();
      window.activateWindow();
      // A dialog counts as active with its parent; wait until it holds the input focus itself.
      EXPECT_TRUE(
          QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }));
      auto in_window = std::exchange(script, nullptr);
      if (in_window) in_window();
      // What the script left open the player confirms.
      if (window.isVisible()) Click(FormSet->Button1);
      EXPECT_FALSE(window.isVisible());
      return window.result();
    };
  }

  void TearDown() override {
    Human_Window::TearDown();
    Ports = saved_ports;
  }

  // Opens the window from the menu item "规则定义", does what the script does in it, and lets
  // "确 认" close it unless the script closed it.
  void Open_Rules(std::function<void()> in_window = nullptr) {
    script = std::move(in_window);
    MainForm->n2->trigger();
  }

  // A press on the box or choice itself, where its mark is.
  static void Tick(QAbstractButton *control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
  }

  // Types a text over the editable list's text.
  static void Type_Into(QComboBox *list, const QString &text) {
    list->setFocus(Qt::MouseFocusReason);
    list->lineEdit()->selectAll();
    QTest::keyClicks(list->lineEdit(), text);
  }

  static bool Shown_In_Window(const QWidget *control) { return control->isVisibleTo(FormSet); }

  std::function<void()> script;

 private:
  Peer_Ports saved_ports;
};
