// The board sizes as the rules window's list writes them, and a choice of its radio groups
// cleared: what the window's handlers and the loader's alignment of the window share.
#include <QRadioButton>
#include <array>

#include "ui/form_set.h"

namespace {

struct Size_Entry {
  const char *text;
  int32_t size;
};
// In the list's order, largest first; the two single-digit sizes have a blank before the star.
constexpr std::array<Size_Entry, 8> SIZES = {{{"21*21", 21},
                                              {"19*19", 19},
                                              {"17*17", 17},
                                              {"15*15", 15},
                                              {"13*13", 13},
                                              {"11*11", 11},
                                              {"9 *9", 9},
                                              {"7 *7", 7}}};

}  // namespace

QStringList Board_Size_Texts() {
  QStringList texts;
  for (const Size_Entry &entry : SIZES) texts.append(QString::fromLatin1(entry.text));
  return texts;
}

int32_t Board_Size_Of(const QString &text) {
  for (const Size_Entry &entry : SIZES)
    if (text == QLatin1String(entry.text)) return entry.size;
  return 0;
}

QString Board_Size_Text(int32_t size) {
  for (const Size_Entry &entry : SIZES)
    if (entry.size == size) return QString::fromLatin1(entry.text);
  return QString();
}

void TFormSet::Clear_Choice(QRadioButton *choice) {
  if (!choice->isChecked()) return;
  // The group keeps one choice selected; for the moment of clearing it is no group.
  choice->setAutoExclusive(false);
  choice->setChecked(false);
  choice->setAutoExclusive(true);
}
