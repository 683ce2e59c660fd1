// The menu items that open the information windows, each modally and with nothing else to do,
// and the wiring of the sound switch "勤".
#include "hooks/dialogs.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"

void TMainForm::Connect_Information_Controls() {
  connect(N3, &QAction::triggered, this, &TMainForm::N3Click);
  connect(N5, &QAction::triggered, this, &TMainForm::N5Click);
  connect(N8, &QAction::triggered, this, &TMainForm::N8Click);
  connect(mimi, &QAction::triggered, this, &TMainForm::mimiClick);
  connect(rule, &QAction::triggered, this, &TMainForm::ruleClick);
  connect(N9, &QAction::triggered, this, &TMainForm::N9Click);
  connect(N4, &QAction::triggered, this, &TMainForm::N4Click);
  connect(Panel8, &Panel::clicked, this, &TMainForm::Panel8Click);
}

void TMainForm::N3Click() {
  Dialogs.show_modal(*Form6);
}
void TMainForm::N5Click() {
  Dialogs.show_modal(*Form3);
}
void TMainForm::N8Click() {
  Dialogs.show_modal(*Form1);
}
void TMainForm::mimiClick() {
  Dialogs.show_modal(*Form2);
}
void TMainForm::ruleClick() {
  Dialogs.show_modal(*Form_SFQD);
}
void TMainForm::N9Click() {
  Dialogs.show_modal(*Form_Notes);
}
void TMainForm::N4Click() {
  Dialogs.show_modal(*Form_XXS);
}
