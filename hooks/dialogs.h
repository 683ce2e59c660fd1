// The dialogs of the program (text input, open and save file, message box) and the modal
// showing of its windows, all through one table of functions that tests replace with answers.
#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct File_Dialog_Request {
  QString title;
  // Entries in pairs "description|pattern|description|pattern", the first one selected.
  QString filter;
  // Added to a name typed without an extension.
  QString default_extension;
  QString file_name;
  QString folder;
};

struct Dialog_Functions {
  // The text confirmed, or nothing when the person cancels.
  std::function<std::optional<QString>(const QString &title, const QString &prompt,
                                       const QString &initial)>
      input_query;
  // The chosen file's full name, or nothing when the person cancels.
  std::function<std::optional<QString>(const File_Dialog_Request &request)> open_file;
  std::function<std::optional<QString>(const File_Dialog_Request &request)> save_file;
  // A box with the text, the caption and one OK button.
  std::function<void(const QString &text, const QString &caption)> message_box;
  // Shows the window modally and returns its result once it is closed.
  std::function<int(QDialog &window)> show_modal;
};

// The real Qt dialogs.
Dialog_Functions Real_Dialogs();

// What the program calls; the real dialogs unless a test put its own in.
extern Dialog_Functions Dialogs;

// The pairs of a request's filter as Qt name filters, e.g. "Games (*.ROV)".
QStringList Name_Filters(const QString &filter);
