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

#include "files/game_file.h"
#include "files/load_game.h"
#include "files/save_game.h"
#include "game/move_code.h"
#include "tests/match/human_window.h"

// What loading may change, taken whole: a refused file must leave every part of it as it was.
struct Game_Snapshot {
  Board_Grid board = QiZi;
  Range_Array<0, MAX_MOVES> moves = QiZi_Step;
  Play_Grid centre = QiZiFen_CNT;
  Saved_Game fields = Game_Of_Globals();
  int32_t geometry[4] = {EveryRow, EveryLine, SizeofQiZi, Set_DaXiao};
  bool network[2] = {Connected, Listen_Checked};
  int32_t level_before_network = Set_JB_bak;
  bool start_panel = MainForm->Panel12->isVisible();
  bool undo_panel = MainForm->Panel19->isVisible();
  bool first_move_box = MainForm->CheckBox->isChecked();
  QString start_button = MainForm->S_Button->text();
  QString message = MainForm->Message_P->Caption();
  QImage picture = Surface.image.copy();
  bool operator==(const Game_Snapshot &) const = default;
};

inline void PrintTo(const Game_Snapshot &, std::ostream *out) {
  *out << "a game snapshot";
}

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

  // The program ended and started again, as a player who comes back days later: the same
  // window and dialogs, every global at its start value.
  static void Restart_Program() {
    End_Program();
    Start_Program();
    MainForm->show();
    Resize_Whole_Board();
  }

  // Presses the moves in order, each on its crossing.
  static void Press_All(const std::vector<int32_t> &codes) {
    for (const int32_t code : codes) Press(Code_Row(code), Code_Line(code));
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
  void Write(const QString &name, const Game_File_Bytes &bytes) const {
    Write(name, QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size()));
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
