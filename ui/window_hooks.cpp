// What the windows install at start-up for the layers below them: the main window's hooks, the
// rules window's controls for network play, the socket handlers and the handler of the peer's
// messages, the two steps of loading that reach into the windows, and the computer's move when a
// peer leaves. Each looks up the window in being when it
// is called, so a window made again later is the one reached.
#include "ui/window_hooks.h"

#include <QSignalBlocker>

#include "files/load_links.h"
#include "game/globals.h"
#include "hooks/dialogs.h"
#include "hooks/window_hooks.h"
#include "match/computer_turn.h"
#include "match/peer_messages.h"
#include "net/connection.h"
#include "net/endpoints.h"
#include "net/rules_window.h"
#include "ui/control_state.h"
#include "ui/form_set.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"

namespace {

void Install_Main_Window_Hooks() {
  Hooks.show_message = [](const QString &caption) { MainForm->Message_P->Set_Caption(caption); };
  Hooks.message_panel_hidden = [] { return MainForm->Message_P->isHidden(); };
  Hooks.message_panel_shown = [] { return Shown(MainForm->Message_P); };
  Hooks.start_button_shown = [] { return Shown(MainForm->S_Button); };
  Hooks.show_undo_panel = [](bool shown) { MainForm->Panel19->setVisible(shown); };
  Hooks.set_start_button_text = [](const QString &caption) {
    MainForm->S_Button->setText(caption);
  };
  Hooks.first_move_ticked = [] { return MainForm->CheckBox->isChecked(); };
  Hooks.repaint_board = [] { MainForm->Client->repaint(); };
  Hooks.hide_start_panel = [] { MainForm->Panel12->hide(); };
  Hooks.chat_log = [](const QString &line) {
    if (MainForm != nullptr) MainForm->Memo2->appendPlainText(line);
  };
  Hooks.show_reward_window = [](Reward_Window window) {
    QDialog *shown = window == Reward_Window::SIAOSI ? static_cast<QDialog *>(Form5) : Form_P;
    if (shown != nullptr) Dialogs.show_modal(*shown);
  };
}

void Install_Rules_Window_Controls() {
  Rules_Window.show_title_line = [](const QString &caption) {
    FormSet->Panel5->Set_Caption(caption);
  };
  Rules_Window.tick_first_move_boxes = [](bool ticked) {
    FormSet->CheckBox3->setChecked(ticked);
    MainForm->CheckBox->setChecked(ticked);
  };
  Rules_Window.show_size_text = [](int32_t size) {
    const QString text = Board_Size_Text(size);
    if (!text.isEmpty()) FormSet->ComboBox2->setCurrentText(text);
  };
  Rules_Window.tick_double_three_box = [](bool ticked) { FormSet->CheckBox1->setChecked(ticked); };
  Rules_Window.tick_overline_box = [](bool ticked) { FormSet->CheckBox2->setChecked(ticked); };
  Rules_Window.tick_undo_box = [](bool ticked) { FormSet->CheckBox7->setChecked(ticked); };
  Rules_Window.clear_roles = [] {
    TFormSet::Clear_Choice(FormSet->RadioButton4);
    TFormSet::Clear_Choice(FormSet->RadioButton5);
  };
  Rules_Window.open = [] { MainForm->n2Click(); };
  Rules_Window.close = [] { FormSet->close(); };
}

void End_Network_Play_Before_Load() {
  if (!Connected && !Listen_Checked && Set_JiBie >= 0) return;
  // The game on the board is about to be replaced, so the computer does not take over the
  // peer's side of it when the connection ends.
  InTheWork = 0;
  MainForm->Panel3Click();
}

void Align_Rules_Window_To_Game() {
  Connected = false;
  FormSet->Panel5->Set_Caption(QStringLiteral("自定义对弈规则:"));
  FormSet->Show_Settings_Without_Handlers();
  // The box's handler would start a new game or send a colour; the loaded isfirst stands.
  const QSignalBlocker quiet(MainForm->CheckBox);
  MainForm->CheckBox->setChecked(isfirst == 1);
}

}  // namespace

void Install_Window_Hooks() {
  Install_Main_Window_Hooks();
  Install_Rules_Window_Controls();
  // The socket events reach the handlers through the window in being when they come.
  Socket_Handlers = {
      .server_accepted = [] { MainForm->ServerSocketAccept(); },
      .server_client_connected = [] { MainForm->ServerSocketClientConnect(); },
      .client_connected = [] { MainForm->ClientSocketConnect(); },
      .server_client_disconnected = [] { MainForm->ServerSocketClientDisconnect(); },
      .client_disconnected = [] { MainForm->ClientSocketDisconnect(); },
      .server_client_error = [] { MainForm->ServerSocketClientError(); },
      .client_error = [] { MainForm->ClientSocketError(); },
      .received = Handle_Received_Bytes,
  };
  Loading_Links = {End_Network_Play_Before_Load, Align_Rules_Window_To_Game};
  Computer_Takes_Peer_Side = ReadyAndRun_StepByStep;
}
