// The computer's turn on the board and the game start, with the main window's captions.
#include "match/computer_turn.h"

#include <QString>

#include "game/board_scans.h"
#include "game/computer_turn.h"
#include "game/game_end.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/place_stone.h"
#include "hooks/window_hooks.h"
#include "match/board_marks.h"
#include "match/match_events.h"
#include "match/rewards.h"
#include "match/sound/sound.h"
#include "match/warnings.h"
#include "view/board_draw.h"
#include "view/new_game_board.h"
#include "view/primitives.h"

namespace {

void Show_Message(const char *text) {
  Hooks.show_message(QString::fromUtf8(text));
}

void Alarm() {
  if (Set_Sound) MessageBeep(MB_ICONHAND);
}

// The game is over: no undo is offered any more.
void End_Game() {
  InTheWork = 0;
  Hooks.show_undo_panel(false);
}

// Neither side can make five any more, or the computer found no crossing to play.
void Drawn_Position() {
  End_Game();
  Count_Drawn_Position();
  if (Set_Sound) MessageBeep(MB_OK);
  Show_Message("和棋啦");
}

// The computer's stone ended the game: the deciding stones marked, the caption, the alarm and
// the points of a loss (its five) or of a win (its forbidden shape).
void Computer_Ended_Game(End_Kind kind) {
  const int32_t computer = 1 - isfirst;
  End_Game();
  Draw_LastPointer(computer, kind);
  if (kind == END_FIVE) {
    Show_Message("你输啦");
    Alarm();
    Count_Computer_Five();
  } else {
    Show_Message(kind == END_OVERLINE ? "我成六" : "我双三");
    Alarm();
    Count_Computer_Forbidden();
  }
}

}  // namespace

void Place_Computer_Stone(int32_t Row, int32_t Line) {
  const int32_t computer = 1 - isfirst;
  Place_Stone(Move_Code(Row, Line), computer);
  Show_Last_Stone(Row, Line, computer);
  if (step > 3 && Set_HuiQi) Hooks.show_undo_panel(!Hooks.message_panel_hidden());
  Count_Move_Bonus();
  if (step == 40 && ShiTong_Row != 0) ShiTong_Row = ShiTong_Line = 0;
  // The computer plays black on the odd moves.
  Show_Message(step % 2 == 1 ? "苇 岚" : "WeiLan");

  const End_Kind kind = Game_End_Check(Row, Line, computer);
  if (kind != END_NONE) {
    Computer_Ended_Game(kind);
    return;
  }
  if (Set_Sound) MessageBeep(Move_Beep);
  if (Any_Rule_On()) Warning_Refresh();
}

bool stepbystep() {
  if (Choose_Computer_Move() == 0) {
    Drawn_Position();
    return false;
  }
  Place_Computer_Stone(BigP1_Row, BigP1_Line);
  return true;
}

void Start_Working() {
  Show_Message("苇 岚");
  BigP1_Row = BigP1_Line = 0;
  Mouse_X = Mouse_Y = 0;
  ShiTong_Row = ShiTong_Line = 0;
  Hooks.show_undo_panel(false);
  isfirst = Hooks.first_move_ticked() ? 1 : 0;
  if (Set_JiBie < 0) {
    InTheWork = 1;
    Init_QiJu();
    step = 0;
  } else if (Set_JiBie == 0) {
    isfirst = 0;
    InTheWork = 1;
    Init_QiJu();
    step = 0;
  } else {
    Init_QiJu();
    Settle_Abandoned_Game();
    InTheWork = 1;
    step = 0;
    if (isfirst == 0) stepbystep();
  }
}

void ReadyAndRun_StepByStep() {
  Reward_Check();
  // After a turn without a move the game already ended as drawn.
  if (!stepbystep()) return;
  if (step > MAX * MAX * 2 / 3) {
    Find_HeQi = true;
    Find_Both_HeQi(1 - isfirst);
    if (Find_HeQi) Find_Both_HeQi(isfirst);
    if (Find_HeQi) Drawn_Position();
  }
}
