// The three ways of ending the program: each closes the main window, which ends the event loop
// at once, with no question asked and nothing changed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "tests/support/held_program.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

// Every dialog the program might open counts as a question asked.
struct Counting_Dialogs {
  int opened = 0;
  Counting_Dialogs() {
    Dialogs.input_query = [this](const QString &, const QString &, const QString &) {
      ++opened;
      return std::optional<QString>();
    };
    Dialogs.open_file = [this](const File_Dialog_Request &) {
      ++opened;
      return std::optional<QString>();
    };
    Dialogs.save_file = Dialogs.open_file;
    Dialogs.message_box = [this](const QString &, const QString &) { ++opened; };
    Dialogs.show_modal = [this](QDialog &) {
      ++opened;
      return 0;
    };
  }
  ~Counting_Dialogs() { Dialogs = Real_Dialogs(); }
};

struct Ending_Case {
  const char *name;
  std::function<void()> end;
};

TEST(Ending, EachWayClosesTheWindowAndEndsTheLoop) {
  const Ending_Case cases[] = {
      {"结  束", [] { QTest::mouseClick(MainForm->E_Button, Qt::LeftButton); }},
      {"X",
       [] {
         // The compact layout shows the small panel.
         MainForm->Panel18->show();
         QTest::mouseClick(MainForm->Panel18, Qt::LeftButton);
       }},
      {"游戏结束", [] { MainForm->N10->trigger(); }},
  };
  for (const Ending_Case &c : cases) {
    SCOPED_TRACE(c.name);
    Counting_Dialogs dialogs;
    Start_Held_Program();
    bool maximized = false;
    // A game running against the computer with points in play.
    QTimer::singleShot(0, [&] {
      maximized = MainForm->isMaximized();
      InTheWork = 1;
      step = 12;
      tot = 75;
      c.end();
    });
    // Should the loop not end, this one ends it with a failure code.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    guard.start(10000);
    EXPECT_EQ(Run_Program(), 0);
    EXPECT_TRUE(maximized);
    EXPECT_EQ(MainForm, nullptr);
    EXPECT_EQ(dialogs.opened, 0);
    EXPECT_EQ(tot, 75);
  }
}

}  // namespace
