// One write per message with a gap between messages.
#include "net/send_queue.h"

#include <algorithm>

Send_Queue::Send_Queue(QObject *parent) : QObject(parent) {
  gap.setSingleShot(true);
  connect(&gap, &QTimer::timeout, this, &Send_Queue::Write_Next);
}

void Send_Queue::Send(QTcpSocket *to, const QByteArray &bytes) {
  if (to != target) {
    Clear();
    target = to;
  }
  const bool gap_over = !since_last_write.isValid() || since_last_write.elapsed() >= MESSAGE_GAP_MS;
  if (waiting.isEmpty() && gap_over) {
    Write(bytes);
    return;
  }
  waiting.append(bytes);
  if (!gap.isActive()) {
    const qint64 left = MESSAGE_GAP_MS - since_last_write.elapsed();
    gap.start(static_cast<int>(std::clamp<qint64>(left, 0, MESSAGE_GAP_MS)));
  }
}

void Send_Queue::Clear() {
  waiting.clear();
  gap.stop();
}

void Send_Queue::Write(const QByteArray &bytes) {
  if (target == nullptr || target->state() != QAbstractSocket::ConnectedState) {
    Clear();
    return;
  }
  target->write(bytes);
  // Straight into the system's send buffer, which with the low-delay option sends at once.
  target->flush();
  since_last_write.start();
}

void Send_Queue::Write_Next() {
  if (waiting.isEmpty()) return;
  const QByteArray next = waiting.takeFirst();
  Write(next);
  if (!waiting.isEmpty()) gap.start(MESSAGE_GAP_MS);
}
