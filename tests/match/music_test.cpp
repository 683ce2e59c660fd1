// The music of the main window through the real player and the program's mixer: the start
// with "music.mid" in the current folder, the loop, the switch "勤", a missing or damaged file,
// and the shipped tune itself.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "match/sound/music_player.h"
#include "match/sound/sound.h"
#include "tests/support/held_program.h"
#include "tools/music/tune.h"

namespace {

// A piano note of a quarter second, a rest, and a second note from 1 s: the music ends at
// 1.25 s, and from 0.5 s to 1 s it is silent.
// clang-format off
const std::vector<unsigned char> Two_Notes = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480 ticks
    'M', 'T', 'r', 'k', 0, 0, 0, 33,
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                 // 120 quarter notes a minute
    0x00, 0xC0, 0x00,                                         // piano
    0x00, 0x90, 60, 100,                                      // C at once
    0x81, 0x70, 0x80, 60, 0,                                  // off after 240 ticks
    0x85, 0x50, 0x90, 64, 100,                                // E 720 ticks later, at 1 s
    0x81, 0x70, 0x80, 64, 0,
    0x00, 0xFF, 0x2F, 0x00};
// clang-format on

std::vector<unsigned char> Shipped_Tune() {
  QFile file(QStringLiteral(WEILAN_SOURCE_DIR "/assets/music.mid"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray data = file.readAll();
  return {data.begin(), data.end()};
}

class Music : public testing::Test {
 protected:
  void SetUp() override {
    saved_folder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));
    saved_dialogs = Dialogs;
    Dialogs.show_modal = [this](QDialog &) { return ++windows_shown; };
    Dialogs.message_box = [this](const QString &, const QString &) { ++windows_shown; };
    // Sounds of earlier tests die away first: nothing rendered the mixer since.
    Render(1.0);
  }
  void TearDown() override {
    End_Program();
    Dialogs = saved_dialogs;
    QDir::setCurrent(saved_folder);
  }

  void Start_With(const std::vector<unsigned char> &music) {
    QFile file(QStringLiteral("music.mid"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(music.data()), static_cast<qint64>(music.size()));
    file.close();
    Start_Held_Program();
  }

  // Renders the program's mixer as fast as it goes, the event loop running between chunks;
  // stops early once `until` says so. Returns the loudest sample.
  static int Render(double seconds, const std::function<bool()> &until = nullptr) {
    std::vector<int16_t> out(441 * Mixer_Channels);
    int peak = 0;
    for (double done = 0; done < seconds; done += 441.0 / Mixer_Rate) {
      Program_Mixer().Render(out.data(), 441);
      for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
      QCoreApplication::processEvents();
      if (until && until()) break;
    }
    return peak;
  }
  static bool Playing() {
    return MainForm->MediaPlayer1 != nullptr && MainForm->MediaPlayer1->Is_Playing();
  }

  QTemporaryDir folder;
  int windows_shown = 0;

 private:
  QString saved_folder;
  Dialog_Functions saved_dialogs;
};

TEST_F(Music, TheShippedTunePlaysAtStart) {
  Start_With(Shipped_Tune());
  EXPECT_TRUE(MusicFileExist);
  EXPECT_TRUE(Music_Playing);
  EXPECT_TRUE(Playing());
  EXPECT_GT(Render(3.0), 1000) << "the music was silent";
  EXPECT_EQ(windows_shown, 0);
}

TEST_F(Music, LoopsAfterItsEnd) {
  Start_With(Two_Notes);
  QSignalSpy ends(MainForm->MediaPlayer1, &Music_Player::Finished);
  Render(5.0, [&] { return ends.count() > 0; });
  ASSERT_EQ(ends.count(), 1) << "the music did not end";
  EXPECT_TRUE(Playing()) << "not played again";
  EXPECT_GT(Render(0.1), 1000) << "the loop starts at the beginning";
  Render(5.0, [&] { return ends.count() > 1; });
  EXPECT_EQ(ends.count(), 2);
  EXPECT_TRUE(Playing());
}

TEST_F(Music, TheSwitchStopsItAndStartsItAgainFromTheBeginning) {
  Start_With(Two_Notes);
  Render(0.6);  // in the rest between the notes
  MainForm->Panel8Click();
  EXPECT_FALSE(Set_Music);
  EXPECT_FALSE(Set_Sound);
  EXPECT_FALSE(Music_Playing);
  EXPECT_FALSE(Playing());
  Render(1.5);
  EXPECT_LT(Render(0.5), 50) << "still sounding after the stop";
  EXPECT_FALSE(Playing()) << "the stop's own end notice played it again";

  MainForm->Panel8Click();
  EXPECT_TRUE(Set_Music);
  EXPECT_TRUE(Set_Sound);
  EXPECT_TRUE(Music_Playing);
  EXPECT_TRUE(Playing());
  // Where it stopped was silent; the beginning is not.
  EXPECT_GT(Render(0.1), 1000);
}

TEST_F(Music, WithOnlyOneOfSoundAndMusicOnBothGoOff) {
  Start_With(Two_Notes);
  Set_Sound = false;
  MainForm->Panel8Click();
  EXPECT_FALSE(Set_Music);
  EXPECT_FALSE(Set_Sound);
  EXPECT_FALSE(Playing());
  Set_Sound = true;
  Set_Music = false;
  MainForm->Panel8Click();
  EXPECT_FALSE(Set_Music);
  EXPECT_FALSE(Set_Sound);
}

TEST_F(Music, MissingOrDamagedFilesLeaveTheStartSilent) {
  std::vector<unsigned char> cut = Two_Notes;
  cut.resize(30);
  const std::vector<std::vector<unsigned char>> files = {
      {}, {'n', 'o', ' ', 'm', 'u', 's', 'i', 'c'}, cut};
  for (const auto &bytes : files) {
    if (bytes.empty())
      Start_Held_Program();
    else
      Start_With(bytes);
    EXPECT_FALSE(MusicFileExist) << bytes.size();
    EXPECT_FALSE(Music_Playing);
    EXPECT_FALSE(Playing());
    EXPECT_EQ(Render(1.0), 0);
    // The switch still turns sound and music off and on, and plays nothing.
    MainForm->Panel8Click();
    EXPECT_FALSE(Set_Sound);
    MainForm->Panel8Click();
    EXPECT_TRUE(Set_Music);
    EXPECT_FALSE(Music_Playing);
    EXPECT_EQ(Render(0.5), 0);
    End_Program();
    QFile::remove(QStringLiteral("music.mid"));
  }
  EXPECT_EQ(windows_shown, 0);
}

TEST(Tune, TheShippedFileIsWhatItsGeneratorWrites) {
  EXPECT_EQ(Shipped_Tune(), Tune_File());
}

// The time of the last event, from the tempo and the delta times of every track.
double Seconds_Of(const std::vector<unsigned char> &midi) {
  auto number = [&](size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | midi.at(at + i);
    return v;
  };
  const uint32_t division = number(12, 2);
  uint32_t quarter = 500000;
  uint64_t last_tick = 0;
  for (size_t at = 14; at + 8 <= midi.size(); at += 8 + number(at + 4, 4)) {
    const size_t end = at + 8 + number(at + 4, 4);
    uint64_t tick = 0;
    unsigned char status = 0;
    for (size_t p = at + 8; p < end;) {
      uint32_t delta = 0;
      do delta = delta << 7 | (midi.at(p) & 0x7F);
      while (midi.at(p++) & 0x80);
      tick += delta;
      if (midi.at(p) & 0x80) status = midi.at(p++);
      if (status == 0xFF) {
        const unsigned char type = midi.at(p);
        const uint32_t length = midi.at(p + 1);
        if (type == 0x51) quarter = number(p + 2, 3);
        p += 2 + length;
      } else {
        p += (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      }
    }
    last_tick = std::max(last_tick, tick);
  }
  return static_cast<double>(last_tick) / division * quarter / 1e6;
}

TEST(Tune, LastsAMinuteOrTwo) {
  const double seconds = Seconds_Of(Shipped_Tune());
  EXPECT_GE(seconds, 60.0);
  EXPECT_LE(seconds, 120.0);
}

}  // namespace
