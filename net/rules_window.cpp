// The rules window's controls as network play sets them.
#include "net/rules_window.h"

#include "ui/main_window.h"

void Show_Title_Line(const QString &) {}

void Tick_First_Move_Boxes(bool ticked) {
  MainForm->CheckBox->setChecked(ticked);
}

void Show_Size_Text(int32_t) {}
void Tick_Double_Three_Box(bool) {}
void Tick_Overline_Box(bool) {}
void Tick_Undo_Box(bool) {}
void Open_Rules_Window() {}
void Close_Rules_Window() {}
