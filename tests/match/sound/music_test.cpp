// The music player: a small MIDI file written by the test, rendered straight from the mixer,
// and the end-of-play notice by the music's end and by a stop.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "match/sound/music_player.h"
#include "match/sound/sound_mixer.h"
#include "match/sound/sound_output.h"

namespace {

// Three piano quarter notes at 120 beats a minute: the music lasts exactly 1.5 s.
// clang-format off
const std::vector<unsigned char> Three_Notes = {
    'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0,  // format 0, one track, 480 ticks
    'M', 'T', 'r', 'k', 0, 0, 0, 41,                          // the track's 41 bytes
    0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,                 // 500000 us a quarter note
    0x00, 0xC0, 0x00,                                         // piano
    0x00, 0x90, 60, 100, 0x83, 0x60, 0x80, 60, 0,             // C for 480 ticks
    0x00, 0x90, 64, 100, 0x83, 0x60, 0x80, 64, 0,             // E
    0x00, 0x90, 67, 100, 0x83, 0x60, 0x80, 67, 0,             // G
    0x00, 0xFF, 0x2F, 0x00};                                  // end of track
// clang-format on
constexpr double Music_Seconds = 1.5;

class MusicPlayer : public testing::Test {
 protected:
  QString Write(const QString &name, const std::vector<unsigned char> &bytes) {
    QFile file(folder.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(bytes.data()), static_cast<qint64>(bytes.size()));
    return file.fileName();
  }

  struct Rendered {
    double seconds = 0;
    int peak = 0;
  };
  // Renders the mixer as fast as it goes, with the event loop between chunks, until the
  // notices seen reach `notices` or `limit` seconds of sound have been rendered.
  Rendered Render_Until(int notices, double limit) {
    Rendered r;
    std::vector<int16_t> out(1024 * Mixer_Channels);
    while (spy.count() < notices && r.seconds < limit) {
      mixer.Render(out.data(), 1024);
      for (int16_t v : out) r.peak = std::max(r.peak, std::abs(static_cast<int>(v)));
      r.seconds += 1024.0 / Mixer_Rate;
      QCoreApplication::processEvents();
    }
    return r;
  }

  QTemporaryDir folder;
  Sound_Mixer mixer;
  Music_Player music{mixer};
  QSignalSpy spy{&music, &Music_Player::Finished};
};

TEST_F(MusicPlayer, PlaysToTheMusicalEndAndAgainFromTheStart) {
  ASSERT_TRUE(music.Open(Write("music.mid", Three_Notes)));
  for (int round = 1; round <= 2; ++round) {
    music.Play();
    EXPECT_TRUE(music.Is_Playing());
    const Rendered r = Render_Until(round, 10);
    ASSERT_EQ(spy.count(), round) << "no end-of-play notice";
    EXPECT_GT(r.peak, 1000) << "the music was silent";
    // At the end of the last note, not seconds later when the file player gives up.
    EXPECT_GE(r.seconds, Music_Seconds - 0.05);
    EXPECT_LT(r.seconds, Music_Seconds + 0.3);
    EXPECT_FALSE(music.Is_Playing());
  }
}

TEST_F(MusicPlayer, StopEndsThePlayCommandWithOneNotice) {
  ASSERT_TRUE(music.Open(Write("music.mid", Three_Notes)));
  music.Play();
  Render_Until(1, 0.3);
  music.Stop();
  EXPECT_FALSE(music.Is_Playing());
  EXPECT_EQ(spy.count(), 0) << "the notice comes through the event loop, not from Stop";
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.count(), 1);

  // The stopped music neither reports its own end later nor keeps sounding.
  Render_Until(2, 4);
  EXPECT_EQ(spy.count(), 1);
  EXPECT_LT(Render_Until(2, 0.5).peak, 50);
  music.Stop();
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.count(), 1) << "a stop while idle ends no play command";
}

TEST_F(MusicPlayer, APlayCommandOvertakenByANewOneReportsNothing) {
  ASSERT_TRUE(music.Open(Write("music.mid", Three_Notes)));
  music.Play();
  std::vector<int16_t> out(Mixer_Rate * 2 * Mixer_Channels);
  mixer.Render(out.data(), Mixer_Rate * 2);  // past the end, its notice not yet delivered
  EXPECT_FALSE(music.Is_Playing());
  music.Play();
  QCoreApplication::processEvents();
  EXPECT_EQ(spy.count(), 0);
  EXPECT_TRUE(music.Is_Playing());
}

TEST_F(MusicPlayer, UnreadableFilesOpenNothingAndPlayNothing) {
  std::vector<unsigned char> cut = Three_Notes;
  cut.resize(30);  // the track chunk announces more bytes than the file holds
  const QString paths[] = {folder.filePath("missing.mid"),
                           Write("text.mid", {'h', 'e', 'l', 'l', 'o', '\n'}),
                           Write("cut.mid", cut)};
  for (const QString &path : paths) {
    EXPECT_FALSE(music.Open(path)) << path.toStdString();
    music.Play();
    EXPECT_FALSE(music.Is_Playing());
    EXPECT_EQ(Render_Until(1, 0.3).peak, 0);
    EXPECT_EQ(spy.count(), 0);
  }
  // A failed open also forgets the music opened before it.
  ASSERT_TRUE(music.Open(Write("music.mid", Three_Notes)));
  EXPECT_FALSE(music.Open(paths[0]));
  music.Play();
  EXPECT_FALSE(music.Is_Playing());
}

TEST_F(MusicPlayer, TheNoticeComesInRealTimeWithoutASoundDevice) {
  ASSERT_TRUE(music.Open(Write("music.mid", Three_Notes)));
  Sound_Output output(mixer);
  QElapsedTimer clock;
  clock.start();
  music.Play();
  ASSERT_TRUE(spy.wait(10000));
  EXPECT_GT(clock.elapsed(), (Music_Seconds - 0.3) * 1000);
}

}  // namespace
