// The two layouts of the side controls, full and compact, and the menu switch "信息提示" that
// hides them all; each sets the window to the size of the board it leaves room for.
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <initializer_list>

#include "game/globals.h"
#include "ui/main_window.h"
#include "view/geometry.h"

namespace {

bool Undo_Offered() {
  return Set_HuiQi && step > 3 && InTheWork == 1;
}

}  // namespace

void TMainForm::Show_Side_Controls(bool shown) {
  for (QWidget *control : std::initializer_list<QWidget *>{
           Message_P, Step_Panel, tot_P,   Panel1,   Panel2,   Panel3,  Panel4,
           Panel5,    Panel6,     Panel7,  Panel8,   Panel9,   Panel10, Panel11,
           Panel13,   Panel14,    Panel15, S_Button, E_Button, CheckBox})
    control->setVisible(shown);
  if (Undo_Offered()) Panel19->setVisible(shown);
}

void TMainForm::Make_Normal_Window() {
  if (isMaximized() || isMinimized())
    setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
}

void TMainForm::Set_Outer_Size(int width, int height) {
  // The sizes are of the whole window, frame and caption included, as the scale reads them.
  const QSize frame = frameGeometry().size() - size();
  resize(width - frame.width(), height - frame.height());
}

// The window just large enough for the whole board and its frame, at the scale that size then
// gives, and never larger than the screen.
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

void TMainForm::Panel1Click() {
  Visi_able = !Visi_able;
  Panel16->setVisible(!Visi_able);
  Show_Side_Controls(Visi_able);
  Panel17->setVisible(!Visi_able);
  Panel18->setVisible(!Visi_able);
  CheckBox1->setVisible(!Visi_able && Connected);
  Left_Va_Bak = Left_Va;
  // The board moves to the window's left edge.
  Left_Va = 1;
  Make_Normal_Window();
  Fit_Window_To_Board(0, 10, (MAX + 1) * EveryRow + 10);
  Ca_Display_DaXiao(Set_DaXiao);
}

void TMainForm::Panel16Click() {
  Visi_able = !Visi_able;
  Panel16->setVisible(!Visi_able);
  Show_Side_Controls(Visi_able);
  Panel17->setVisible(!Visi_able);
  Panel18->setVisible(!Visi_able);
  CheckBox1->setVisible(!Visi_able);
  Left_Va = Left_Va_Bak;
  // The way back keeps the window's state: a maximized window keeps its size, where setting
  // one would make it a normal window.
  if (!isMaximized()) Fit_Window_To_Board(30, 20, (MAX + 1) * EveryRow + 20);
  Ca_Display_DaXiao(Set_DaXiao);
}

void TMainForm::N6Click() {
  Set_TiShi = !Set_TiShi;
  N6->setChecked(Set_TiShi);
  if (Set_TiShi) {
    Show_Side_Controls(Visi_able);
    Panel16->setVisible(!Visi_able);
    Panel17->setVisible(!Visi_able);
    Panel18->setVisible(!Visi_able);
    Left_Va = Visi_able ? Left_Va_Bak : 1;
  } else {
    Make_Normal_Window();
    Show_Side_Controls(false);
    for (QWidget *control : {Panel19, Panel16, Panel17, Panel18}) control->hide();
    Left_Va = 1;
  }
  Fit_Window_To_Board(30, 20, (MAX + 1) * EveryRow + 20);
}
