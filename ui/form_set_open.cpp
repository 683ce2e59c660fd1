// Opening the rules and options window from the main window, and applying what was chosen once
// it has closed: the undo panel, the scale, the board size, and the new game a change forces.
#include <cstdlib>

#include "game/globals.h"
#include "game/new_board.h"
#include "hooks/dialogs.h"
#include "match/computer_turn.h"
#include "net/rules_window.h"
#include "ui/control_state.h"
#include "ui/form_set.h"
#include "ui/main_window.h"
#include "view/board_draw.h"
#include "view/geometry.h"

namespace {

// What the closing compares with the state at opening.
struct At_Opening {
  int32_t rules;
  int32_t stone_size;
  int32_t board_size;
};

// Puts the window's mode and role choices in line with the play mode; each choice that really
// changes runs its handler, and a role's handler starts listening or connecting.
void Show_Mode(TFormSet &window) {
  if (Set_JiBie >= 0) {
    Set_JB_bak = Set_JiBie;
    window.ScrollBar1->setValue(120 - Set_JiBie);
  }
  window.Edit1->setText(QString::number(Set_JiBie));
  QRadioButton *mode = Set_JiBie < 0    ? window.RadioButton3
                       : Set_JiBie == 0 ? window.RadioButton1
                                        : window.RadioButton2;
  mode->setChecked(true);
  if (window.RadioButton3->isChecked())
    (ZhuJiao ? window.RadioButton4 : window.RadioButton5)->setChecked(true);
}

bool New_Game_Forced(const At_Opening &opening, bool size_changed) {
  const int32_t level_change = std::abs(Set_JB_bak - Set_JiBie);
  const bool under_way = step > 1 && InTheWork == 1;
  // A level changed by more than 10 during a game, or a change between two people and the
  // computer; in network play the level change is always 100 or more.
  if (level_change > 10 && (under_way || Set_JiBie == 0 || Set_JB_bak == 0)) return true;
  if (size_changed) return true;
  if (Set_36 != opening.rules && under_way) return true;
  return level_change > 99;
}

// A new game with a fresh points account; a board of a new size gets its centre table and a
// repaint of the whole board.
void Start_Forced_Game(bool size_changed) {
  shu = 0;
  ying = 0;
  tot = 60;
  BigP1_Row = 0;
  BigP1_Line = 0;
  step = 0;
  Deeps = 110;
  InTheWork = 0;
  if (size_changed) Build_Centre_Scores(true);
  // In network play the first-move box follows the colour agreed with the peer.
  if (FormSet->RadioButton3->isChecked()) MainForm->CheckBox->setChecked(isfirst == 1);
  // The new game's board set-up repaints the whole board for this value.
  if (size_changed) step = -1;
  Start_Working();
}

}  // namespace

void TMainForm::Connect_Settings_Controls() {
  connect(n2, &QAction::triggered, this, &TMainForm::n2Click);
  connect(Panel4, &Panel::clicked, this, &TMainForm::n2Click);
}

void TMainForm::n2Click() {
  TFormSet &window = *FormSet;
  const At_Opening opening{Set_36, SizeofQiZi, MAX};
  Show_Mode(window);
  FormOpen = true;
  if (Connected) Send_Rules_Opened();
  Dialogs.show_modal(window);
  FormOpen = false;

  if (Set_HuiQi && step > 3 && InTheWork == 1)
    Panel19->setVisible(Shown(tot_P));
  else
    Panel19->hide();
  Set_DaXiao = Scale_Cap_Of(window.ComboBox1->currentText());
  const int32_t chosen_size = Board_Size_Of(window.ComboBox2->currentText());
  MAX = chosen_size != 0 ? chosen_size : 15;
  Ca_Display_DaXiao(Set_DaXiao);
  if (SizeofQiZi != opening.stone_size) Draw_QiPan();
  // In network play the size may have been set while the window was closed, by a new
  // connection, so the board is always set up for it afresh there.
  const bool size_changed = MAX != opening.board_size || Set_JiBie < 0;
  if (New_Game_Forced(opening, MAX != opening.board_size)) Start_Forced_Game(size_changed);
}
