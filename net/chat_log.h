// The chat log of network play: the lines sent and received, and this side's short notes on
// what arrived and was not applied. The log itself is the main window's.
#pragma once

#include <QString>

// The peer's chat line behind "收:", between double quotes.
void Log_Received_Chat(const QString &line);
// This side's chat message behind "发:", between double quotes.
void Log_Sent_Chat(const QString &message);
// One short line of ours: something arrived and was not applied.
void Log_Refusal(const QString &what);
