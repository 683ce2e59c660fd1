// The real dialogs, parented to the active or the main window so that they stay above it.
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

// The window the dialog belongs to: the active one, or else the program's main window, so that
// the dialog stays above it and the window manager treats the two as one.
QWidget *Dialog_Parent() {
  if (QWidget *active = QApplication::activeWindow()) return active;
  for (QWidget *window : QApplication::topLevelWidgets())
    if (window->isVisible() && qobject_cast<QMainWindow *>(window) != nullptr) return window;
  return nullptr;
}

std::optional<QString> Run_File_Dialog(const File_Dialog_Request &request,
                                       QFileDialog::AcceptMode mode) {
  QFileDialog dialog(Dialog_Parent(), request.title, request.folder);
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
    const QString text = QInputDialog::getText(Dialog_Parent(), title, prompt, QLineEdit::Normal,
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
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, Dialog_Parent(),
                    CLOSE_BOX_ONLY);
    box.exec();
  };
  real.show_modal = [](QDialog &window) { return window.exec(); };
  return real;
}

Dialog_Functions Dialogs = Real_Dialogs();
