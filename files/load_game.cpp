// Loading a saved game: the file read, the checks and every step that puts the game in place.
#include "files/load_game.h"

#include <QFile>
#include <QFileInfo>

#include "files/game_dialogs.h"
#include "files/game_file.h"
#include "files/load_links.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/on_board.h"
#include "game/place_stone.h"
#include "hooks/dialogs.h"
#include "hooks/window_hooks.h"
#include "view/board_draw.h"
#include "view/geometry.h"
#include "view/primitives.h"

namespace {

// The crossing of the game's last stone: the last-move crossing, or, when the game ended on
// the person's own stone (which carries no last-move cross), the last entry of the move list.
bool Last_Stone(int32_t &Row, int32_t &Line) {
  Row = BigP1_Row;
  Line = BigP1_Line;
  if (On_Board(Row, Line)) return true;
  if (step < 1 || step > MAX_MOVES) return false;
  Row = Code_Row(QiZi_Step[step]);
  Line = Code_Line(QiZi_Step[step]);
  return On_Board(Row, Line);
}

// A game saved after its end shows again how it ended: the deciding stones marked, and the
// message of a forbidden shape.
void Mark_Ended_Game() {
  isfirst = 1 - step % 2;
  const int32_t colour = 1 - isfirst;
  int32_t Row = 0, Line = 0;
  if (!Last_Stone(Row, Line) || QiZi[Row][Line] != colour) return;
  const End_Kind kind = Game_End_Check(Row, Line, colour);
  if (kind == END_NONE) return;
  Hooks.show_undo_panel(false);
  Draw_LastPointer(colour, kind);
  if (kind == END_FIVE)
    Hooks.set_start_button_text(QStringLiteral("开 始"));
  else
    Hooks.show_message(kind == END_OVERLINE ? QStringLiteral("成六！") : QStringLiteral("双三！"));
}

}  // namespace

Load_Links Loading_Links;

bool Load_Game_From_Bytes(std::span<const uint8_t> bytes) {
  const std::optional<Saved_Game> game = Game_Of_File(bytes);
  if (!game || !Could_Be_Saved(*game)) return false;

  Loading_Links.end_network_play();
  Hooks.hide_start_panel();
  Set_Game_Fields(*game);
  Loading_Links.align_rules_window();
  Ca_Display_DaXiao(Set_DaXiao);
  Build_Centre_Scores(false);
  Reset_Board();
  Set_Move_List(*game);
  // Every stored stone is placed, whatever the move count says: black for odd moves.
  for (int32_t k = 1; k <= MAX_MOVES; ++k) {
    if (QiZi_Step[k] > 0) Put_Stone(QiZi_Step[k], k % 2);
  }
  Drawing_Scope scope;
  if (InTheWork == 0) Mark_Ended_Game();
  Draw_QiPan();
  return true;
}

void Get_GameData_From_File() {
  const std::optional<QString> name = Dialogs.open_file(Open_Dialog_Request());
  if (!name) return;
  // A named pipe, a socket or a device is no saved game, and opening one could wait for a writer
  // that never comes; a folder fails to open below, like a missing file.
  const QFileInfo info(*name);
  if (!name->isEmpty() && info.exists() && !info.isFile() && !info.isDir()) {
    Dialogs.message_box(BAD_FILE_TEXT, FILE_WARNING_CAPTION);
    return;
  }
  QFile file(*name);
  if (!file.open(QIODevice::ReadOnly)) return;
  // Bytes after the first 1020 are not read.
  const QByteArray bytes = file.read(static_cast<qint64>(GAME_FILE_SIZE));
  if (file.error() != QFileDevice::NoError) {
    Dialogs.message_box(File_Error_Text(*name, file.errorString()), FILE_WARNING_CAPTION);
    return;
  }
  const std::span<const uint8_t> data(reinterpret_cast<const uint8_t *>(bytes.constData()),
                                      static_cast<std::size_t>(bytes.size()));
  if (!Load_Game_From_Bytes(data)) Dialogs.message_box(BAD_FILE_TEXT, FILE_WARNING_CAPTION);
}
