// Saving the game on the board: the save dialog, the 1020 bytes and the safe replace of the
// chosen file.
#include "files/save_game.h"

#include <signal.h>

#include <QDir>
#include <QSaveFile>

#include "files/game_dialogs.h"
#include "files/game_file.h"
#include "files/save_leftovers.h"
#include "game/globals.h"
#include "hooks/dialogs.h"

bool Write_File_Safely(const QString &name, std::span<const uint8_t> bytes, QString &error) {
  // The new bytes go to a temporary file beside the old one, which only the final rename
  // replaces, after the bytes are synced to disk; the old file is never written in place.
  QSaveFile file(name);
  file.setDirectWriteFallback(false);
  // Unbuffered, so that a write the system cut short shows at once: a buffered flush of a
  // partly written file can pass unnoticed and commit a truncated file.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    error = file.errorString();
    return false;
  }
  const auto *data = reinterpret_cast<const char *>(bytes.data());
  const auto size = static_cast<qint64>(bytes.size());
  // A short write is followed by one more, which either finishes or gives the system's reason.
  for (qint64 written = 0; written < size;) {
    const qint64 n = file.write(data + written, size - written);
    if (n <= 0) {
      error = file.errorString();
      file.cancelWriting();
      return false;
    }
    written += n;
  }
  if (!file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

void Start_Saving() {
  signal(SIGXFSZ, SIG_IGN);
}

void Save_GameData_To_File() {
  const std::optional<QString> name = Dialogs.save_file(Save_Dialog_Request());
  if (!name) return;
  const Game_File_Bytes bytes = Game_File_Of(Game_Of_Globals(), static_cast<uint8_t>(ZG_Rdm));
  // A save killed between its last two steps left its complete new file beside the old one.
  Clear_Save_Leftovers(*name);
  QString error;
  if (!Write_File_Safely(*name, bytes, error))
    Dialogs.message_box(File_Error_Text(*name, error), FILE_WARNING_CAPTION);
}
