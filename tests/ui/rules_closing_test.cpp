// Every way the rules window closes runs its closing once, and the window is modal for real:
// the main window's 100 ms timer keeps running while it is shown.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "game/globals.h"
#include "tests/ui/rules_window.h"

namespace {

using Closing = Rules_Window;

struct Way {
  const char *name;
  void (*close)();
};

const Way WAYS[] = {
    {"TheButton", [] { QTest::mouseClick(FormSet->Button1, Qt::LeftButton); }},
    {"TheCloseBox", [] { FormSet->windowHandle()->close(); }},
    {"Escape", [] { QTest::keyClick(FormSet, Qt::Key_Escape); }},
    {"TheProgramHidingIt", [] { FormSet->hide(); }},
    {"TheProgramClosingIt", [] { FormSet->close(); }},
};

TEST_F(Closing, EveryWayOfClosingRunsTheClosing) {
  for (const Way &way : WAYS) {
    bool closed_in_script = false;
    Open_Rules([&] {
      ASSERT_TRUE(FormOpen);
      way.close();
      EXPECT_FALSE(FormSet->isVisible()) << way.name;
      // Set by the closing itself, before the opening procedure goes on.
      EXPECT_FALSE(FormOpen) << way.name;
      closed_in_script = true;
      // Hiding the hidden window is no closing.
      FormOpen = true;
      FormSet->hide();
      EXPECT_TRUE(FormOpen) << way.name;
    });
    EXPECT_TRUE(closed_in_script) << way.name;
    EXPECT_FALSE(FormOpen) << way.name;
  }
  EXPECT_EQ(shown_modally.size(), std::size(WAYS));
}

TEST_F(Closing, TheTimerGoesOnWhileTheWindowIsShownModally) {
  Dialogs.show_modal = Real_Dialogs().show_modal;
  int ticks = 0;
  const QMetaObject::Connection counting =
      QObject::connect(MainForm->Timer1, &QTimer::timeout, [&] { ++ticks; });
  int ticks_when_closed = -1;
  // The window closes once the clock has ticked three times, or after ten seconds without
  // them: a loaded machine may stretch the ticks, but a timer held by the window never ticks.
  QElapsedTimer waited;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (ticks < 3 && waited.elapsed() < 10000) return;
    watch.stop();
    ticks_when_closed = ticks;
    EXPECT_TRUE(FormSet->isModal());
    EXPECT_TRUE(FormSet->isVisible());
    QTest::keyClick(FormSet, Qt::Key_Escape);
  });
  QTimer::singleShot(0, [&] {
    MainForm->Timer1->start();
    waited.start();
    watch.start();
  });
  MainForm->n2Click();
  MainForm->Timer1->stop();
  QObject::disconnect(counting);
  EXPECT_GE(ticks_when_closed, 3);
  EXPECT_FALSE(FormSet->isVisible());
  EXPECT_FALSE(FormOpen);
}

}  // namespace
