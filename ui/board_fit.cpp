// The window sized by the layouts: just large enough for the whole board and its frame, at the
// scale that size then gives, and never larger than the screen.
#include <QScreen>
#include <algorithm>

#include "game/globals.h"
#include "ui/main_window.h"
#include "view/geometry.h"

void TMainForm::Fit_Window_To_Board(int room_right, int room_below, int scale_height) {
  // The scale follows the window's size, so a new size can bring a new scale and a board of
  // another size: the size is set again for it until the scale stays.
  for (int round = 0; round < 16; ++round) {
    const int32_t spacing = EveryRow;
    // The frame and caption around the window, and the menu bar above the client area, which
    // takes more rows in a narrow window.
    const QSize frame = frameGeometry().size() - size();
    // The frame's right and bottom lines lie one spacing past the outermost lines.
    const int width = Left_Va + (MAX + 1) * EveryRow + 1 + room_right;
    int height = (MAX + 1) * EveryLine + 1 + room_below;
    for (const QWidget *control : Client->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
      if (control != Panel12 && control->isVisibleTo(this))
        height = std::max(height, control->geometry().bottom() + 1 + room_below);
    const QWidget *menu = menuWidget();
    int menu_height = 0;
    if (menu != nullptr && menu->isVisibleTo(this)) {
      menu_height = menu->heightForWidth(width);
      if (menu_height < 0) menu_height = menu->sizeHint().height();
    }
    const QSize area = screen()->availableGeometry().size();
    Set_Outer_Size(
        std::min(width + frame.width(), area.width()),
        std::min(std::max(height + menu_height + frame.height(), scale_height), area.height()));
    Keep_Surface_Size();
    Ca_Display_DaXiao(Set_DaXiao);
    if (EveryRow == spacing) return;
  }
}
