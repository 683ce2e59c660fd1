// The peer's text split into its messages: a chat line, a number, or a text of no message.
#include "net/receive.h"

#include <QStringDecoder>
#include <limits>

namespace {

bool Is_Digit(QChar c) {
  return c >= u'0' && c <= u'9';
}

}  // namespace

std::vector<Received_Message> Split_Received_Text(const QString &text) {
  if (text.isEmpty()) return {};
  if (text.front() == u'"') return {{Received_Message::CHAT, text}};
  qsizetype digits = 0;
  while (digits < text.size() && Is_Digit(text[digits])) ++digits;
  const QString rest = text.mid(digits);
  bool converted = false;
  const qulonglong value = text.left(digits).toULongLong(&converted);
  if (digits == 0 || (!rest.isEmpty() && rest.front() != u'"') || !converted ||
      value > static_cast<qulonglong>(std::numeric_limits<int32_t>::max()))
    return {{Received_Message::NOT_A_MESSAGE, text}};
  std::vector<Received_Message> messages{
      {Received_Message::NUMBER, QString(), static_cast<int32_t>(value)}};
  if (!rest.isEmpty()) messages.push_back({Received_Message::CHAT, rest});
  return messages;
}

QString Decode_Received_Bytes(const QByteArray &bytes) {
  // The bytes end on a whole character (the endpoints join reads that cut one), so each text
  // is decoded afresh.
  QStringDecoder from_gbk("GBK");
  return from_gbk(bytes);
}
