// The person's press on the board in each of the three play modes: the stone, its record and
// picture, the end of the game it may bring, and against the computer the computer's reply.
#include "match/human_move.h"

#include <QString>

#include "game/game_end.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/place_stone.h"
#include "hooks/window_hooks.h"
#include "match/board_marks.h"
#include "match/computer_turn.h"
#include "match/match_events.h"
#include "match/sound/sound.h"
#include "match/warnings.h"
#include "net/send.h"
#include "view/board_draw.h"
#include "view/geometry.h"
#include "view/primitives.h"
#include "view/stone_draw.h"

namespace {

// The message of a move that broke a competition rule: stated as a fact between two people,
// said as the person's loss otherwise.
QString Forbidden_Caption(End_Kind kind, bool two_people) {
  if (kind == END_OVERLINE) return two_people ? QStringLiteral("成六了") : QStringLiteral("成六啦");
  return two_people ? QStringLiteral("双三了") : QStringLiteral("双三啦");
}

const QString PERSON_FIVE = QStringLiteral("你赢啦");

void Network_Move(int32_t Row, int32_t Line) {
  if (step % 2 != 1 - isfirst || !Connected) return;
  Place_Stone(Move_Code(Row, Line), isfirst);
  if (step > 3 && Set_HuiQi) Hooks.show_undo_panel(Hooks.start_button_shown());
  Hooks.show_message(QStringLiteral("苇 岚"));
  DrawQiZi(Row, Line, isfirst, 0);
  Send_Move_Code(Move_Code(Row, Line));
  DrawQiZi(BigP1_Row, BigP1_Line, 1 - isfirst, 0);
  const End_Kind kind = Game_End_Check(Row, Line, isfirst);
  if (kind != END_NONE)
    End_Game_By_Move(isfirst, kind,
                     kind == END_FIVE ? PERSON_FIVE : Forbidden_Caption(kind, false));
}

void Two_People_Move(int32_t Row, int32_t Line) {
  Clear_Marks_Above(EMPTY);
  if (step > 3 && Set_HuiQi) Hooks.show_undo_panel(Hooks.message_panel_shown());
  isfirst = 1 - isfirst;
  Place_Stone(Move_Code(Row, Line), isfirst);
  Hooks.show_message(isfirst == BLACK ? QStringLiteral("苇 岚") : QStringLiteral("WeiLan"));
  Show_Last_Stone(Row, Line, isfirst);

  const End_Kind kind = Game_End_Check(Row, Line, isfirst);
  if (kind == END_NONE) {
    if (Set_Sound) MessageBeep(Move_Beep);
    Warning_Refresh(true);
    return;
  }
  // ying counts black's wins and shu white's: a five for its maker, a forbidden shape for
  // the other side.
  const int32_t winner = kind == END_FIVE ? isfirst : 1 - isfirst;
  if (winner == BLACK)
    ++ying;
  else
    ++shu;
  if (kind == END_FIVE)
    End_Game_By_Move(isfirst, kind,
                     isfirst == BLACK ? QStringLiteral("黑棋赢") : QStringLiteral("白棋赢"));
  else
    End_Game_By_Move(isfirst, kind, Forbidden_Caption(kind, true));
}

void Move_Against_Computer(int32_t Row, int32_t Line) {
  Place_Stone(Move_Code(Row, Line), isfirst);
  DrawQiZi(Row, Line, isfirst, 0);
  Mouse_X = Row;
  Mouse_Y = Line;

  const End_Kind kind = Game_End_Check(Row, Line, isfirst);
  if (kind == END_NONE) {
    // The computer thinks inside this press and the window waits for its reply, so the
    // person's stone goes to the screen first.
    Hooks.repaint_board();
    ReadyAndRun_StepByStep();
    return;
  }
  if (kind == END_FIVE) {
    End_Game_By_Move(isfirst, kind, PERSON_FIVE);
    Count_Person_Five();
  } else {
    End_Game_By_Move(isfirst, kind, Forbidden_Caption(kind, false));
    Count_Person_Forbidden();
  }
}

}  // namespace

void Board_Press(int X, int Y) {
  int32_t Row = 0;
  int32_t Line = 0;
  if (!Hit_Test(X, Y, Row, Line)) return;
  if (Any_Rule_On()) Clear_Marks_Above(10);

  // The last stone loses its cross: in style 2 the cross is redrawn as bare grid lines,
  // otherwise the stone is drawn again plain.
  if (Kind_Va == 2)
    DrawEmptyPoint(BigP1_Row, BigP1_Line);
  else if (Set_JiBie == 0)
    DrawQiZi(BigP1_Row, BigP1_Line, isfirst, 0);
  else if (Set_JiBie > 0)
    DrawQiZi(BigP1_Row, BigP1_Line, 1 - isfirst, 0);

  if (Set_JiBie < 0) Network_Move(Row, Line);
  BigP1_Row = 0;
  BigP1_Line = 0;
  if (Set_JiBie == 0)
    Two_People_Move(Row, Line);
  else if (Set_JiBie > 0)
    Move_Against_Computer(Row, Line);
}
