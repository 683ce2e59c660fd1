// The chat log's bounds: one line cut to its length, the log to its newest lines.
#include "net/chat_log.h"

#include "ui/main_window.h"

void Add_To_Chat_Log(const QString &line) {
  if (MainForm == nullptr) return;
  if (line.size() <= CHAT_LINE_CHARACTERS) {
    MainForm->Memo2->appendPlainText(line);
    return;
  }
  qsizetype kept = CHAT_LINE_CHARACTERS;
  // A character outside the basic plane is kept whole or not at all.
  if (line[kept - 1].isHighSurrogate()) --kept;
  MainForm->Memo2->appendPlainText(line.left(kept) + u'…');
}
