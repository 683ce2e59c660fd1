// Renders the program's icon, drawn in code, into the hicolor PNG files the installation
// ships: weilan_render_icons FOLDER NAME SIZE... writes FOLDER/SIZExSIZE/apps/NAME.png.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

#include "ui/program_icon.h"

int main(int argc, char **argv) {
  // The build has no display; the drawing needs none.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc < 4) {
    std::fputs("usage: weilan_render_icons FOLDER NAME SIZE...\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int k = 3; k < argc; ++k) {
    bool number = false;
    const int size = QString::fromLocal8Bit(argv[k]).toInt(&number);
    if (!number || size < 1 || size > 1024) {
      std::fprintf(stderr, "weilan_render_icons: bad size %s\n", argv[k]);
      return 2;
    }
    const QString apps = QStringLiteral("%1/%2x%2/apps").arg(folder).arg(size);
    const QString file = QStringLiteral("%1/%2.png").arg(apps, name);
    if (!QDir().mkpath(apps) || !Program_Icon_Image(size).save(file, "PNG")) {
      std::fprintf(stderr, "weilan_render_icons: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
