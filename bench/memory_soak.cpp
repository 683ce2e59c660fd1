// The whole program offscreen, played for a long time in one process, its heap measured as it
// goes: "games N" plays N games against the computer with presses on random empty crossings;
// "session MINUTES" presses crossings, panels and menu items at random with the clock, the music
// and the sound output running. Modal windows close at once; nothing goes to the network.
#include <malloc.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "match/sound/music_player.h"
#include "match/sound/sound.h"
#include "match/sound/sound_output.h"
#include "ui/main_window.h"
#include "ui/panel.h"
#include "ui/start_up.h"
#include "view/geometry.h"

namespace {

std::mt19937 chance(20261218);

long Heap_Bytes() {
  return static_cast<long>(mallinfo2().uordblks);
}

long Resident_Kilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

void Report(const char *unit, long count, double seconds) {
  malloc_trim(0);
  std::printf("%s %8ld  %8.1f s  heap %10ld B  resident %8ld kB\n", unit, count, seconds,
              Heap_Bytes(), Resident_Kilobytes());
  std::fflush(stdout);
}

// A press of the person on a random empty crossing.
void Press_Empty_Crossing() {
  std::vector<int32_t> empty;
  for (int32_t Row = 1; Row <= MAX; ++Row)
    for (int32_t Line = 1; Line <= MAX; ++Line)
      if (QiZi[Row][Line] != 0 && QiZi[Row][Line] != 1) empty.push_back(Row * 100 + Line);
  if (empty.empty()) return;
  const int32_t code = empty[chance() % empty.size()];
  MainForm->FormMouseDown(Qt::LeftButton, Crossing_X(code / 100), Crossing_Y(code % 100));
}

// Games as a person plays them: presses, now and then an undo, one game in ten given up by a
// new game before its end; the clock's tick runs between the moves.
void Play_Games(long games) {
  QElapsedTimer clock;
  clock.start();
  Report("games", 0, 0);
  for (long game = 1; game <= games; ++game) {
    MainForm->S_ButtonClick();
    const bool give_up = chance() % 10 == 0;
    for (int presses = 0; InTheWork == 1 && presses < 1000; ++presses) {
      if (give_up && presses == 6) break;
      if (chance() % 8 == 0) MainForm->Panel19Click();
      Press_Empty_Crossing();
      MainForm->Timer1Timer();
      QCoreApplication::processEvents();
    }
    if (game % 1000 == 0) Report("games", game, clock.elapsed() / 1000.0);
  }
}

// Everything a person can click on the main window but the two that end the program.
std::vector<QWidget *> Clickable_Controls() {
  std::vector<QWidget *> controls;
  for (QWidget *w : MainForm->Client->findChildren<QWidget *>()) {
    if (w == MainForm->E_Button || w == MainForm->Panel18) continue;
    if (qobject_cast<Panel *>(w) || qobject_cast<QAbstractButton *>(w)) controls.push_back(w);
  }
  return controls;
}

std::vector<QAction *> Menu_Items() {
  std::vector<QAction *> items;
  for (QMenu *menu :
       {MainForm->Menu_Set, MainForm->Menu_Idea, MainForm->Menu_Talk, MainForm->Menu_Help})
    for (QAction *item : menu->actions())
      if (item != MainForm->N10 && !item->isSeparator() && item->menu() == nullptr)
        items.push_back(item);
  return items;
}

void Play_Session(double minutes) {
  const std::vector<QWidget *> controls = Clickable_Controls();
  const std::vector<QAction *> items = Menu_Items();
  QElapsedTimer clock;
  clock.start();
  long actions = 0;
  qint64 next_report = 0;
  while (clock.elapsed() < minutes * 60000) {
    const unsigned kind = chance() % 8;
    if (kind < 5) {
      const int32_t Row = 1 + static_cast<int32_t>(chance() % MAX);
      const int32_t Line = 1 + static_cast<int32_t>(chance() % MAX);
      QTest::mouseClick(MainForm->Client, Qt::LeftButton, {},
                        QPoint(Crossing_X(Row), Crossing_Y(Line)));
    } else if (kind < 7) {
      QWidget *control = controls[chance() % controls.size()];
      if (control->isVisible())
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    } else {
      items[chance() % items.size()]->trigger();
    }
    ++actions;
    // A person's pace: a few actions a second, with the clock and the sockets running between.
    QElapsedTimer pause;
    pause.start();
    while (pause.elapsed() < 50) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(2);
    }
    if (clock.elapsed() >= next_report) {
      Report("minute", static_cast<long>(clock.elapsed() / 60000), clock.elapsed() / 1000.0);
      next_report += 60000;
    }
  }
  std::printf("%ld actions\n", actions);
  Report("minute", static_cast<long>(minutes), clock.elapsed() / 1000.0);
}

// The music played to its end and again, `loops` times, rendered as fast as it goes on a mixer
// of its own, as the loop plays it for a player who leaves the game running for hours.
void Play_Music(long loops) {
  Sound_Mixer mixer;
  Music_Player music(mixer);
  if (!music.Open(QStringLiteral("music.mid"))) {
    std::fprintf(stderr, "no playable music.mid in the current folder\n");
    return;
  }
  long ended = 0;
  QObject::connect(&music, &Music_Player::Finished, [&] {
    ++ended;
    music.Play();
  });
  QElapsedTimer clock;
  clock.start();
  Report("loops", 0, 0);
  music.Play();
  std::vector<int16_t> chunk(4096 * Mixer_Channels);
  long reported = 0;
  while (ended < loops) {
    mixer.Render(chunk.data(), 4096);
    QCoreApplication::processEvents();
    if (ended % 10 == 0 && ended != reported) {
      reported = ended;
      Report("loops", ended, clock.elapsed() / 1000.0);
    }
  }
}

}  // namespace

int main(int argc, char **argv) {
  const std::string mode = argc >= 3 ? argv[1] : "";
  if (mode != "games" && mode != "session" && mode != "music") {
    std::fprintf(stderr, "usage: %s games N | session MINUTES | music LOOPS\n", argv[0]);
    return 2;
  }
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  Sound_Output sound_output(Program_Mixer());
  // A window shown modally is looked at for a moment: a few of its controls are clicked and it
  // is closed, with its changes taken or not, as a person does.
  Dialogs.show_modal = [](QDialog &window) {
    QTimer::singleShot(150, &window, [&window] {
      std::vector<QWidget *> controls;
      for (QWidget *w : window.findChildren<QWidget *>())
        if (w->isVisible() && (qobject_cast<QAbstractButton *>(w) || qobject_cast<Panel *>(w) ||
                               qobject_cast<QComboBox *>(w) || qobject_cast<QScrollBar *>(w)))
          controls.push_back(w);
      for (int n = chance() % 4; n > 0 && !controls.empty() && window.isVisible(); --n) {
        QWidget *control = controls[chance() % controls.size()];
        if (auto *list = qobject_cast<QComboBox *>(control)) {
          list->setCurrentIndex(static_cast<int>(chance() % std::max(1, list->count())));
        } else if (auto *bar = qobject_cast<QScrollBar *>(control)) {
          bar->setValue(bar->minimum() +
                        static_cast<int>(chance() % (bar->maximum() - bar->minimum() + 1)));
        } else {
          QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        }
      }
      if (window.isVisible()) chance() % 2 == 0 ? window.accept() : window.reject();
    });
    return window.exec();
  };
  Dialogs.message_box = [](const QString &, const QString &) {};
  Dialogs.input_query = [](const QString &, const QString &, const QString &) {
    return std::optional<QString>();
  };
  Dialogs.open_file = [](const File_Dialog_Request &) { return std::optional<QString>(); };
  Dialogs.save_file = Dialogs.open_file;
  Start_Program();
  MainForm->show();
  if (mode == "games") {
    Play_Games(std::atol(argv[2]));
  } else if (mode == "session") {
    Play_Session(std::atof(argv[2]));
  } else {
    Play_Music(std::atol(argv[2]));
  }
  End_Program();
  return 0;
}
