// The real dialogs. Each belongs to the window it is asked from (the modal window on top, or the
// main window), so that it is transient for it and no window manager can put it behind.
#include "hooks/dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMainWindow>
#include <QMessageBox>

namespace {

// A title and a close box only: a window manager that is left to choose adds a minimise box,
// and minimising a dialog can take the window it belongs to along.
constexpr Qt::WindowFlags CLOSE_BOX_ONLY =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The program's one main window, or none.
QWidget *Main_Window() {
  for (QWidget *window : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow *>(window) != nullptr) return window;
  return nullptr;
}

// The active window is no owner to rely on: with the program in the background, or on a
// display without a window manager, there is none, and the dialog would belong to no window.
QWidget *Dialog_Owner() {
  if (QWidget *modal = QApplication::activeModalWidget()) return modal;
  if (QWidget *main = Main_Window()) return main;
  return QApplication::activeWindow();
}

std::optional<QString> Run_File_Dialog(const File_Dialog_Request &request,
                                       QFileDialog::AcceptMode mode) {
  QFileDialog dialog(Dialog_Owner(), request.title, request.folder);
  dialog.setWindowFlags(CLOSE_BOX_ONLY);
  dialog.setAcceptMode(mode);
  // The open dialog too accepts the name of a file that does not exist.
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters(Name_Filters(request.filter));
  dialog.setDefaultSuffix(request.default_extension);
  dialog.selectFile(request.file_name);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

QStringList Name_Filters(const QString &filter) {
  const QStringList parts = filter.split(u'|');
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString &name = parts[i];
    const QString &pattern = parts[i + 1];
    // Qt reads the patterns from the last parentheses of the entry.
    if (name.endsWith(u'(' + pattern + u')'))
      filters << name;
    else
      filters << name + QStringLiteral(" (") + pattern + u')';
  }
  return filters;
}

Dialog_Functions Real_Dialogs() {
  Dialog_Functions real;
  real.input_query = [](const QString &title, const QString &prompt,
                        const QString &initial) -> std::optional<QString> {
    bool confirmed = false;
    const QString text = QInputDialog::getText(Dialog_Owner(), title, prompt, QLineEdit::Normal,
                                               initial, &confirmed, CLOSE_BOX_ONLY);
    if (!confirmed) return std::nullopt;
    return text;
  };
  real.open_file = [](const File_Dialog_Request &request) {
    return Run_File_Dialog(request, QFileDialog::AcceptOpen);
  };
  real.save_file = [](const File_Dialog_Request &request) {
    return Run_File_Dialog(request, QFileDialog::AcceptSave);
  };
  real.message_box = [](const QString &text, const QString &caption) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, Dialog_Owner(),
                    CLOSE_BOX_ONLY);
    box.exec();
  };
  real.show_modal = [](QDialog &window) {
    // The program's own windows are made with the main window as parent; one made without is
    // given it, for the same reason as the dialogs above.
    QWidget *main = Main_Window();
    if (window.parentWidget() == nullptr && main != nullptr)
      window.setParent(main, window.windowFlags());
    return window.exec();
  };
  return real;
}

Dialog_Functions Dialogs = Real_Dialogs();
