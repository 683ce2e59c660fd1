// The real program under a real floating window manager: while a modal window is open, a click
// on the main window leaves the modal window on top, as it belongs to the main window. Tried with
// the about window, opened from the keyboard through the menu's letter, and with the file dialog
// of "苦", opened by a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <functional>
#include <optional>

#include "tests/match/screen/program_window.h"
#include "tests/support/x_screen.h"

namespace {

QString Program_Path;

bool Wait_For(const std::function<bool()> &done, int ms = 30000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QTest::qWait(100);
  }
  return true;
}

// The program's visible windows with a title other than the main one: the modal window that is
// open (the window manager's frames carry no title, the program's helper windows are unmapped).
QString Other_Window(qint64 pid, const QString &main_id) {
  const QStringList ids = Run_Xdotool({"search", "--all", "--onlyvisible", "--pid",
                                       QString::number(pid), "--name", "."})
                              .split(u'\n');
  for (const QString &id : ids)
    if (!id.isEmpty() && id != main_id) return id;
  return QString();
}

// The window a window is transient for, as its decimal id; empty when it names none.
QString Transient_For(const QString &id) {
  QProcess tool;
  tool.start(QStringLiteral("xprop"), {"-id", id, "WM_TRANSIENT_FOR"});
  tool.waitForFinished(10000);
  // "WM_TRANSIENT_FOR(WINDOW): window id # 0x400006"
  const QString text = QString::fromUtf8(tool.readAllStandardOutput());
  if (!text.contains(u'#')) return QString();
  return QString::number(text.section(u'#', 1).trimmed().toULongLong(nullptr, 16));
}

// The program's windows in the window manager's stacking order, bottom first, as decimal ids.
QStringList Stacking_Order() {
  QProcess tool;
  tool.start(QStringLiteral("xprop"), {"-root", "_NET_CLIENT_LIST_STACKING"});
  tool.waitForFinished(10000);
  // "_NET_CLIENT_LIST_STACKING(WINDOW): window id # 0x400006, 0x400049"
  const QString text = QString::fromUtf8(tool.readAllStandardOutput());
  QStringList order;
  for (const QString &hex : text.section(u'#', 1).split(u',', Qt::SkipEmptyParts))
    order << QString::number(hex.trimmed().toULongLong(nullptr, 16));
  return order;
}

class Modal_On_Top : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(Program_Path, {});
    ASSERT_TRUE(program.waitForStarted(10000));
    ASSERT_TRUE(Wait_For([&] {
      main_id = Window_Id();
      if (main_id.isEmpty()) return false;
      client = Client_Origin(Screen(), Window_Geometry(main_id));
      return client.has_value();
    })) << "the main window never showed";
  }
  void TearDown() override {
    program.kill();
    program.waitForFinished(10000);
  }

  // Opens the modal window, clicks the main window beside it and expects it still on top.
  // A window whose content never changes by itself is also compared pixel for pixel.
  void Expect_Stays_On_Top(const std::function<void()> &open, bool still_picture) {
    open();
    QString modal;
    ASSERT_TRUE(Wait_For([&] {
      modal = Other_Window(program.processId(), main_id);
      return !modal.isEmpty();
    })) << "the modal window never showed";
    QTest::qWait(500);
    // What every window manager reads to keep a window above the one it belongs to.
    EXPECT_EQ(Transient_For(modal), main_id);
    const QRect place = Window_Geometry(modal);
    // The geometry of a window in a frame is reported some pixels off; the inside is compared,
    // as the main window beside it changes meanwhile (its game starts by itself).
    const QRect inside = place.adjusted(30, 60, -30, -60);
    const QImage before = Screen().copy(inside);
    // The main window's board area, left and right of the modal window.
    const QRect main_place = Window_Geometry(main_id);
    const QPoint left(std::max(main_place.left() + 200, place.left() - 40), place.center().y());
    const QPoint right(std::min(main_place.right() - 20, place.right() + 40), place.center().y());
    ASSERT_FALSE(place.contains(left));
    ASSERT_FALSE(place.contains(right));
    for (const QPoint &at : {left, right}) {
      Click_At(at);
      QTest::qWait(500);
      const QImage after = Screen();
      const QStringList order = Stacking_Order();
      EXPECT_GT(order.indexOf(modal), order.indexOf(main_id))
          << "the main window came over the modal window";
      if (!still_picture) continue;
      EXPECT_EQ(after.copy(inside), before) << "the modal window's picture was covered";
      EXPECT_EQ(Other_Window(program.processId(), main_id), modal);
    }
    Run_Xdotool({"windowfocus", "--sync", modal});
    Run_Xdotool({"key", "Escape"});
    EXPECT_TRUE(Wait_For([&] { return Other_Window(program.processId(), main_id).isEmpty(); }))
        << "Escape closed the modal window";
  }

  QProcess program;
  QString main_id;
  std::optional<QPoint> client;
};

TEST_F(Modal_On_Top, AboutWindowOpenedFromTheHelpMenu) {
  Expect_Stays_On_Top(
      [&] {
        Run_Xdotool({"windowfocus", "--sync", main_id});
        // Alt and H open "帮助_Help"; its last item is "关于 ...".
        Run_Xdotool({"key", "--delay", "100", "alt+h", "Up", "Return"});
      },
      true);
}

TEST_F(Modal_On_Top, FileDialogOfTheLoadPanel) {
  // "苦" stands at (25, 178) of the client area, 61 x 44.
  // Its list of files fills in by itself, so only the stacking order is compared.
  Expect_Stays_On_Top([&] { Click_At(*client + QPoint(25 + 30, 178 + 20)); }, false);
}

}  // namespace

int main(int argc, char **argv) {
  return Run_Screen_Tests(argc, argv, Program_Path);
}
