// The leftovers of killed saves, found by their temporary name and their content.
#include "files/save_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "files/game_file.h"

namespace {

// The file is a whole saved game that passes its checks.
bool Holds_A_Saved_Game(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray bytes = file.read(GAME_FILE_SIZE + 1);
  if (bytes.size() != static_cast<qsizetype>(GAME_FILE_SIZE)) return false;
  const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
  return Game_Of_File(std::span(data, GAME_FILE_SIZE)).has_value();
}

}  // namespace

void Clear_Save_Leftovers(const QString &name) {
  const QFileInfo target(name);
  // The safe replace writes its new file as the name with a dot and six random characters.
  const QRegularExpression temporary(QRegularExpression::anchoredPattern(
      QRegularExpression::escape(target.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
  const QDateTime a_minute_ago = QDateTime::currentDateTime().addSecs(-60);
  const QDir folder = target.dir();
  const QFileInfoList candidates =
      folder.entryInfoList({target.fileName() + QStringLiteral(".??????")},
                           QDir::Files | QDir::Hidden | QDir::NoSymLinks);
  for (const QFileInfo &file : candidates) {
    if (!temporary.match(file.fileName()).hasMatch()) continue;
    if (file.size() != static_cast<qint64>(GAME_FILE_SIZE) || file.lastModified() > a_minute_ago)
      continue;
    if (Holds_A_Saved_Game(file.filePath())) QFile::remove(file.filePath());
  }
}
