// What this side tells its peer in a network game: the one send of a message text, and the
// messages the person's moves, new games and undos produce.
#pragma once

#include <QString>
#include <cstdint>

// The chat lines the program writes by itself, without their leading double quote.
inline const QString RESIGN_CHAT_LINE = QStringLiteral("我认输啦,再下!?(自动)");
inline const QString UNDO_CHAT_LINE = QStringLiteral("我悔了一步棋!(自动)");

// Writes the text to the peer as one message, in the GBK code page, on the wire by itself.
// While no peer is connected there is no one to tell and nothing is sent.
void Send_To_Peer(const QString &text);

// A move of this side, as its move code in decimal.
void Send_Move_Code(int32_t code);
// This side's colour, "1" when it moves first.
void Send_Colour(int32_t colour);
// "98": this side started a new game.
void Send_New_Game();
// "77": this side took back its last move, and the peer's reply if there was one.
void Send_Undo();
// A chat line: the double quote and the text to the peer, and the same line in this side's
// chat log behind "发:" between double quotes.
void Send_Chat_Line(const QString &text);
