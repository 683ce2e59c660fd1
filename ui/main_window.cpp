// The main window's start-up, its window-level events and the three ways of ending the program.
#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QWindow>

#include "game/globals.h"
#include "game/new_board.h"
#include "ui/board_accessible.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/music.h"
#include "ui/program_icon.h"
#include "ui/window_hooks.h"
#include "view/board_events.h"
#include "view/geometry.h"
#include "view/surface.h"

TMainForm *MainForm = nullptr;

TMainForm::TMainForm() {
  // Handlers reached from FormCreate may already use the global.
  MainForm = this;
  Install_Window_Hooks();
  setWindowTitle(QStringLiteral(" 苇 岚 五 子____< 连 珠 > "));
  setWindowIcon(Program_Icon());
  QPalette colours = palette();
  colours.setColor(QPalette::Window, SILVER);
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
  setFont(Pixel_Font(KAI_FAMILY, 15));

  Client = new Board_Area(this);
  setCentralWidget(Client);
  Install_Board_Accessibility(Client);
  Create_Side_Controls();
  Create_Main_Menu();
  Connect_Match_Controls();
  Connect_Clock_Controls();
  Connect_Information_Controls();
  Connect_Settings_Controls();
  Connect_Net_Controls();
  Connect_Saved_Game_Controls();
  Make_Keyboard_Reachable();

  connect(E_Button, &QPushButton::clicked, this, &TMainForm::E_ButtonClick);
  connect(Panel18, &Panel::clicked, this, &TMainForm::Panel18Click);
  connect(N10, &QAction::triggered, this, &TMainForm::N10Click);
  connect(Panel9, &Panel::clicked, this, &TMainForm::Panel9Click);
  connect(Panel10, &Panel::clicked, this, &TMainForm::Panel10Click);
  connect(Panel15, &Panel::clicked, this, &TMainForm::Panel15Click);
  connect(Panel14, &Panel::clicked, this, &TMainForm::Panel14Click);
  connect(Step_Panel, &Panel::clicked, this, &TMainForm::Step_PanelClick);
  connect(Client, &Board_Area::resized, this, [this] { Panel12->setGeometry(Client->rect()); });

  move(74, 52);
  resize(MAIN_WINDOW_DESIGN_SIZE);
  Surface.window_colour = SILVER;
  Surface.image.fill(SILVER);
  Surface.changed = [this] { Client->Surface_Changed(); };
  FormCreate();
}

TMainForm::~TMainForm() {
  Surface.changed = nullptr;
  if (MainForm == this) MainForm = nullptr;
}

void TMainForm::FormCreate() {
  Set_Start_Values();
  Keep_Surface_Size();
  Ca_Display_DaXiao(Set_DaXiao);
  Build_Centre_Scores(true);
  Start_Music();
}

void TMainForm::Keep_Surface_Size() {
  const QRect outer = frameGeometry();
  Surface.outer_width = outer.width();
  Surface.outer_height = outer.height();
  Cover_Client_Area(Client->width(), Client->height(), SILVER);
}

void TMainForm::FormResize() {
  Keep_Surface_Size();
  Resize_Whole_Board();
}

void TMainForm::FormPaint() {
  Paint_Whole_Board();
}

void TMainForm::resizeEvent(QResizeEvent *event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TMainForm::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // The system's requests to repaint arrive as expose events of the native window.
  if (windowHandle() != nullptr) windowHandle()->installEventFilter(this);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose) {
    // Only a window that comes into view is repainted by the program: the small exposes of a
    // hint window closing over the board are served from the surface, which keeps the warning
    // rings that a full redraw would drop.
    const bool exposed = windowHandle()->isExposed();
    if (exposed && !Window_Exposed) FormPaint();
    Window_Exposed = exposed;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TMainForm::closeEvent(QCloseEvent *event) {
  // Nothing is asked and nothing is saved: the program ends with its main window.
  event->accept();
  QCoreApplication::quit();
}

void TMainForm::E_ButtonClick() {
  close();
}
void TMainForm::Panel18Click() {
  close();
}
void TMainForm::N10Click() {
  close();
}
