// The information and reward windows, created hidden at start-up and shown modally from the
// menu, the panel "海" and the reward check; each exists once for the whole run.
#pragma once

#include <QDialog>

// A window that keeps its state between openings: closing only hides it.
class Information_Window : public QDialog {
  Q_OBJECT

 public:
  Information_Window(QWidget *parent, const QString &title);
};

// The about window.
class TForm1 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm1(QWidget *parent);
};

// The declaration window.
class TForm2 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm2(QWidget *parent);
};

// The scoring-rules window.
class TForm3 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm3(QWidget *parent);
};

// The tips window of the panel "海".
class TForm4 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm4(QWidget *parent);
};

// The first reward window, above 99 points.
class TForm5 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm5(QWidget *parent);
};

// The notes window.
class TForm_Notes : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_Notes(QWidget *parent);
};

// The algorithm-list window.
class TForm_SFQD : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_SFQD(QWidget *parent);
};

// The short-story window.
class TForm_XXS : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_XXS(QWidget *parent);
};

// The second reward window, above 119 points.
class TForm_P : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_P(QWidget *parent);
};

// The game-rules window.
class TForm6 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm6(QWidget *parent);
};

extern TForm1 *Form1;
extern TForm2 *Form2;
extern TForm3 *Form3;
extern TForm4 *Form4;
extern TForm5 *Form5;
extern TForm_Notes *Form_Notes;
extern TForm_SFQD *Form_SFQD;
extern TForm_XXS *Form_XXS;
extern TForm_P *Form_P;
extern TForm6 *Form6;
