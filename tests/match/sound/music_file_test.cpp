// The music look-up on real folders: the current folder's file first, the installed copy
// beside the program next, and the current folder's name when neither is there.
#include "match/sound/music_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A prefix as the installation lays it out, and a current folder beside it.
struct Music_Folders {
  QTemporaryDir root;
  QString program = root.filePath("prefix/games");
  QString installed = root.filePath("prefix/share/games/weilan/music.mid");
  QString current = root.filePath("current");
  QString here = root.filePath("current/music.mid");

  Music_Folders() {
    QDir().mkpath(program);
    QDir().mkpath(QFileInfo(installed).path());
    QDir().mkpath(current);
  }
  static void Write(const QString &path) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("MThd");
  }
};

TEST(Music_File, CurrentFolderComesFirst) {
  Music_Folders folders;
  Music_Folders::Write(folders.installed);
  Music_Folders::Write(folders.here);
  EXPECT_EQ(Music_File_Path(folders.current, folders.program), folders.here);
}

TEST(Music_File, InstalledCopyWhenTheCurrentFolderHasNone) {
  Music_Folders folders;
  Music_Folders::Write(folders.installed);
  EXPECT_EQ(Music_File_Path(folders.current, folders.program), folders.installed);
  // A folder of that name is no music file.
  QDir().mkpath(folders.here);
  EXPECT_EQ(Music_File_Path(folders.current, folders.program), folders.installed);
}

TEST(Music_File, CurrentFolderNameWhenThereIsNone) {
  Music_Folders folders;
  EXPECT_EQ(Music_File_Path(folders.current, folders.program), folders.here);
  EXPECT_FALSE(QFile(Music_File_Path(folders.current, folders.program)).open(QIODevice::ReadOnly));
}

// The program's own look-up starts from the process's current folder.
TEST(Music_File, ProgramLooksInItsCurrentFolder) {
  Music_Folders folders;
  Music_Folders::Write(folders.here);
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(folders.current));
  const QString found = Music_File_Path();
  QDir::setCurrent(before);
  EXPECT_EQ(QFileInfo(found).canonicalFilePath(), QFileInfo(folders.here).canonicalFilePath());
}

// The program built here, started from a folder without music, finds the shipped tune beside
// itself as the installed program does.
TEST(Music_File, TheBuiltProgramFindsItsTuneFromAnyFolder) {
  QTemporaryDir elsewhere;
  const QString found = Music_File_Path(elsewhere.path(), QStringLiteral(WEILAN_PROGRAM_FOLDER));
  ASSERT_NE(found, QDir(elsewhere.path()).filePath(QStringLiteral("music.mid")));
  QFile built(found);
  QFile shipped(QStringLiteral(WEILAN_SOURCE_DIR "/assets/music.mid"));
  ASSERT_TRUE(built.open(QIODevice::ReadOnly));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  EXPECT_EQ(built.readAll(), shipped.readAll());
}

}  // namespace
