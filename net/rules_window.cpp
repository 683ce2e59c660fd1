// The rules window's controls as network play sets them. Each control that really changes runs
// its handler, which, the connection being up, answers the peer.
#include "net/rules_window.h"

#include "ui/form_set.h"
#include "ui/main_window.h"

void Show_Title_Line(const QString &caption) {
  FormSet->Panel5->Set_Caption(caption);
}

void Tick_First_Move_Boxes(bool ticked) {
  FormSet->CheckBox3->setChecked(ticked);
  MainForm->CheckBox->setChecked(ticked);
}

void Show_Size_Text(int32_t size) {
  const QString text = Board_Size_Text(size);
  if (!text.isEmpty()) FormSet->ComboBox2->setCurrentText(text);
}

void Tick_Double_Three_Box(bool ticked) {
  FormSet->CheckBox1->setChecked(ticked);
}

void Tick_Overline_Box(bool ticked) {
  FormSet->CheckBox2->setChecked(ticked);
}

void Tick_Undo_Box(bool ticked) {
  FormSet->CheckBox7->setChecked(ticked);
}

void Open_Rules_Window() {
  MainForm->n2Click();
}

void Close_Rules_Window() {
  FormSet->close();
}
