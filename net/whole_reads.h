// A connection's reads joined where a GBK character was cut between two of them, so that a chat
// line reaches the log as it was written.
#pragma once

#include <QByteArray>

class Whole_Reads {
 public:
  // The bytes read since the last whole text, when they end on a whole character; empty while
  // the last character waits for its second byte.
  QByteArray Take(const QByteArray &read);
  // A new connection starts with nothing held.
  void Forget() { held.clear(); }

 private:
  QByteArray held;
};
