// The information and reward windows, created hidden at start-up and shown modally from the
// menu, the panel "海" and the reward check; each exists once for the whole run.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "ui/link_label.h"
#include "ui/panel.h"

// A window that keeps its state between openings: closing only hides it. Fixed windows have
// only a close box.
class Information_Window : public QDialog {
  Q_OBJECT

 public:
  Information_Window(QWidget *parent, const QString &title, QSize size, bool fixed = true);
};

// The about window: its lines are full-width panels, the contact line holds the mail label.
class TForm1 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm1(QWidget *parent);
  Panel *Panel1, *Panel2, *Panel6, *Panel7, *Panel9, *Panel3, *Panel4, *Panel5, *Panel8;
  Link_Label *Label1;

  void Panel2Click();
  void Label1Click();
  void Label1MouseMove();
  void Panel9MouseMove();
  void Panel3MouseMove();
  void Panel7MouseMove();
};

// The declaration window: lines on panels, the author's name a mail label on the second.
class TForm2 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm2(QWidget *parent);
  Panel *Panel1, *Panel2, *Panel3, *Panel4, *Panel5;
  Link_Label *Label1;

  void Label1Click();
  void Label1MouseMove();
  void Panel1MouseMove();
  void Panel2MouseMove();
  void Panel3MouseMove();
};

// The scoring-rules window: seven lines in a list.
class TForm3 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm3(QWidget *parent);
  QListWidget *ListBox1;
};

// The tips window of the panel "海": a legend of the side panels beside the tips.
class TForm4 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm4(QWidget *parent);
  std::array<Panel *, 14> Legend;
  QPlainTextEdit *Memo1;
};

// The first reward window, above 99 points: a poem, two large characters and a hint line.
class TForm5 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm5(QWidget *parent);
  QLabel *Label1;
  QPlainTextEdit *Memo1;
  QLabel *Label2, *Label3;
  QLabel *Label4;
};

// The notes window: two slogan panels, the notes, a third panel beneath.
class TForm_Notes : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_Notes(QWidget *parent);
  Panel *Panel1, *Panel2;
  QListWidget *ListBox1;
  Panel *Panel3;
};

// The algorithm-list window: four pages of text, one shown, and the button that turns them.
class TForm_SFQD : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_SFQD(QWidget *parent);
  Panel *Panel1;
  QPushButton *Button_Next;
  std::array<QPlainTextEdit *, 4> Pages;
  int page = 0;

  void FormCreate();
  void Button_NextClick();
};

// The short-story window: the title panel with its label over the story.
class TForm_XXS : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_XXS(QWidget *parent);
  Panel *Panel1;
  QLabel *Label1;
  QListWidget *ListBox1;
};

// The second reward window, above 119 points: one picture filling the window.
class TForm_P : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm_P(QWidget *parent);
  QLabel *Image1;
};

// The game-rules window: the rules in a read-only text pane.
class TForm6 : public Information_Window {
  Q_OBJECT

 public:
  explicit TForm6(QWidget *parent);
  QPlainTextEdit *Memo1;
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
