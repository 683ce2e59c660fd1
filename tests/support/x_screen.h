// The screen tests' hands and eyes on an X display: xdotool for the real mouse and the windows,
// and the whole screen as a picture.
#pragma once

#include <QGuiApplication>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QScreen>
#include <QStringList>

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

// A press and release of the left button at a point of the screen.
inline void Click_At(QPoint at) {
  Run_Xdotool(
      {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}
