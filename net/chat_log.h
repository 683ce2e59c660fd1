// The chat log's bounds: what one line and the whole log may hold, so that no peer can make the
// window lay out more text than a person reads.
#pragma once

#include <QString>

// Characters of one line kept in the log; a longer line is cut and ends in "…".
constexpr int CHAT_LINE_CHARACTERS = 500;
// Lines the log keeps; the oldest go first.
constexpr int CHAT_LOG_LINES = 200;

// Adds the line to the main window's chat log, cut to its bound.
void Add_To_Chat_Log(const QString &line);
