// The peer's messages as they arrive: one read's bytes decoded, and its text split into the
// messages it holds. What each message does is the match's.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

struct Received_Message {
  enum Kind { CHAT, NUMBER, NOT_A_MESSAGE };
  Kind kind;
  // The chat line with its leading double quote, or the text that is no message.
  QString text;
  int32_t number = 0;
};

// The messages of one read. A text that begins with a double quote is one chat line; one that
// begins with an unsigned decimal number is that number, followed by a chat line when a double
// quote follows the digits. Anything else, a number too large for 32 bits included, is one text
// of no message.
std::vector<Received_Message> Split_Received_Text(const QString &text);

// One read's bytes, in the GBK code page; invalid byte sequences come out as replacement
// characters.
QString Decode_Received_Bytes(const QByteArray &bytes);
