// The chat log's lines and their bound, written through the main window's hook.
#include "net/chat_log.h"

#include "hooks/window_hooks.h"

void Add_To_Chat_Log(const QString &line) {
  if (!Hooks.chat_log) return;
  if (line.size() <= CHAT_LINE_CHARACTERS) {
    Hooks.chat_log(line);
    return;
  }
  qsizetype kept = CHAT_LINE_CHARACTERS;
  // A character outside the basic plane is kept whole or not at all.
  if (line[kept - 1].isHighSurrogate()) --kept;
  Hooks.chat_log(line.left(kept) + u'…');
}

void Log_Received_Chat(const QString &line) {
  Add_To_Chat_Log(QStringLiteral("收:") + line + u'"');
}

void Log_Sent_Chat(const QString &message) {
  Add_To_Chat_Log(QStringLiteral("发:") + message + u'"');
}

void Log_Refusal(const QString &what) {
  Add_To_Chat_Log(QStringLiteral("拒收:") + what);
}
