// Saving through the panel and the menu: the dialog, the file on disk, and the failures that
// must leave an earlier file as it was and say why.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFileInfo>

#include "files/game_dialogs.h"
#include "files/game_file.h"
#include "tests/files/saved_game_fixture.h"

namespace {

using Save = Saved_Game_Window;

TEST_F(Save, TheDialogAsksInTheCurrentFolderAndTheFileHoldsTheGame) {
  Set_JiBie = 0;
  Press_Start();
  Press(8, 8);
  Press(9, 9);
  ZG_Rdm = 0x1C3;
  const QImage board = Surface.image.copy();

  Save_As(QStringLiteral("game.ROV"));
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].title, QStringLiteral("保存当前游戏进度(Save Games)"));
  EXPECT_EQ(requests[0].filter, QStringLiteral("ReViVu Game File(*.ROV)|*.ROV|All File (*.*)|*.*"));
  EXPECT_EQ(requests[0].default_extension, QStringLiteral("ROV"));
  EXPECT_EQ(requests[0].file_name, QStringLiteral("Noname"));
  EXPECT_EQ(QDir(requests[0].folder), QDir(folder.path()));

  const QByteArray bytes = Contents(QStringLiteral("game.ROV"));
  ASSERT_EQ(bytes.size(), 1020);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1017]), 0xC3) << "the key is ZG_Rdm's low byte";
  const auto *data = reinterpret_cast<const uint8_t *>(bytes.constData());
  const std::optional<Saved_Game> game = Game_Of_File(std::span(data, 1020));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->step, 2);
  EXPECT_EQ((game->moves[0]), (Move_Pair{8, 8}));
  EXPECT_EQ((game->moves[1]), (Move_Pair{9, 9}));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(Names(), QStringList{QStringLiteral("game.ROV")});
  // Saving changes nothing in the game.
  EXPECT_EQ(step, 2);
  EXPECT_EQ(Surface.image, board);

  // The menu item saves the same way, over the earlier file without asking.
  MainForm->N11->trigger();
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(Contents(QStringLiteral("game.ROV")), bytes);

  // A cancelled dialog writes nothing.
  answer.reset();
  Click(MainForm->Panel11);
  EXPECT_EQ(requests.size(), 3u);
  EXPECT_EQ(Names(), QStringList{QStringLiteral("game.ROV")});
  EXPECT_TRUE(messages.empty());
}

// Takes away the right to write into a folder for the length of a scope; root ignores
// permissions, so a test run as root saves as nobody meanwhile.
class Read_Only_Folder {
 public:
  explicit Read_Only_Folder(const QString &path) : path_(path) {
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                     QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0) as_nobody_ = seteuid(65534) == 0;
  }
  ~Read_Only_Folder() {
    if (as_nobody_) {
      EXPECT_EQ(seteuid(0), 0);
    }
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  Read_Only_Folder(const Read_Only_Folder &) = delete;
  Read_Only_Folder &operator=(const Read_Only_Folder &) = delete;

 private:
  QString path_;
  bool as_nobody_ = false;
};

// Lets every file write stop at `limit` bytes, as a full disk would, for the length of a scope.
class File_Size_Limit {
 public:
  explicit File_Size_Limit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    old_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lower = previous_;
    lower.rlim_cur = limit;
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &lower), 0);
  }
  ~File_Size_Limit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, old_handler_);
  }
  File_Size_Limit(const File_Size_Limit &) = delete;
  File_Size_Limit &operator=(const File_Size_Limit &) = delete;

 private:
  rlimit previous_{};
  sighandler_t old_handler_{};
};

class Failed_Save : public Save {
 protected:
  // An earlier save of another game, which no failure may harm.
  void SetUp() override {
    Save::SetUp();
    Write(QStringLiteral("game.ROV"), QByteArray(1020, '\x5A'));
    Set_JiBie = 0;
    Press_Start();
    Press(8, 8);
  }
  void Expect_Earlier_File_Kept_And_Error_Shown(const char *system_text) {
    EXPECT_EQ(Contents(QStringLiteral("game.ROV")), QByteArray(1020, '\x5A'));
    EXPECT_EQ(Names(), QStringList{QStringLiteral("game.ROV")}) << "no temporary file stays";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].second, QStringLiteral("警告："));
    EXPECT_TRUE(messages[0].first.startsWith(Path(QStringLiteral("game.ROV"))))
        << messages[0].first.toStdString();
    EXPECT_TRUE(messages[0].first.contains(QString::fromUtf8(system_text), Qt::CaseInsensitive))
        << messages[0].first.toStdString();
  }
};

TEST_F(Failed_Save, IntoAReadOnlyFolderKeepsTheEarlierFileAndShowsTheError) {
  {
    Read_Only_Folder locked(folder.path());
    Save_As(QStringLiteral("game.ROV"));
  }
  Expect_Earlier_File_Kept_And_Error_Shown("Permission denied");
}

TEST_F(Failed_Save, AWriteThatStopsHalfWayKeepsTheEarlierFileAndShowsTheError) {
  {
    File_Size_Limit full_after(510);
    Save_As(QStringLiteral("game.ROV"));
  }
  Expect_Earlier_File_Kept_And_Error_Shown("too large");
}

TEST_F(Failed_Save, AFolderAsTheNameIsRefusedWithTheError) {
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("games")));
  Save_As(QStringLiteral("games"));
  EXPECT_TRUE(QFileInfo(Path(QStringLiteral("games"))).isDir());
  EXPECT_EQ(Names(), (QStringList{QStringLiteral("game.ROV"), QStringLiteral("games")}));
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, QStringLiteral("警告："));
  EXPECT_TRUE(messages[0].first.startsWith(Path(QStringLiteral("games")) + u'\n'));
}

}  // namespace
