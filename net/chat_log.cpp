// The chat log's lines, through the main window's hook.
#include "net/chat_log.h"

#include "hooks/window_hooks.h"

namespace {

void Log(const QString &line) {
  if (Hooks.chat_log) Hooks.chat_log(line);
}

}  // namespace

void Log_Received_Chat(const QString &line) {
  Log(QStringLiteral("收:") + line + u'"');
}

void Log_Sent_Chat(const QString &message) {
  Log(QStringLiteral("发:") + message + u'"');
}

void Log_Refusal(const QString &what) {
  Log(QStringLiteral("拒收:") + what);
}
