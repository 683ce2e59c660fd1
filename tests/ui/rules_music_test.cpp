// The sound and music boxes of the rules window with a real music file: the music box starts
// and stops the player, and the switch "勤" ticks both boxes through their handlers.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "game/globals.h"
#include "match/sound/music_player.h"
#include "tests/ui/rules_window.h"

namespace {

class Rules_Music : public Rules_Window {
 protected:
  // The program starts in a folder that holds the shipped tune as "music.mid".
  void SetUp() override {
    saved_folder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    ASSERT_TRUE(QFile::copy(QStringLiteral(WEILAN_SOURCE_DIR "/assets/music.mid"),
                            QStringLiteral("music.mid")));
    Rules_Window::SetUp();
  }
  void TearDown() override {
    Rules_Window::TearDown();
    QDir::setCurrent(saved_folder);
  }
  static bool Playing() { return MainForm->MediaPlayer1->Is_Playing(); }

 private:
  QTemporaryDir folder;
  QString saved_folder;
};

TEST_F(Rules_Music, TheMusicBoxStopsAndStartsThePlayer) {
  ASSERT_TRUE(MusicFileExist);
  ASSERT_TRUE(Playing());
  Open_Rules([] {
    Tick(FormSet->CheckBox10);
    EXPECT_FALSE(Set_Music);
    EXPECT_FALSE(Music_Playing);
    EXPECT_FALSE(Playing());
    EXPECT_TRUE(Set_Sound) << "the stone sound has a box of its own";
    Tick(FormSet->CheckBox10);
    EXPECT_TRUE(Set_Music);
    EXPECT_TRUE(Music_Playing);
    EXPECT_TRUE(Playing());
  });
}

TEST_F(Rules_Music, TheSoundSwitchTicksBothBoxes) {
  Click(MainForm->Panel8);
  EXPECT_FALSE(FormSet->CheckBox6->isChecked());
  EXPECT_FALSE(FormSet->CheckBox10->isChecked());
  EXPECT_FALSE(Set_Sound);
  EXPECT_FALSE(Set_Music);
  EXPECT_FALSE(Playing());

  // With only the stone sound on, the switch turns both off: the music box stays as it is.
  Open_Rules([] { Tick(FormSet->CheckBox6); });
  ASSERT_TRUE(Set_Sound);
  Click(MainForm->Panel8);
  EXPECT_FALSE(FormSet->CheckBox6->isChecked());
  EXPECT_FALSE(Set_Sound);

  Click(MainForm->Panel8);
  EXPECT_TRUE(FormSet->CheckBox6->isChecked());
  EXPECT_TRUE(FormSet->CheckBox10->isChecked());
  EXPECT_TRUE(Set_Sound);
  EXPECT_TRUE(Set_Music);
  EXPECT_TRUE(Music_Playing);
  EXPECT_TRUE(Playing());
}

}  // namespace
