// One write per message with a gap between messages.
#include "net/send_queue.h"

Send_Queue::Send_Queue(QObject *parent) : QObject(parent) {
  gap.setSingleShot(true);
  gap.setInterval(MESSAGE_GAP_MS);
  connect(&gap, &QTimer::timeout, this, &Send_Queue::Gap_Over);
}

void Send_Queue::Send(QTcpSocket *to, const QByteArray &bytes) {
  if (to != target) {
    Clear();
    target = to;
  }
  if (waiting.isEmpty() && !in_gap)
    Write(bytes);
  else
    waiting.append(bytes);
}

void Send_Queue::Clear() {
  waiting.clear();
}

void Send_Queue::Write(const QByteArray &bytes) {
  if (target == nullptr || target->state() != QAbstractSocket::ConnectedState) {
    Clear();
    return;
  }
  target->write(bytes);
  // Straight into the system's send buffer, which with the low-delay option sends at once.
  target->flush();
  in_gap = true;
  // The gap counts from the moment the event loop runs again, so that a long handler after the
  // write does not eat it up.
  QTimer::singleShot(0, this, [this] { gap.start(); });
}

void Send_Queue::Gap_Over() {
  in_gap = false;
  if (!waiting.isEmpty()) Write(waiting.takeFirst());
}
