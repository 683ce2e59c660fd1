// The texts the information windows show, built into the program: the long texts of assets/texts
// and the program's own source text for the algorithm pages, taken from the tree at build time.
#pragma once

#include <QString>
#include <QStringList>

// A text of assets/texts by its file name, e.g. "rules.txt"; empty when there is none.
QString Info_Text(const QString &name);
QStringList Info_Lines(const QString &name);

// The source files of algorithm page 1 … 4, each under a heading line with its path.
QString Algorithm_Page_Text(int page);
// The paths of the files on a page, relative to the source tree, in order.
QStringList Algorithm_Page_Files(int page);
