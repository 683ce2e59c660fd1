// The main window kept in view: maximized at start and never hidden along with a dialog.
#include "ui/window_keeper.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "ui/main_window.h"

namespace {

// Time a window manager is given to maximize the window once it is shown.
constexpr int MAXIMIZING_WAIT_MS = 500;

// Some window managers minimise a dialog together with the window it belongs to, and the
// dialogs have no button to bring either back: a minimised dialog, and the main window
// minimised while a dialog is open, are shown again at once.
class Window_Keeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() != QEvent::WindowStateChange) return false;
    auto *window = qobject_cast<QWidget *>(watched);
    if (window == nullptr || !window->isWindow() || !window->isMinimized()) return false;
    const bool dialog = qobject_cast<QDialog *>(window) != nullptr;
    const bool main_with_dialog =
        window == MainForm && QApplication::activeModalWidget() != nullptr;
    if (!dialog && !main_with_dialog) return false;
    QTimer::singleShot(0, window, [window] {
      window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
      window->show();
      window->raise();
      window->activateWindow();
    });
    return false;
  }
};

}  // namespace

void Show_Main_Window() {
  MainForm->showMaximized();
  QTimer::singleShot(MAXIMIZING_WAIT_MS, MainForm, [] {
    // Still at its design size: nothing maximized it, and the start and end buttons would lie
    // below its edge.
    if (MainForm->size() != MAIN_WINDOW_DESIGN_SIZE) return;
    const QRect outer = MainForm->frameGeometry();
    const QRect inner = MainForm->geometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    MainForm->setWindowState(MainForm->windowState() & ~Qt::WindowMaximized);
    MainForm->setGeometry(MainForm->screen()->availableGeometry() - frame);
  });
}

void Keep_Windows_In_View() {
  // Once for the application, however often the windows are made anew.
  static QPointer<Window_Keeper> keeper;
  if (keeper != nullptr) return;
  keeper = new Window_Keeper(qApp);
  qApp->installEventFilter(keeper);
}
