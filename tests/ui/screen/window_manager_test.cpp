// The real program on a virtual X display, with a real window manager (openbox) where a desktop
// has one and without one where none runs: the window's size after the layout switches, the
// dialogs' title bars and what minimising one does, and the start without a window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "tests/support/x_screen.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/geometry.h"
#include "view/new_game_board.h"
#include "view/surface.h"

namespace {

bool Window_Manager_Runs() {
  return qEnvironmentVariable("WEILAN_WINDOW_MANAGER") == QStringLiteral("openbox");
}

QString Id(QWidget *window) {
  return QString::number(window->winId());
}

// One property of a window as xprop prints it, without its name.
QString Property(QWidget *window, const char *name) {
  QProcess xprop;
  xprop.start(QStringLiteral("xprop"), {"-id", Id(window), QString::fromLatin1(name)});
  xprop.waitForFinished(10000);
  const QString line = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
  const qsizetype equals = line.indexOf(u'=');
  return equals < 0 ? line : line.mid(equals + 1).trimmed();
}

// "Normal" or "Iconic", as the window manager keeps the window.
QString Wm_State(QWidget *window) {
  const QString state = Property(window, "WM_STATE");
  const qsizetype at = state.indexOf(QStringLiteral("window state:"));
  return at < 0 ? state : state.mid(at + 13).section(u'\n', 0, 0).trimmed();
}

// The window's place as the X server has it, once the window manager has stopped moving it.
QRect Settled_Geometry(QWidget *window) {
  QRect last = Window_Geometry(Id(window));
  for (int round = 0; round < 30; ++round) {
    QTest::qWait(150);
    const QRect now = Window_Geometry(Id(window));
    if (now == last && window->geometry().size() == now.size()) return now;
    last = now;
  }
  return last;
}

// Runs the program with its real start, `script` inside its event loop, and ends it with
// "结  束".
void Run_Program_With(const std::function<void()> &script) {
  Start_Program();
  // The clock would start a game and move the buttons; the scripts drive what they need.
  MainForm->Timer1->stop();
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    script();
    QTest::mouseClick(MainForm->E_Button, Qt::LeftButton);
  });
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(240000);
  ASSERT_EQ(Run_Program(), 0);
}

TEST(No_Window_Manager, TheWindowTakesTheScreensAvailableArea) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  ASSERT_FALSE(Window_Manager_Runs());
  Run_Program_With([] {
    const QRect area = MainForm->screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Window_Geometry(Id(MainForm)) == area; }, 5000))
        << "the window stayed at " << Window_Geometry(Id(MainForm)).width() << " x "
        << Window_Geometry(Id(MainForm)).height();
    // The buttons at the foot of the side column lie inside the window.
    for (QPushButton *button : {MainForm->S_Button, MainForm->E_Button})
      EXPECT_TRUE(MainForm->Client->rect().contains(button->geometry()));
  });
}

// The whole board and its frame lie in the window after the compact layout and back, and after
// "信息提示" off and on, for small, middle and large boards at a large and a small scale; the
// client area stays on the screen. The board's frame on the screen is the one on the surface.
TEST(Layouts_On_Screen, TheWholeBoardFitsAfterEverySwitch) {
  ASSERT_TRUE(Window_Manager_Runs());
  Run_Program_With([] {
    const QRect screen = MainForm->screen()->geometry();
    Settled_Geometry(MainForm);
    QTest::mouseClick(MainForm->S_Button, Qt::LeftButton);
    const struct {
      const char *name;
      std::function<void()> press;
    } switches[] = {
        {"compact", [] { QTest::mouseClick(MainForm->Panel1, Qt::LeftButton); }},
        {"full", [] { QTest::mouseClick(MainForm->Panel16, Qt::LeftButton); }},
        {"information off", [] { MainForm->N6->trigger(); }},
        {"information on", [] { MainForm->N6->trigger(); }},
    };
    for (const int32_t size : {7, 15, 21}) {
      for (const char *scale : {"150%", " 60%"}) {
        // Each case from the maximized window, as a player starts.
        MainForm->showMaximized();
        Settled_Geometry(MainForm);
        MAX = size;
        Set_DaXiao = Scale_Cap_Of(QString::fromLatin1(scale));
        step = -1;
        Init_QiJu();
        MainForm->FormResize();
        for (const auto &press : switches) {
          press.press();
          const QRect outer = Settled_Geometry(MainForm);
          const std::string where = std::to_string(size) + " lines at " + scale + ", " +
                                    press.name + ": window " + std::to_string(outer.width()) +
                                    " x " + std::to_string(outer.height());
          const int right = Left_Va + EveryRow * (MAX + 1);
          const int bottom = EveryLine * (MAX + 1);
          ASSERT_LT(right, MainForm->Client->width()) << where;
          ASSERT_LT(bottom, MainForm->Client->height()) << where;
          // The client area on the screen; a window manager may push a border off its edge.
          const QRect client(MainForm->Client->mapToGlobal(QPoint(0, 0)), MainForm->Client->size());
          EXPECT_TRUE(screen.contains(client))
              << where << ", client at " << client.x() << "," << client.y() << " " << client.width()
              << " x " << client.height();
          // The frame's far corner and the middles of its right and bottom edges, on the screen.
          const QPoint points[] = {QPoint(right, bottom), QPoint(right, bottom / 2),
                                   QPoint(right / 2 + Left_Va / 2, bottom)};
          const auto on_screen = [&] {
            const QImage shot = Screen();
            for (const QPoint point : points)
              if (shot.pixel(MainForm->Client->mapToGlobal(point)) != Surface.image.pixel(point))
                return false;
            return true;
          };
          // The picture reaches the screen when the window is next painted.
          EXPECT_TRUE(QTest::qWaitFor(on_screen, 5000)) << where;
        }
      }
    }
  });
}

// Each kind of dialog asks for a title and a close box only (the algorithm list a maximise box
// besides) and belongs to the main window;
// minimising one through the window manager hides neither it nor the main window for good.
TEST(Dialogs_On_Screen, OnlyACloseBoxAndMinimisingOneHidesNothing) {
  ASSERT_TRUE(Window_Manager_Runs());
  Run_Program_With([] {
    Settled_Geometry(MainForm);
    // The algorithm list alone is made to be read maximized, and keeps its maximise box.
    const struct {
      const char *name;
      std::function<void()> open;
      bool may_maximize = false;
    } dialogs[] = {
        {"rules and options", [] { MainForm->n2Click(); }},
        {"game rules", [] { MainForm->N3Click(); }},
        {"algorithm list", [] { MainForm->ruleClick(); }, true},
        {"message box",
         [] { Dialogs.message_box(QStringLiteral("测试"), QStringLiteral("警告：")); }},
        {"text input",
         [] { Dialogs.input_query(QStringLiteral("计算机连接"), QStringLiteral("?"), {}); }},
        {"save file",
         [] {
           Dialogs.save_file({QStringLiteral("保存"),
                              QStringLiteral("All (*)"),
                              {},
                              QStringLiteral("Noname"),
                              QDir::tempPath()});
         }},
    };
    for (const auto &dialog : dialogs) {
      bool probed = false;
      QTimer::singleShot(0, [&] {
        QWidget *shown = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return (shown = QApplication::activeModalWidget()) != nullptr; }, 10000))
            << dialog.name;
        if (shown == nullptr) return;
        EXPECT_TRUE(QTest::qWaitForWindowExposed(shown)) << dialog.name;
        Settled_Geometry(shown);
        // flags, functions, decorations, ...: decorations are asked for and hold neither the
        // minimise (0x20) nor the maximise (0x40) box, nor all of them (0x1).
        const QStringList hints = Property(shown, "_MOTIF_WM_HINTS").split(u',');
        ASSERT_GE(hints.size(), 3) << dialog.name;
        const int flags = hints[0].trimmed().toInt(nullptr, 16);
        const int decorations = hints[2].trimmed().toInt(nullptr, 16);
        EXPECT_TRUE(flags & 0x2) << dialog.name;
        EXPECT_EQ(decorations & (dialog.may_maximize ? 0x21 : 0x61), 0)
            << dialog.name << ": " << hints.join(u',').toStdString();
        EXPECT_TRUE(Property(shown, "WM_TRANSIENT_FOR")
                        .endsWith(QStringLiteral("0x") + QString::number(MainForm->winId(), 16)))
            << dialog.name;

        Run_Xdotool({"windowminimize", Id(shown)});
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
              return Wm_State(MainForm) == QStringLiteral("Normal") &&
                     Wm_State(shown) == QStringLiteral("Normal");
            },
            5000))
            << dialog.name << ": main window " << Wm_State(MainForm).toStdString() << ", dialog "
            << Wm_State(shown).toStdString();
        probed = true;
        shown->close();
      });
      dialog.open();
      EXPECT_TRUE(probed) << dialog.name;
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << dialog.name;
    }
    EXPECT_EQ(Wm_State(MainForm), QStringLiteral("Normal"));
  });
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
