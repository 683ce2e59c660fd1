// The board's scale, the crossing-to-pixel mapping and the hit test.
#include "view/geometry.h"

#include "view/surface.h"

void Ca_Display_DaXiao(int32_t cap) {
  const int32_t Display_Row = Surface.outer_height / (MAX + 1);
  const int32_t Display_Line = (Surface.outer_width - Left_Va - 20) / (MAX + 1);
  // The height bound divides by the column factor 36 and the width bound by the row factor 33,
  // so the board keeps clear of the bottom edge but may come close to the right one.
  int32_t Display_DaXiao = (Display_Row * 10 + 18) / 36;
  const int32_t width_bound = (Display_Line * 10 + 13) / 33;
  if (Display_DaXiao > width_bound) Display_DaXiao = width_bound;
  if (Display_DaXiao > cap) Display_DaXiao = cap;
  if (Display_DaXiao > 15) Display_DaXiao = 15;
  if (Display_DaXiao < 3) Display_DaXiao = 3;
  EveryRow = (36 * Display_DaXiao + 5) / 10;
  EveryLine = (33 * Display_DaXiao + 5) / 10;
  SizeofQiZi = (12 * Display_DaXiao + 5) / 10;
}

int32_t Scale_Cap_Of(const QString &text) {
  static const struct {
    const char *text;
    int32_t cap;
  } caps[] = {{"150%", 15}, {"130%", 13}, {"120%", 12}, {"110%", 11},
              {"100%", 10}, {" 90%", 9},  {" 80%", 8},  {" 60%", 6}};
  for (const auto &entry : caps) {
    if (text == QLatin1String(entry.text)) return entry.cap;
  }
  return 10;
}

bool Is_Star_Point(int32_t Row, int32_t Line) {
  const auto star = [](int32_t v) {
    return v == MAX / 4 + 1 || v == MAX / 2 + 1 || v == MAX - MAX / 4;
  };
  return star(Row) && star(Line);
}

bool Hit_Test(int32_t X, int32_t Y, int32_t &Row, int32_t &Line) {
  const int32_t x = X - Left_Va;
  Row = (x + EveryRow / 2) / EveryRow;
  Line = (Y + EveryLine / 2) / EveryLine;
  if (InTheWork != 1) return false;
  if (!(EveryRow / 2 < x && x < MAX * EveryRow + EveryRow / 2)) return false;
  if (!(EveryLine / 2 < Y && Y < MAX * EveryLine + EveryLine / 2)) return false;
  return QiZi[Row][Line] > 2;
}
