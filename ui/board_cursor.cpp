// The keyboard's cursor on the board and the texts for a crossing and a move.
#include "ui/board_cursor.h"

#include <algorithm>

#include "game/globals.h"
#include "game/move_code.h"

namespace {

bool On_Board(int32_t Row, int32_t Line) {
  return Row >= 1 && Row <= MAX && Line >= 1 && Line <= MAX;
}

QString Place_Text(int32_t Row, int32_t Line) {
  return QStringLiteral("第%1列第%2行").arg(Row).arg(Line);
}

QString Colour_Text(int32_t colour) {
  return colour == BLACK ? QStringLiteral("黑棋") : QStringLiteral("白棋");
}

// What a cell code shows: a stone (also one of a finished line), a forbidden point or nothing.
QString Content_Text(int32_t code) {
  if (code == WHITE || code == BLACK) return Colour_Text(code);
  if (code > 500) {
    // 502 to 603: the stones of the line that ended the game, colour in the units.
    const QString line = code / 100 == 5 ? QStringLiteral("成五") : QStringLiteral("禁手");
    return Colour_Text(code % 100 - 2) + QStringLiteral("，") + line;
  }
  // The warning marks: 25 and 35 a double-three point, 15 and 65 an overline point.
  if (code == 25 || code == 35) return QStringLiteral("空，双三禁手点");
  if (code == 15 || code == 65) return QStringLiteral("空，长连禁手点");
  return QStringLiteral("空");
}

}  // namespace

void Board_Cursor::Show() {
  if (Row == 0 || Line == 0) {
    const int32_t last = step > 0 ? QiZi_Step[step] : 0;
    Row = Code_Row(last);
    Line = Code_Line(last);
    if (!On_Board(Row, Line)) Row = Line = MAX / 2 + 1;
  }
  Keep_On_Board();
  shown = true;
}

void Board_Cursor::Hide() {
  shown = false;
  Row = Line = 0;
}

void Board_Cursor::Move(int32_t rows, int32_t lines) {
  Row += rows;
  Line += lines;
  Keep_On_Board();
}

void Board_Cursor::Keep_On_Board() {
  Row = std::clamp(Row, int32_t{1}, MAX);
  Line = std::clamp(Line, int32_t{1}, MAX);
}

QString Crossing_Text(int32_t Row, int32_t Line) {
  if (!On_Board(Row, Line)) return QString();
  QString text = Place_Text(Row, Line) + u' ' + Content_Text(QiZi[Row][Line]);
  if (step > 0 && QiZi_Step[step] == Move_Code(Row, Line)) text += QStringLiteral("，最后一手");
  return text;
}

QString Move_Text(int32_t number) {
  if (number < 1 || number > step) return QString();
  const int32_t code = QiZi_Step[number];
  return Colour_Text(number % 2 == 1 ? BLACK : WHITE) + u' ' +
         Place_Text(Code_Row(code), Code_Line(code));
}
