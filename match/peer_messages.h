// What the peer's messages do on this side: each chat line, control message, move and undo of
// one read applied to the board and the windows.
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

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
