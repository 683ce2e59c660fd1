// Reading the built-in texts: the resource files under ":/texts" and, page by page, the source
// files under ":/algorithm/<page>".
#include "ui/info_texts.h"

#include <QDirIterator>
#include <QFile>

namespace {

QString Read_Resource(const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return QString();
  return QString::fromUtf8(file.readAll());
}

QString Page_Folder(int page) {
  return QStringLiteral(":/algorithm/%1").arg(page);
}

}  // namespace

QString Info_Text(const QString &name) {
  return Read_Resource(QStringLiteral(":/texts/") + name);
}

QStringList Info_Lines(const QString &name) {
  QStringList lines = Info_Text(name).split(u'\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

QStringList Algorithm_Page_Files(int page) {
  const QString folder = Page_Folder(page);
  QStringList files;
  QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) files << it.next().mid(folder.size() + 1);
  files.sort();
  return files;
}

QString Algorithm_Page_Text(int page) {
  QString text;
  // The summary opens the last page, before the main window's module.
  if (page == 4) text = Info_Text(QStringLiteral("algorithm_summary.txt")) + u'\n';
  for (const QString &file : Algorithm_Page_Files(page)) {
    text += QStringLiteral("//======== %1 ========\n").arg(file);
    text += Read_Resource(Page_Folder(page) + u'/' + file);
    text += u'\n';
  }
  return text;
}
