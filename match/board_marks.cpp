// The clearing of warning marks and the end of a game decided by a placed stone.
#include "match/board_marks.h"

#include "game/globals.h"
#include "hooks/window_hooks.h"
#include "match/sound/sound.h"
#include "view/board_draw.h"
#include "view/primitives.h"
#include "view/stone_draw.h"

void Clear_Marks_Above(int32_t above) {
  Drawing_Scope scope;
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      if (QiZi[Row][Line] > above) Clear_QiZi(Row, Line);
      // Runs on every crossing, erased or not: codes from -9 to 9 pass unchanged, while 10 + n
      // comes back as n.
      QiZi[Row][Line] %= 10;
    }
  }
}

void End_Game_By_Move(int32_t colour, int32_t kind, const QString &caption) {
  // Settle_Abandoned_Game charges only while this is 1, so the next start does not count a decided
  // game again.
  InTheWork = 0;
  Hooks.show_undo_panel(false);
  Draw_LastPointer(colour, kind);
  Hooks.show_message(caption);
  if (Set_Sound) MessageBeep(MB_ICONHAND);
}

void Show_Last_Stone(int32_t Row, int32_t Line, int32_t colour) {
  DrawQiZi(Row, Line, colour, 0);
  DrawEmptyPoint_color(Row, Line, COLOUR_YELLOW);
  // Board_Press reads this crossing at the next press to take the cross off.
  BigP1_Row = Row;
  BigP1_Line = Line;
}
