// The sound output under a real sound server: a private PulseAudio daemon whose null sink is
// recorded while the test process is stalled, as a busy machine stalls the game, and the
// recording checked sound by sound against what the mixer was asked to play.
#include "tests/match/sound/sound_server.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match/sound/music_player.h"
#include "match/sound/sound.h"
#include "match/sound/sound_output.h"
#include "match/sound/system_sounds.h"

namespace {

constexpr int Beat_Notes = 16;
Private_Sound_Server *server = nullptr;

// The test's own clock waits with the event loop turning, so queued notices arrive.
void Wait(int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < milliseconds) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(2);
  }
}

bool Wait_For(const std::function<bool()> &condition, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > milliseconds) return false;
    Wait(5);
  }
  return true;
}

struct Frame {
  int16_t left, right;
  bool operator==(const Frame &) const = default;
};

std::vector<Frame> Frames(const std::vector<int16_t> &samples) {
  std::vector<Frame> frames(samples.size() / 2);
  for (size_t i = 0; i < frames.size(); ++i) frames[i] = {samples[2 * i], samples[2 * i + 1]};
  return frames;
}

// What a sound was heard as when the server's own silence is left out: a stream that runs dry
// makes the server play zeros until it has samples again, and those carry no sound of ours.
std::vector<Frame> Without_Silence(const std::vector<Frame> &frames) {
  std::vector<Frame> kept;
  std::copy_if(frames.begin(), frames.end(), std::back_inserter(kept),
               [](Frame f) { return f.left != 0 || f.right != 0; });
  return kept;
}

// A system sound's frames exactly as the mixer gives them (alone, at full scale).
std::vector<Frame> As_Mixed(System_Sound sound) {
  std::vector<Frame> frames;
  for (float v : Sound_Wave(sound)) {
    const auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
    frames.push_back({s, s});
  }
  return frames;
}

int Peak(const std::vector<Frame> &frames, size_t from, size_t to) {
  int peak = 0;
  for (size_t i = from; i < std::min(to, frames.size()); ++i)
    peak = std::max({peak, std::abs(frames[i].left), std::abs(frames[i].right)});
  return peak;
}

// The sounding stretches of a recording, split at a tenth of a second of silence, as a person
// would count them: "44 ms, peak 17000".
std::string Stretches(const std::vector<Frame> &frames) {
  std::string out;
  size_t i = 0;
  while (i < frames.size()) {
    while (i < frames.size() && frames[i] == Frame{0, 0}) ++i;
    if (i == frames.size()) break;
    const size_t start = i;
    size_t last = i, quiet = 0;
    for (; i < frames.size() && quiet < Mixer_Rate / 10; ++i) {
      if (frames[i] == Frame{0, 0}) {
        ++quiet;
      } else {
        quiet = 0;
        last = i;
      }
    }
    out += std::to_string((last + 1 - start) * 1000 / Mixer_Rate) + " ms peak " +
           std::to_string(Peak(frames, start, last + 1)) + "; ";
  }
  return out;
}

// A recording without its silence, and for each frame whether the stream had run dry just
// before it, with the server playing zeros meanwhile.
struct Heard_Sounds {
  std::vector<Frame> frames;
  std::vector<bool> after_dry;
};
Heard_Sounds Heard(const std::vector<Frame> &recording) {
  constexpr size_t Dry_Run = 32;
  Heard_Sounds heard;
  size_t zeros = 0;
  for (Frame f : recording) {
    if (f == Frame{0, 0}) {
      ++zeros;
      continue;
    }
    heard.after_dry.push_back(zeros >= Dry_Run);
    heard.frames.push_back(f);
    zeros = 0;
  }
  return heard;
}

// Every sound of `expected`, in order, must be heard whole: each of its frames, none lost, none
// twice, none changed. One allowance: where the stream ran dry inside a sound the server may
// drop what it had already asked for, at most the output's buffer of a tenth of a second, once
// a sound; two consumers taking turns at the mixer lose samples where nothing ran dry. Returns
// what differed.
std::string Compare_Sounds(const std::vector<Frame> &recording,
                           const std::vector<std::pair<std::string, System_Sound>> &expected) {
  const Heard_Sounds heard = Heard(recording);
  constexpr size_t Buffer = Mixer_Rate / 10;
  size_t at = 0;
  for (const auto &[name, sound] : expected) {
    const std::vector<Frame> want = Without_Silence(As_Mixed(sound));
    size_t same = 0;
    bool dropped = false;
    while (same < want.size()) {
      if (at < heard.frames.size() && heard.frames[at] == want[same]) {
        ++at;
        ++same;
        continue;
      }
      // The sound goes on at most a buffer later, where the stream ran dry; it must be heard
      // going on, so that a sound cut short never passes for one.
      constexpr size_t Going_On = 64;
      size_t skip = 0;
      if (!dropped && same > 0 && at < heard.frames.size() && heard.after_dry[at]) {
        for (size_t k = 1; k <= Buffer && same + k + Going_On <= want.size() && skip == 0; ++k) {
          if (at + Going_On <= heard.frames.size() &&
              std::equal(want.begin() + static_cast<long>(same + k),
                         want.begin() + static_cast<long>(same + k + Going_On),
                         heard.frames.begin() + static_cast<long>(at)))
            skip = k;
        }
      }
      if (skip == 0) {
        return name + ": the first " + std::to_string(same) + " of its " +
               std::to_string(want.size()) + " frames as mixed, then other samples (peak " +
               std::to_string(Peak(heard.frames, at, at + want.size() - same)) + " where " +
               std::to_string(Peak(want, same, want.size())) +
               " belongs); heard in all: " + Stretches(recording);
      }
      dropped = true;
      same += skip;
    }
  }
  if (at != heard.frames.size()) {
    return std::to_string(heard.frames.size() - at) +
           " frames heard beyond the sounds played: " + Stretches(recording);
  }
  return {};
}

// Sixteen organ notes of 0.4 s, one every half second (120 beats a minute): a steady beat whose
// notes hold their loudness while they sound.
std::vector<char> Organ_Beat() {
  std::vector<unsigned char> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // 0.5 s a beat
                                      0x00, 0xC0, 19};                           // church organ
  for (int note = 0; note < Beat_Notes; ++note) {
    const unsigned char pitch = note % 2 == 0 ? 60 : 67;
    // On at once (or 96 ticks after the last note ended), off after 384 of the beat's 480.
    track.insert(track.end(), {static_cast<unsigned char>(note == 0 ? 0x00 : 0x60), 0x90, pitch,
                               100, 0x83, 0x00, 0x80, pitch, 0});
  }
  track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
  std::vector<unsigned char> file = {
      'M', 'T',  'h',  'd', 0,   0,   0,   6, 0, 0, 0,
      1,   0x01, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, static_cast<unsigned char>(track.size())};
  file.insert(file.end(), track.begin(), track.end());
  return {file.begin(), file.end()};
}

// Leaves out only what the server puts in when a stream runs dry, a run of exact zeros; music
// that sounds is never that quiet on both channels for so long.
struct Heard_Music {
  std::vector<Frame> frames;
  // Where in `frames` the stream had run dry.
  std::vector<size_t> dry;
};
Heard_Music Without_Dry_Runs(const std::vector<Frame> &frames) {
  constexpr size_t Dry_Run = 32;
  Heard_Music heard;
  size_t zeros = 0;
  for (Frame f : frames) {
    if (f == Frame{0, 0}) {
      ++zeros;
      continue;
    }
    if (zeros >= Dry_Run && !heard.frames.empty()) heard.dry.push_back(heard.frames.size());
    if (zeros > 0 && zeros < Dry_Run) heard.frames.insert(heard.frames.end(), zeros, Frame{0, 0});
    zeros = 0;
    heard.frames.push_back(f);
  }
  return heard;
}

// The loudest sample of each 5 ms.
constexpr size_t Window = Mixer_Rate / 200;
std::vector<int> Envelope(const std::vector<Frame> &frames) {
  std::vector<int> envelope;
  for (size_t at = 0; at + Window <= frames.size(); at += Window)
    envelope.push_back(Peak(frames, at, at + Window));
  return envelope;
}

// Where notes begin, in windows: the envelope rising through half the loudest note once it has
// fallen below a quarter since the last note began.
std::vector<size_t> Onsets(const std::vector<int> &envelope) {
  const int loudest = *std::max_element(envelope.begin(), envelope.end());
  std::vector<size_t> onsets;
  bool between_notes = true;
  for (size_t i = 0; i < envelope.size(); ++i) {
    if (between_notes && envelope[i] >= loudest / 2) {
      onsets.push_back(i);
      between_notes = false;
    } else if (envelope[i] < loudest / 4) {
      between_notes = true;
    }
  }
  return onsets;
}

// Each note as heard against the same note rendered straight: its start after the one before it
// (the tempo) and its quietest moment while it is held (a break). Returns what differed.
std::string Compare_Beat(const Heard_Music &music, const std::vector<int> &want) {
  const std::vector<int> heard = Envelope(music.frames);
  const std::vector<size_t> heard_onsets = Onsets(heard);
  const std::vector<size_t> want_onsets = Onsets(want);
  if (heard_onsets.size() != want_onsets.size()) {
    return std::to_string(heard_onsets.size()) + " notes heard of " +
           std::to_string(want_onsets.size());
  }
  const int loudest = *std::max_element(want.begin(), want.end());
  // Held for 0.4 s; the first 0.35 s of each note never falls to a third of the loudest.
  constexpr size_t Held = 70;
  std::string out;
  for (size_t n = 0; n < want_onsets.size(); ++n) {
    if (n > 0) {
      // An onset is found to a window on either side, so two windows apart is a change of
      // tempo. Where the stream ran dry the server may drop what it had already asked for, at
      // most the output's buffer of a tenth of a second (20 windows), never more, and nothing
      // elsewhere. Two consumers taking turns at the mixer halve the beat all through.
      const auto a = static_cast<long>(heard_onsets[n] - heard_onsets[n - 1]);
      const auto b = static_cast<long>(want_onsets[n] - want_onsets[n - 1]);
      const bool ran_dry = std::any_of(music.dry.begin(), music.dry.end(), [&](size_t at) {
        return at / Window >= heard_onsets[n - 1] && at / Window <= heard_onsets[n];
      });
      if (a > b + 2 || a < b - (ran_dry ? 22 : 2)) {
        out += "note " + std::to_string(n + 1) + " came " + std::to_string(a * 5) +
               " ms after the one before it, not " + std::to_string(b * 5) + " ms; ";
      }
    }
    const size_t end = std::min(heard.size(), heard_onsets[n] + Held);
    const int quietest = *std::min_element(heard.begin() + static_cast<long>(heard_onsets[n]),
                                           heard.begin() + static_cast<long>(end));
    if (quietest < loudest / 3 || end - heard_onsets[n] < Held) {
      out += "note " + std::to_string(n + 1) + " broke off; ";
    }
  }
  return out;
}

// Stalls of several lengths, each of the kind that drains the server's buffer: the whole program
// stopped, as a loaded machine stops it, and the server stopped for less than the output waits
// before it counts a device as gone. Which of them makes the audio library report an underrun
// as an error depends on the machine's load; the server's stall does at any load.
void Stall_Program_And_Server(int between) {
  for (int stall : {400, 150, 700, 250, 550}) {
    Wait(between);
    Stall_This_Process(stall);
  }
  for (int hang : {300, 150}) {
    Wait(between);
    server->Hang(true);
    QThread::msleep(static_cast<unsigned long>(hang));
    server->Hang(false);
  }
}

class SoundServer : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server->Running()) << server->Failure();
    output = std::make_unique<Sound_Output>(Program_Mixer());
    ASSERT_TRUE(Wait_For([this] { return output->Device_Playing(); }, 20000))
        << "the output never played on the server's device";
    // Whatever an earlier test left sounding has ended before the recording starts.
    ASSERT_TRUE(Wait_For([] { return Program_Sounds().Playing() == 0; }, 5000));
    ASSERT_TRUE(server->Start_Recording()) << "parec did not record";
  }
  void TearDown() override {
    server->Stop_Recording();
    output.reset();
  }

  std::unique_ptr<Sound_Output> output;
};

TEST_F(SoundServer, MoveSoundsAndTheAlarmAreWholeAfterAStall) {
  Stall_Program_And_Server(200);
  Wait(300);
  for (int move = 0; move < 4; ++move) {
    MessageBeep(Move_Beep);
    Wait(300);
  }
  MessageBeep(MB_ICONHAND);
  Wait(900);
  const std::vector<Frame> recording = Frames(server->Stop_Recording());
  EXPECT_EQ(Compare_Sounds(recording, {{"move sound 1", System_Sound::Move},
                                       {"move sound 2", System_Sound::Move},
                                       {"move sound 3", System_Sound::Move},
                                       {"move sound 4", System_Sound::Move},
                                       {"the alarm", System_Sound::Alarm}}),
            "");
}

TEST_F(SoundServer, TheNullOutputPlaysOnlyWhileTheServerHangs) {
  // A server that stops answering leaves the device without reads: after a moment without
  // any the mix goes into nothing in real time, so sounds still end.
  server->Hang(true);
  MessageBeep(MB_ICONHAND);
  const bool ended = Wait_For([] { return Program_Sounds().Playing() == 0; }, 5000);
  const bool device_playing = output->Device_Playing();
  server->Hang(false);
  EXPECT_TRUE(ended) << "a hung server held the sounds";
  EXPECT_FALSE(device_playing);

  // The device reads again: it takes over, and only it plays.
  ASSERT_TRUE(Wait_For([this] { return output->Device_Playing(); }, 10000))
      << "the device never took over again";
  Wait(300);
  MessageBeep(Move_Beep);
  Wait(300);
  MessageBeep(MB_ICONHAND);
  Wait(900);
  EXPECT_EQ(
      Compare_Sounds(Frames(server->Stop_Recording()),
                     {{"the move sound", System_Sound::Move}, {"the alarm", System_Sound::Alarm}}),
      "");
}

TEST_F(SoundServer, TheMusicKeepsItsTempoThroughStalls) {
  QTemporaryDir folder;
  QFile file(folder.filePath("beat.mid"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::vector<char> beat = Organ_Beat();
  file.write(beat.data(), static_cast<qint64>(beat.size()));
  file.close();

  // The same music rendered straight from a mixer of its own: what the beat must sound like.
  std::vector<Frame> reference;
  {
    Sound_Mixer mixer;
    Music_Player music(mixer);
    QSignalSpy ended(&music, &Music_Player::Finished);
    ASSERT_TRUE(music.Open(file.fileName()));
    music.Play();
    std::vector<int16_t> chunk(1024 * Mixer_Channels);
    while (ended.count() == 0 && reference.size() < 30U * Mixer_Rate) {
      mixer.Render(chunk.data(), 1024);
      const auto frames = Frames(chunk);
      reference.insert(reference.end(), frames.begin(), frames.end());
      QCoreApplication::processEvents();
    }
    std::vector<int16_t> tail(Mixer_Rate * Mixer_Channels);
    mixer.Render(tail.data(), Mixer_Rate);
    const auto frames = Frames(tail);
    reference.insert(reference.end(), frames.begin(), frames.end());
  }
  const Heard_Music straight = Without_Dry_Runs(reference);
  const std::vector<int> want = Envelope(straight.frames);
  ASSERT_EQ(Onsets(want).size(), static_cast<size_t>(Beat_Notes));
  ASSERT_EQ(Compare_Beat(straight, want), "");

  Music_Player music;
  QSignalSpy ended(&music, &Music_Player::Finished);
  ASSERT_TRUE(music.Open(file.fileName()));
  music.Play();
  Stall_Program_And_Server(700);
  ASSERT_TRUE(ended.wait(20000)) << "the music never ended";
  Wait(1000);
  EXPECT_EQ(Compare_Beat(Without_Dry_Runs(Frames(server->Stop_Recording())), want), "");
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  // Started before anything asks Qt for a sound device, so that Qt's sound client finds it.
  Private_Sound_Server own_server;
  server = &own_server;
  const int result = RUN_ALL_TESTS();
  server = nullptr;
  return result;
}
