// The queue that puts each message on the wire on its own: one write per message, sent at once
// and leaving a short gap before the next, so that the peer reads every message by itself.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

// The time between two messages on the wire. A socket write only fills a buffer that leaves at
// the next turn of the event loop, so messages written back to back would reach the peer as one
// read; the gap keeps them apart while staying too short for a player to notice.
constexpr int MESSAGE_GAP_MS = 40;

class Send_Queue : public QObject {
  Q_OBJECT

 public:
  explicit Send_Queue(QObject *parent);

  // Writes the bytes to the socket now when no gap is running, else after the messages still
  // waiting. A new socket drops what waited for the old one.
  void Send(QTcpSocket *to, const QByteArray &bytes);
  // Forgets the messages that are still waiting.
  void Clear();
  // Forgets them when they wait for this socket, which is closing.
  void Drop(const QTcpSocket *closing) {
    if (closing == target) Clear();
  }

 private:
  void Write(const QByteArray &bytes);
  void Gap_Over();

  QPointer<QTcpSocket> target;
  QList<QByteArray> waiting;
  // From a write until the gap after it is over.
  bool in_gap = false;
  QTimer gap;
};
