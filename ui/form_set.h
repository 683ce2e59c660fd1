// The rules and options window TFormSet: play mode, competition rules, sound, scale and board
// size. It is created hidden at start-up and kept for the whole run.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <cstdint>

#include "ui/panel.h"

// The texts of the board-size list and their sizes; 0 for a text that names no size.
int32_t Board_Size_Of(const QString &text);
// The list's text for a size, empty for a size the list does not offer.
QString Board_Size_Text(int32_t size);
// The list's items in its order, largest first.
QStringList Board_Size_Texts();

class TFormSet : public QDialog {
  Q_OBJECT

 public:
  explicit TFormSet(QWidget *parent);

  // The left panel with the choices, and the narrow right one with the level panels.
  Panel *Panel1, *Panel2;
  Panel *Panel5;
  QRadioButton *RadioButton2, *RadioButton1, *RadioButton3;
  QLineEdit *Edit1;
  Panel *Panel3;
  QRadioButton *RadioButton4, *RadioButton5;
  QCheckBox *CheckBox1, *CheckBox8, *CheckBox4;
  QLabel *Label1;
  QCheckBox *CheckBox2, *CheckBox9;
  QCheckBox *CheckBox6, *CheckBox10, *CheckBox7, *CheckBox3;
  Panel *Panel4;
  QComboBox *ComboBox1;
  Panel *Panel11;
  QComboBox *ComboBox2;
  QPushButton *Button1;
  Panel *Panel6, *Panel7, *Panel8, *Panel9, *Panel10;
  QScrollBar *ScrollBar1;

  // Every handler runs when its control's state really changes, by the player or the program.
  void Button1Click();
  void RadioButton2Click();
  void RadioButton1Click();
  void RadioButton3Click();
  void RadioButton4Click();
  void RadioButton5Click();
  void ScrollBar1Change();
  void Panel6Click();
  void Panel7Click();
  void Panel8Click();
  void Panel9Click();
  void Panel10Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox8Click();
  void CheckBox9Click();
  void CheckBox4Click();
  void CheckBox6Click();
  void CheckBox10Click();
  void CheckBox7Click();
  void CheckBox3Click();
  void ComboBox2Exit();
  // Runs once for every closing of the shown window: the button, the close box, Escape, or the
  // program hiding it.
  void FormClose();

  // Brings every control into line with the globals without running a handler, so that nothing
  // the handlers would change follows: after a game was loaded. The mode becomes versus the
  // computer for a level above 0, else two people.
  void Show_Settings_Without_Handlers();

  // Takes the selection off a choice, which the choice group itself never allows.
  static void Clear_Choice(QRadioButton *choice);

  // Closing goes through here whatever closes the window.
  void setVisible(bool visible) override;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void Create_Choices();
  void Create_Level_Strip();
  void Connect_Handlers();
  // A level panel's click: the bar to the position, the level from it.
  void Level_Panel_Click(int position);
  // The display of the level, for the mode being versus the computer.
  void Show_Level();
  // Panel3 and CheckBox3 are there exactly in network mode.
  void Show_Network_Choices();
  // The rule box's digit into Set_36 (tens for the double three, units for the overline), sent
  // to a connected peer as base plus the digit.
  void Rule_Box_Click(int32_t place, bool on, int32_t message_base);
};

extern TFormSet *FormSet;

// What the rules window's handlers ask of the music.
// The music box's tick becomes the music setting, and the player follows it.
void Rules_Window_Music_Changed();
