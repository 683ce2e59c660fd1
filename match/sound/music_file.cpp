// The music look-up: the current folder, then the installed data folder beside the program's.
#include "match/sound/music_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

const QString MUSIC_NAME = QStringLiteral("music.mid");

bool Readable_File(const QString &path) {
  const QFileInfo file(path);
  return file.isFile() && file.isReadable();
}

}  // namespace

QString Music_File_Path(const QString &current_folder, const QString &program_folder) {
  const QString here = QDir(current_folder).filePath(MUSIC_NAME);
  if (Readable_File(here)) return here;
  // The installation keeps the data at this place relative to the program.
  const QString installed = QDir::cleanPath(
      QDir(program_folder).filePath(QStringLiteral(WEILAN_DATA_FROM_PROGRAM "/") + MUSIC_NAME));
  if (Readable_File(installed)) return installed;
  return here;
}

QString Music_File_Path() {
  return Music_File_Path(QDir::currentPath(), QCoreApplication::applicationDirPath());
}
