// The real program's main window on an X display as the screen tests find and read it: its
// place, the client area's origin found from the status line's pixels, and the stones seen.
#pragma once

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <optional>

#include "tests/support/x_screen.h"

struct Window_Place {
  QRect outer;
  QPoint client;  // the client area's origin on the screen
};

// The status line "小小五子游戏" is an olive panel at (20, 326) of the client area, 158 x 40,
// with a one-pixel bevel, light on the top and left, dark on the right. It is there from the
// start, whether the start panel still covers the board or the first game has already started
// by itself (2.4 s after start). The first row inside its bevel, which its caption never
// reaches, gives the client area's origin.
inline std::optional<QPoint> Client_Origin(const QImage &shot, QRect outer) {
  const QColor olive(128, 128, 0);
  const QColor light(255, 255, 255);
  const QColor dark(128, 128, 128);
  const int left = outer.left() + 20;
  for (int y = outer.top() + 1; y <= outer.bottom(); ++y) {
    if (shot.pixelColor(left, y) != light || shot.pixelColor(left + 157, y) != dark) continue;
    bool inside = true;
    for (int x = left + 1; x < left + 157 && inside; ++x)
      inside = shot.pixelColor(x, y) == olive && shot.pixelColor(x, y - 1) == light;
    if (inside) return QPoint(outer.left(), y - 327);
  }
  return std::nullopt;
}

inline QString Window_Id() {
  return Run_Xdotool({"search", "--name", "连 珠"}).section(u'\n', 0, 0);
}

// Waits for the main window, then gives it the whole screen as a window manager does for a
// maximized window (a bare X server has none).
inline std::optional<Window_Place> Wait_For_Window() {
  QElapsedTimer clock;
  clock.start();
  QString id;
  while (id.isEmpty() && clock.elapsed() < 30000) {
    QTest::qWait(200);
    id = Window_Id();
  }
  if (id.isEmpty()) return std::nullopt;
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  Run_Xdotool({"windowmove", "--sync", id, "0", "0"});
  Run_Xdotool({"windowsize", "--sync", id, QString::number(screen.width()),
               QString::number(screen.height())});
  while (clock.elapsed() < 30000) {
    QTest::qWait(200);
    const QRect outer = Window_Geometry(id);
    if (outer.size() != screen.size()) continue;
    if (const auto client = Client_Origin(Screen(), outer)) return Window_Place{outer, *client};
  }
  return std::nullopt;
}

// What a crossing shows, read from the grey stones of the start style: a pixel off the cross
// arms and the grid lines, dark on black, bright on white, the board grey when empty.
enum Seen { SEEN_EMPTY, SEEN_BLACK, SEEN_WHITE };

inline Seen Seen_At(const QImage &shot, QPoint centre) {
  const int grey = qGray(shot.pixel(centre + QPoint(2, 2)));
  if (grey < 100) return SEEN_BLACK;
  if (grey > 170) return SEEN_WHITE;
  return SEEN_EMPTY;
}

inline bool Yellow_Near(const QImage &shot, QPoint centre) {
  for (int d = 1; d <= 3; ++d)
    if (shot.pixelColor(centre + QPoint(d, 0)) == QColor(255, 255, 0)) return true;
  return false;
}
