// The rules and options window.
#include "ui/form_set.h"

TFormSet *FormSet = nullptr;

TFormSet::TFormSet(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" 设 置 规 则"));
}
