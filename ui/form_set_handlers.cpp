// The handlers of the rules and options window: each turns its control's new state into the
// settings at once and, while a peer is connected, tells the peer the rule choices; closing the
// window, however it comes, ends in one place here.
#include "game/globals.h"
#include "net/connection.h"
#include "net/rules_window.h"
#include "net/send.h"
#include "ui/form_set.h"

namespace {

constexpr int32_t NETWORK_LEVEL = -100;
constexpr int32_t FIRST_LEVEL = 60;

}  // namespace

void TFormSet::Button1Click() {
  close();
}

void TFormSet::Show_Network_Choices() {
  const bool network = RadioButton3->isChecked();
  Panel3->setVisible(network);
  CheckBox3->setVisible(network);
}

void TFormSet::Show_Level() {
  Edit1->setText(QString::number(Set_JiBie));
}

void TFormSet::RadioButton2Click() {
  Show_Network_Choices();
  if (!RadioButton2->isChecked()) return;
  if (Set_JiBie < 0) {
    Rules_Window_Close_Client();
    Set_JiBie = Set_JB_bak;
    ListenClick();
  }
  Set_JiBie = Set_JB_bak >= 1 ? Set_JB_bak : FIRST_LEVEL;
  ScrollBar1->setValue(120 - Set_JiBie);
  Show_Level();
  Edit1->show();
  Connected = false;
}

void TFormSet::RadioButton1Click() {
  Show_Network_Choices();
  if (!RadioButton1->isChecked()) return;
  if (Set_JiBie < 0) {
    Rules_Window_Close_Client();
    Set_JiBie = Set_JB_bak;
    // With a level of 0 or more this stops listening.
    ListenClick();
  }
  Connected = false;
  ScrollBar1->setValue(100);
  Set_JiBie = 0;
  Edit1->hide();
}

void TFormSet::RadioButton3Click() {
  Show_Network_Choices();
  if (!RadioButton3->isChecked()) return;
  // Choosing the mode alone neither listens nor connects: that waits for a role.
  Clear_Choice(RadioButton4);
  Clear_Choice(RadioButton5);
  ScrollBar1->setValue(100);
  Set_JiBie = NETWORK_LEVEL;
  Edit1->hide();
}

void TFormSet::RadioButton4Click() {
  if (Set_JiBie >= 0) Set_JB_bak = Set_JiBie;
  Set_JiBie = NETWORK_LEVEL;
  CheckBox3->show();
  ZhuJiao = true;
  ListenClick();
}

void TFormSet::RadioButton5Click() {
  if (Set_JiBie >= 0) Set_JB_bak = Set_JiBie;
  Set_JiBie = NETWORK_LEVEL;
  CheckBox3->show();
  ZhuJiao = false;
  ConnectClick();
}

void TFormSet::ScrollBar1Change() {
  if (!RadioButton2->isChecked()) return;
  // The top of the bar is the strongest level.
  Set_JiBie = 120 - ScrollBar1->value();
  Show_Level();
}

void TFormSet::Level_Panel_Click(int position) {
  if (!RadioButton2->isChecked()) return;
  ScrollBar1->setValue(position);
  Set_JiBie = 120 - ScrollBar1->value();
  Show_Level();
}

void TFormSet::Panel6Click() {
  Level_Panel_Click(20);
}
void TFormSet::Panel7Click() {
  Level_Panel_Click(40);
}
void TFormSet::Panel8Click() {
  Level_Panel_Click(60);
}
void TFormSet::Panel9Click() {
  Level_Panel_Click(80);
}
void TFormSet::Panel10Click() {
  Level_Panel_Click(100);
}

void TFormSet::Rule_Box_Click(int32_t place, bool on, int32_t message_base) {
  ::Set_Rule_Digit(place, on);
  if (Connected) Send_Rule_Box(message_base, on);
}

void TFormSet::CheckBox1Click() {
  Rule_Box_Click(10, CheckBox1->isChecked(), 30);
  CheckBox8->setVisible(CheckBox1->isChecked());
  TiShi_3 = CheckBox8->isChecked();
}

void TFormSet::CheckBox2Click() {
  Rule_Box_Click(1, CheckBox2->isChecked(), 60);
  CheckBox9->setVisible(CheckBox2->isChecked());
  TiShi_6 = CheckBox9->isChecked();
}

void TFormSet::CheckBox8Click() {
  TiShi_3 = CheckBox8->isChecked();
}

void TFormSet::CheckBox9Click() {
  TiShi_6 = CheckBox9->isChecked();
}

void TFormSet::CheckBox4Click() {
  // There is no double-four rule: the box is only a notice and never stays ticked.
  CheckBox4->setChecked(false);
}

void TFormSet::CheckBox6Click() {
  Set_Sound = CheckBox6->isChecked();
}

void TFormSet::CheckBox10Click() {
  Rules_Window_Music_Changed();
}

void TFormSet::CheckBox7Click() {
  Set_HuiQi = CheckBox7->isChecked();
  if (Connected) Send_Undo_Setting(Set_HuiQi);
}

void TFormSet::CheckBox3Click() {
  if (!Connected) return;
  isfirst = CheckBox3->isChecked() ? 1 : 0;
  Send_Colour(isfirst);
}

void TFormSet::ComboBox2Exit() {
  if (!Connected) return;
  // A size chosen while connected counts at once, on both boards; any other text keeps it.
  const int32_t size = Board_Size_Of(ComboBox2->currentText());
  if (size != 0) MAX = size;
  Send_Board_Size(MAX);
}

void TFormSet::setVisible(bool visible) {
  // The button, the close box and Escape all end in hiding the window, and so does the program
  // when it closes or hides it: the one place every closing passes.
  if (!visible && isVisible()) {
    // Closing takes the focus from the size list too: a size chosen while connected reaches
    // the peer before the window's closing does.
    if (focusWidget() == ComboBox2) ComboBox2Exit();
    FormClose();
  }
  QDialog::setVisible(visible);
}

void TFormSet::FormClose() {
  if (Connected && FormOpen) Send_Rules_Agreed();
  FormOpen = false;
}
