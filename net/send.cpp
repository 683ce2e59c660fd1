// The messages of the person's side of a network game, all through the one send.
#include "net/send.h"

#include <QStringEncoder>

#include "game/globals.h"
#include "net/chat_log.h"
#include "net/endpoints.h"

void Send_To_Peer(const QString &text) {
  if (Endpoints == nullptr) return;
  // The listener talks to the connection it accepted, the other side over its client.
  QTcpSocket *to = ZhuJiao ? Endpoints->Accepted() : Endpoints->ClientSocket;
  if (to == nullptr || to->state() != QAbstractSocket::ConnectedState) return;
  QStringEncoder to_gbk("GBK");
  Endpoints->Send(to, to_gbk(text));
}

void Send_Move_Code(int32_t code) {
  Send_To_Peer(QString::number(code));
}

void Send_Colour(int32_t colour) {
  Send_To_Peer(QString::number(colour));
}

void Send_New_Game() {
  Send_To_Peer(QStringLiteral("98"));
}

void Send_Undo() {
  Send_To_Peer(QStringLiteral("77"));
}

void Send_Chat_Line(const QString &text) {
  const QString message = u'"' + text;
  Send_To_Peer(message);
  Log_Sent_Chat(message);
}
