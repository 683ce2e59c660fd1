// What the peer's messages do on this side: one read's text split into the messages it holds,
// and each chat line, control message, move and undo applied to the board and the windows.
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

// One read's bytes, in the GBK code page, decoded and applied message by message.
void Handle_Received_Bytes(const QByteArray &bytes);
void Handle_Received_Text(const QString &text);

// The peer's chat line in the chat log behind "收:", between double quotes.
void Apply_Chat_Line(const QString &line);
// A control message: a number below 100.
void Apply_Control_Message(int32_t n);
// The peer's stone by its move code; a code off the board or on a stone is refused.
void Apply_Move(int32_t code);
// The peer took back its last move and this side's reply after it.
void Apply_Undo();

// One short line of ours in the chat log: something arrived and was not applied.
void Log_Refusal(const QString &what);
