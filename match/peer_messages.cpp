// The peer's messages applied: chat lines, the control messages (colour, size, rules, undo,
// the rules window, a new game), moves with their end checks and warnings, and undo. Nothing
// the peer sends is applied off the board, past the move list or on a stone.
#include "match/peer_messages.h"

#include "game/game_end.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/place_stone.h"
#include "hooks/window_hooks.h"
#include "match/board_marks.h"
#include "match/computer_turn.h"
#include "match/sound/sound.h"
#include "match/undo.h"
#include "match/warnings.h"
#include "net/chat_log.h"
#include "net/receive.h"
#include "net/rules_window.h"
#include "view/board_draw.h"
#include "view/primitives.h"

namespace {

// A crossing that takes a stone: empty, dead or carrying a warning mark.
bool Holds_No_Stone(int32_t code) {
  return code == DEAD || (code < 100 && code % 10 == EMPTY);
}

// The sizes the size list offers; the others are no message of the game.
bool Is_Board_Size(int32_t n) {
  return n >= 7 && n <= 21 && n % 2 == 1;
}

}  // namespace

void Handle_Received_Bytes(const QByteArray &bytes) {
  Handle_Received_Text(Decode_Received_Bytes(bytes));
}

void Handle_Received_Text(const QString &text) {
  for (const Received_Message &message : Split_Received_Text(text)) {
    switch (message.kind) {
      case Received_Message::CHAT:
        Apply_Chat_Line(message.text);
        break;
      case Received_Message::NUMBER:
        if (message.number < 100)
          Apply_Control_Message(message.number);
        else
          Apply_Move(message.number);
        break;
      case Received_Message::NOT_A_MESSAGE:
        Log_Refusal(QStringLiteral("不是对弈消息"));
        break;
    }
  }
}

void Apply_Chat_Line(const QString &line) {
  Log_Received_Chat(line);
}

void Apply_Control_Message(int32_t n) {
  // The receiver moves first exactly when the sender does not.
  if (n < 2) isfirst = 1 - n;
  Tick_First_Move_Boxes(isfirst == 1);
  if (Is_Board_Size(n)) MAX = n;
  Show_Size_Text(MAX);
  if (n == 30 || n == 31) {
    Set_Rule_Digit(10, n == 31);
    Tick_Double_Three_Box(n == 31);
  }
  if (n == 60 || n == 61) {
    Set_Rule_Digit(1, n == 61);
    Tick_Overline_Box(n == 61);
  }
  if (n == 70 || n == 71) {
    Set_HuiQi = n == 71;
    Tick_Undo_Box(n == 71);
  }
  if (n == 77) Apply_Undo();
  if (n == 88 && !FormOpen) Open_Rules_Window();
  if (n == 98) Start_Working();
  if (n == 99) {
    if (FormOpen) Close_Rules_Window();
    Start_Working();
  }
}

void Apply_Move(int32_t code) {
  const int32_t Row = Code_Row(code);
  const int32_t Line = Code_Line(code);
  if (Row < 1 || Row > MAX || Line < 1 || Line > MAX || !Holds_No_Stone(QiZi[Row][Line]) ||
      step >= MAX_MOVES) {
    Log_Refusal(QStringLiteral("无效落子 ") + QString::number(code));
    return;
  }
  const int32_t sender = 1 - isfirst;
  Hooks.show_message(QStringLiteral("WeiLan"));
  Place_Stone(code, sender);
  Show_Last_Stone(Row, Line, sender);

  const End_Kind kind = Game_End_Check(Row, Line, sender);
  if (kind == END_NONE) {
    if (Set_Sound) MessageBeep(Move_Beep);
    if (Any_Rule_On()) Warning_Refresh();
    return;
  }
  // The sender's five wins; its forbidden shape loses for it.
  const QString caption = kind == END_FIVE       ? QStringLiteral("你输啦")
                          : kind == END_OVERLINE ? QStringLiteral("成六！")
                                                 : QStringLiteral("双三！");
  End_Game_By_Move(sender, kind, caption);
  Hooks.set_start_button_text(QStringLiteral("开 始"));
}

void Apply_Undo() {
  // The last stone is this side's own: there is no undo to offer until the next move.
  if (step % 2 == isfirst) Hooks.show_undo_panel(false);
  // The sender's last move alone, or this side's reply with it.
  int32_t moves = step % 2 == 1 - isfirst ? 1 : 2;
  if (moves > step) {
    Log_Refusal(QStringLiteral("悔棋多于已下的棋"));
    moves = step;
  }
  for (int32_t k = 0; k < moves; ++k) Take_Back_Last_Move();
  BigP1_Row = Code_Row(QiZi_Step[step]);
  BigP1_Line = Code_Line(QiZi_Step[step]);
}
