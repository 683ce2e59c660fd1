// Saving at the system's limits: a file-size limit that stops the write, and the leftover of a
// save that was killed between its last two steps.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDateTime>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "files/game_file.h"
#include "tests/files/saved_game_fixture.h"

namespace {

using Save_Limits = Saved_Game_Window;

// The program under `ulimit -f`, in a child process of its own: the save reports the system's
// reason as any failed write does, and the program lives on with its game.
TEST_F(Save_Limits, AFileSizeLimitIsAWriteErrorWithTheSystemsText) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const Game_File_Bytes earlier = Game_File_Of(Game_Of_Globals(), 1);
  Write(QStringLiteral("game.ROV"), earlier);
  Set_JiBie = 0;
  Press_Start();
  Press(8, 8);
  EXPECT_EXIT(
      {
        Start_Saving();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 510;
        setrlimit(RLIMIT_FSIZE, &limit);
        Save_As(QStringLiteral("game.ROV"));
        const bool told = messages.size() == 1 &&
                          messages[0].first.contains(QString::fromLocal8Bit(std::strerror(EFBIG)));
        const bool kept =
            Contents(QStringLiteral("game.ROV")) ==
                QByteArray(reinterpret_cast<const char *>(earlier.data()), earlier.size()) &&
            Names() == QStringList{QStringLiteral("game.ROV")};
        std::_Exit(told && kept && step == 1 ? 0 : 3);
      },
      testing::ExitedWithCode(0), "");
}

// A save killed after its new file was complete but before it took the old one's place leaves
// that file beside the old one under the name and six characters; the next save of the name
// clears it. Files that are not such a leftover of ours stay.
TEST_F(Save_Limits, TheNextSaveOfANameClearsALeftoverOfAnEarlierOne) {
  const Game_File_Bytes earlier = Game_File_Of(Game_Of_Globals(), 9);
  const QByteArray not_a_game(1020, 'x');
  const struct {
    const char *name;
    bool game;
    bool old;
    bool stays;
  } files[] = {
      {"game.ROV.Ab12Cd", true, true, false},     // the leftover
      {"game.ROV.Zz99Yy", false, true, true},     // not a saved game
      {"game.ROV.notes", true, true, true},       // not the temporary name
      {"game.ROV.Ab12Cd.bak", true, true, true},  // nor this
      {"other.ROV.Ab12Cd", true, true, true},     // another name's
      {"game.ROV.Qw34Er", true, false, true},     // written this moment: a save under way
  };
  for (const auto &file : files) {
    const QString name = QString::fromLatin1(file.name);
    if (file.game)
      Write(name, earlier);
    else
      Write(name, not_a_game);
    if (file.old) {
      QFile handle(Path(name));
      ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
      ASSERT_TRUE(handle.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
    }
  }
  Write(QStringLiteral("game.ROV"), earlier);

  Save_As(QStringLiteral("game.ROV"));
  EXPECT_TRUE(messages.empty());
  QStringList expected{QStringLiteral("game.ROV")};
  for (const auto &file : files)
    if (file.stays) expected << QString::fromLatin1(file.name);
  expected.sort();
  QStringList names = Names();
  names.sort();
  EXPECT_EQ(names.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

}  // namespace
