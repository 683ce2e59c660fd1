// The main window's network controls: the listen, connect and disconnect panels, the socket
// handlers that the two endpoints call, the chat input line and the chat switch.
#include "game/globals.h"
#include "net/chat_log.h"
#include "net/connection.h"
#include "net/endpoints.h"
#include "net/send.h"
#include "ui/main_window.h"

void TMainForm::Connect_Net_Controls() {
  new Net_Endpoints(this);
  // The log drops its oldest lines by itself once it holds its number.
  Memo2->setMaximumBlockCount(CHAT_LOG_LINES);
  connect(Panel5, &Panel::clicked, this, &TMainForm::Panel5Click);
  connect(Panel6, &Panel::clicked, this, &TMainForm::Panel6Click);
  connect(Panel3, &Panel::clicked, this, &TMainForm::Panel3Click);
  connect(Edit1, &QLineEdit::returnPressed, this, [this] { Edit1KeyDown(Qt::Key_Return); });
  connect(CheckBox1, &QCheckBox::toggled, this, &TMainForm::CheckBox1Click);
}

void TMainForm::Edit1KeyDown(int Key) {
  if ((Key != Qt::Key_Return && Key != Qt::Key_Enter) || !Connected) return;
  const QString text = Edit1->text();
  Edit1->clear();
  Send_Chat_Line(text);
}

void TMainForm::CheckBox1Click() {
  const bool shown = CheckBox1->isChecked() && Connected;
  Edit1->setVisible(shown);
  Memo2->setVisible(shown);
}

void TMainForm::Panel5Click() {
  Listen_Panel_Click();
}

void TMainForm::Panel6Click() {
  Connect_Panel_Click();
}

void TMainForm::Panel3Click() {
  Disconnect_Panel_Click();
}

void TMainForm::ServerSocketAccept() {
  Server_Accepted();
}

void TMainForm::ServerSocketClientConnect() {
  Server_Client_Connected();
}

void TMainForm::ClientSocketConnect() {
  Client_Connected();
}

void TMainForm::ServerSocketClientDisconnect() {
  Server_Client_Disconnected();
}

void TMainForm::ClientSocketDisconnect() {
  Client_Disconnected();
}

void TMainForm::ServerSocketClientError() {
  Socket_Error();
}

void TMainForm::ClientSocketError() {
  Socket_Error();
}
