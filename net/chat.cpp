// The chat controls of the main window and the wiring of the network controls: the listen,
// connect and disconnect panels, the chat input line and the chat switch.
#include "game/globals.h"
#include "net/chat_log.h"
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
