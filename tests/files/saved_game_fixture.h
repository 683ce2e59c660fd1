// The main window for the saved-game tests: a temporary folder as the current folder, the
// file dialogs answering with a name the test chose, and every message box recorded.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <optional>
#include <utility>
#include <vector>

#include "files/load_game.h"
#include "files/save_game.h"
#include "tests/match/human_window.h"

class Saved_Game_Window : public Human_Window {
 protected:
  void SetUp() override {
    Human_Window::SetUp();
    ASSERT_TRUE(folder.isValid());
    previous_folder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    Dialogs.save_file = [this](const File_Dialog_Request &request) {
      requests.push_back(request);
      return answer;
    };
    Dialogs.open_file = Dialogs.save_file;
    Dialogs.message_box = [this](const QString &text, const QString &caption) {
      messages.emplace_back(text, caption);
    };
  }
  void TearDown() override {
    QDir::setCurrent(previous_folder);
    Human_Window::TearDown();
  }

  QString Path(const QString &name) const { return QDir(folder.path()).filePath(name); }

  // Saves and loads through the panels "涯" and "苦", the dialog answering with the name.
  void Save_As(const QString &name) {
    answer = Path(name);
    Click(MainForm->Panel11);
  }
  void Load_From(const QString &name) {
    answer = Path(name);
    Click(MainForm->Panel13);
  }

  QByteArray Contents(const QString &name) const {
    QFile file(Path(name));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
  }
  void Write(const QString &name, const QByteArray &bytes) const {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // The names in the folder, to see that no temporary file stayed behind.
  QStringList Names() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  QTemporaryDir folder;
  // The dialog's answer: a full name, or nothing for a cancelled dialog.
  std::optional<QString> answer;
  std::vector<File_Dialog_Request> requests;
  std::vector<std::pair<QString, QString>> messages;

 private:
  QString previous_folder;
};
