// What the saved-game dialogs ask and the messages saving and loading show.
#pragma once

#include <QDir>
#include <QString>

#include "hooks/dialogs.h"

inline const QString GAME_FILE_FILTER =
    QStringLiteral("ReViVu Game File(*.ROV)|*.ROV|All File (*.*)|*.*");
inline const QString BAD_FILE_TEXT = QStringLiteral("您选择的文件有问题！");
inline const QString FILE_WARNING_CAPTION = QStringLiteral("警告：");

// Both dialogs start in the program's current folder with the name "Noname".
inline File_Dialog_Request Save_Dialog_Request() {
  return {QStringLiteral("保存当前游戏进度(Save Games)"), GAME_FILE_FILTER, QStringLiteral("ROV"),
          QStringLiteral("Noname"), QDir::currentPath()};
}
inline File_Dialog_Request Open_Dialog_Request() {
  return {QStringLiteral("取出游戏进度(Load Saved Games)"), GAME_FILE_FILTER, QStringLiteral("ROV"),
          QStringLiteral("Noname"), QDir::currentPath()};
}

// The file's name and the system's reason, for a save or a read that failed.
inline QString File_Error_Text(const QString &name, const QString &error) {
  return QDir::toNativeSeparators(name) + u'\n' + error;
}
