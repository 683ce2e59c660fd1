// The screen tests' hands and eyes on an X display: xdotool for the real mouse and the windows,
// the whole screen as a picture, and the main of a test program that starts the real program.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <cstdio>

// Runs xdotool with the arguments and returns what it printed, trimmed.
inline QString Run_Xdotool(const QStringList &arguments) {
  QProcess tool;
  tool.start(QStringLiteral("xdotool"), arguments);
  tool.waitForFinished(10000);
  return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

inline QImage Screen() {
  return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// A window's outer place on the screen, as xdotool reports it.
inline QRect Window_Geometry(const QString &id) {
  // X=, Y=, WIDTH=, HEIGHT=, one per line.
  int values[4] = {0, 0, 0, 0};
  const char *names[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
  for (const QString &line : Run_Xdotool({"getwindowgeometry", "--shell", id}).split(u'\n'))
    for (int i = 0; i < 4; ++i)
      if (line.startsWith(QLatin1String(names[i])))
        values[i] = line.mid(line.indexOf(u'=') + 1).toInt();
  return {values[0], values[1], values[2], values[3]};
}

// A press and release of the left button at a point of the screen.
inline void Click_At(QPoint at) {
  Run_Xdotool(
      {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

// The main of a screen test program that starts the real program: its path is the one argument.
inline int Run_Screen_Tests(int argc, char **argv, QString &program_path) {
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <program>\n", argv[0]);
    return 2;
  }
  program_path = QString::fromLocal8Bit(argv[1]);
  return RUN_ALL_TESTS();
}
