// The rules and options window TFormSet: play mode, competition rules, sound, scale and board
// size. It is created hidden at start-up and kept for the whole run.
#pragma once

#include <QDialog>

class TFormSet : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSet(QWidget *parent);
};

extern TFormSet *FormSet;
