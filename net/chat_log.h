// The chat log of network play: the lines sent and received, and this side's short notes on
// what arrived and was not applied, each bounded, so that no peer can make the window lay out
// more text than a person reads. The log itself is the main window's.
#pragma once

#include <QString>

// Characters of one line kept in the log; a longer line is cut and ends in "…".
constexpr int CHAT_LINE_CHARACTERS = 500;
// Lines the log keeps; the oldest go first.
constexpr int CHAT_LOG_LINES = 200;

// Adds the line to the main window's chat log, cut to its bound; nothing without a main window.
void Add_To_Chat_Log(const QString &line);

// The peer's chat line behind "收:", between double quotes.
void Log_Received_Chat(const QString &line);
// This side's chat message behind "发:", between double quotes.
void Log_Sent_Chat(const QString &message);
// One short line of ours: something arrived and was not applied.
void Log_Refusal(const QString &what);
