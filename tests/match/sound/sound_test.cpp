// The mixer, the three system sounds, the beep the game calls and the output without a device.
#include "match/sound/sound.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "match/sound/sound_mixer.h"
#include "match/sound/sound_output.h"
#include "match/sound/system_sounds.h"

namespace {

// Checks sound from the wave tables through to the output by rendering frames by hand and
// comparing 16-bit samples. Sources add floats into a shared buffer, the mixer turns the sum into
// interleaved samples, and the helpers here measure either those samples or the waves themselves.
// Most tests own a local mixer, but the beep test uses the program-wide one, so it first plays out
// leftovers and clears the beep record. The last test lets an output pull the mix on its own and
// measures it against a clock.
std::vector<int16_t> Render(Sound_Mixer &mixer, int frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * Mixer_Channels);
  mixer.Render(out.data(), frames);
  return out;
}

// Gives the sample expected for a mixed value: clamped first, then scaled and rounded half away
// from zero. Two sources of 0.25 sum to 0.5, and 16383.5 becomes 16384.
int16_t Sample(float v) {
  return static_cast<int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
}

// Sign changes per second over [from, to) seconds: a rough pitch that needs no spectrum.
double Crossings_Per_Second(const std::vector<float> &wave, double from, double to) {
  // The end is cut to the wave's length, so a window may run past a short sound, but it must start
  // inside it. A pure tone changes sign twice per cycle, which cancels out where two results are
  // compared as a ratio.
  const auto a = static_cast<size_t>(from * Mixer_Rate);
  const auto b = std::min(wave.size(), static_cast<size_t>(to * Mixer_Rate));
  int n = 0;
  for (size_t i = a + 1; i < b; ++i) n += (wave[i - 1] < 0) != (wave[i] < 0);
  return n / (static_cast<double>(b - a) / Mixer_Rate);
}

// Root mean square as a measure of loudness. Unlike the crossing count, the end is not cut to the
// wave, so the whole window must lie within it.
double Rms(const std::vector<float> &wave, double from, double to) {
  const auto a = static_cast<size_t>(from * Mixer_Rate);
  const auto b = static_cast<size_t>(to * Mixer_Rate);
  double sum = 0;
  for (size_t i = a; i < b; ++i) sum += static_cast<double>(wave[i]) * wave[i];
  return std::sqrt(sum / static_cast<double>(b - a));
}

double Seconds(const std::vector<float> &wave) {
  return static_cast<double>(wave.size()) / Mixer_Rate;
}

// Gives `value` on both channels for `frames` frames, then leaves the mixer.
class Constant_Source : public Sound_Source {
 public:
  Constant_Source(float value, int frames) : value_(value), left_(frames) {}
  // Adds to the buffer instead of overwriting it, so that sources sum. It returns false in the
  // very call that uses up the last frame, not in the one after.
  bool Mix_Into(float *out, int frames) override {
    const int n = std::min(frames, left_);
    for (int i = 0; i < n * Mixer_Channels; ++i) out[i] += value_;
    left_ -= n;
    return left_ > 0;
  }

 private:
  float value_;
  int left_;
};

TEST(SoundMixer, SumsSaturatesAndDropsFinishedSources) {
  Sound_Mixer mixer;
  EXPECT_EQ(Render(mixer, 4), std::vector<int16_t>(8, 0));

  mixer.Add(std::make_shared<Constant_Source>(0.25F, 10));
  mixer.Add(std::make_shared<Constant_Source>(0.25F, 5));
  // Eight frames use up the 5-frame source and leave the 10-frame one with two, which the next
  // two-frame render finishes.
  auto out = Render(mixer, 8);
  EXPECT_EQ(out[0], 16384);
  EXPECT_EQ(out[9], 16384);
  EXPECT_EQ(out[10], 8192);  // frame 5: the shorter source has ended
  EXPECT_EQ(mixer.Source_Count(), 1);

  auto loud = std::make_shared<Constant_Source>(0.7F, 100);
  auto low = std::make_shared<Constant_Source>(-0.7F, 100);
  mixer.Add(loud);
  mixer.Add(std::make_shared<Constant_Source>(0.7F, 100));
  // 0.25 + 0.7 + 0.7 = 1.65, well past full scale.
  out = Render(mixer, 2);
  EXPECT_EQ(out[0], 32767) << "an overlap saturates instead of wrapping round";
  // Removal goes by raw pointer, which is why the test keeps its own shared pointers to these two
  // sources.
  mixer.Remove(loud.get());
  mixer.Add(low);
  mixer.Add(std::make_shared<Constant_Source>(-0.7F, 100));
  out = Render(mixer, 2);
  EXPECT_EQ(out[0], Sample(-0.7F));  // the remaining +0.7 and the two -0.7
  mixer.Remove(low.get());
  EXPECT_EQ(mixer.Source_Count(), 2);
}

TEST(SystemSounds, ThreeDistinctClickFreeSounds) {
  const auto &move = Sound_Wave(System_Sound::Move);
  const auto &alarm = Sound_Wave(System_Sound::Alarm);
  const auto &done = Sound_Wave(System_Sound::Done);
  for (const auto *wave : {&move, &alarm, &done}) {
    EXPECT_GT(*std::max_element(wave->begin(), wave->end()), 0.2F);
    // A wave that starts or ends away from zero would jump there and be heard as a click.
    EXPECT_LT(std::abs(wave->front()), 0.01F);
    EXPECT_LT(std::abs(wave->back()), 0.01F);
    EXPECT_LE(Seconds(*wave), 1.0);
  }
  // The tick is a short, high click; the alarm is lower and lasts several times longer.
  EXPECT_LT(Seconds(move), 0.1);
  EXPECT_GT(Seconds(alarm), 4 * Seconds(move));
  EXPECT_GT(Crossings_Per_Second(move, 0, 0.02), 2 * Crossings_Per_Second(alarm, 0, 0.3));
  // The chime: a second, lower tone sets in after the first has begun to fade.
  EXPECT_GT(Seconds(done), 4 * Seconds(move));
  // The two 20 ms windows lie on either side of the second tone's start. A single fading tone
  // could not grow louder by half between them.
  EXPECT_GT(Rms(done, 0.18, 0.2), 1.5 * Rms(done, 0.15, 0.17));
  EXPECT_GT(Crossings_Per_Second(done, 0, 0.15), 1.15 * Crossings_Per_Second(done, 0.3, 0.6));
}

TEST(SystemSounds, OverlappingSoundsAddAndEnd) {
  Sound_Mixer mixer;
  auto beeps = std::make_shared<System_Sounds_Source>();
  mixer.Add(beeps);
  const auto &alarm = Sound_Wave(System_Sound::Alarm);
  const auto &move = Sound_Wave(System_Sound::Move);

  beeps->Start(System_Sound::Alarm);
  // Moves the alarm on by 100 frames, so that frame i of the next render holds alarm[100 + i] +
  // move[i].
  Render(mixer, 100);
  beeps->Start(System_Sound::Move);
  EXPECT_EQ(beeps->Playing(), 2);
  const auto out = Render(mixer, static_cast<int>(move.size()));
  for (size_t i = 0; i < move.size(); i += 97) {
    const int16_t expected = Sample(alarm[100 + i] + move[i]);
    // One step of tolerance allows for float rounding in the sum. The stride of 97 spreads the
    // checks thinly over the wave.
    ASSERT_NEAR(out[2 * i], expected, 1) << "frame " << i;
    ASSERT_EQ(out[2 * i + 1], out[2 * i]);
  }
  EXPECT_EQ(beeps->Playing(), 1);
  // The alarm has already played in part, so its full length is more than enough to finish it.
  Render(mixer, static_cast<int>(alarm.size()));
  EXPECT_EQ(beeps->Playing(), 0);
  EXPECT_EQ(Render(mixer, 64), std::vector<int16_t>(128, 0));

  // A burst with nothing rendering keeps only the newest few.
  for (int i = 0; i < 20; ++i) beeps->Start(System_Sound::Done);
  EXPECT_LE(beeps->Playing(), 8);
}

TEST(MessageBeep, PlaysTheMatchingSoundIntoTheProgramMixer) {
  const struct {
    uint32_t kind;
    System_Sound sound;
  } cases[] = {{Move_Beep, System_Sound::Move},
               {MB_ICONHAND, System_Sound::Alarm},
               {MB_OK, System_Sound::Done}};
  // Clears the record so that the comparison after the loop sees just the three beeps made here.
  Forget_Beeps();
  for (const auto &c : cases) {
    // One second of frames is enough, as no system sound is longer than that.
    Render(Program_Mixer(), Mixer_Rate);  // whatever earlier beeps left has sounded
    MessageBeep(c.kind);
    const auto &wave = Sound_Wave(c.sound);
    // Ten frames beyond the wave show that silence follows it.
    const auto out = Render(Program_Mixer(), static_cast<int>(wave.size()) + 10);
    for (size_t i = 0; i < wave.size(); ++i) {
      // Exact equality holds because the sound plays alone, with no sum to round.
      ASSERT_EQ(out[2 * i], Sample(wave[i])) << "kind " << c.kind << " frame " << i;
      ASSERT_EQ(out[2 * i + 1], out[2 * i]);
    }
    EXPECT_EQ(out[2 * wave.size()], 0) << "kind " << c.kind;
  }
  EXPECT_EQ(Recent_Beeps(), (std::vector<uint32_t>{1, 16, 0}));
  // Kinds without a sound case above are recorded as well. The record holds the newest 32, so of 0
  // to 39 the first eight drop out and 8 is in front.
  for (int i = 0; i < 40; ++i) MessageBeep(i);
  const auto record = Recent_Beeps();
  ASSERT_EQ(record.size(), 32U);
  EXPECT_EQ(record.front(), 8U);
  EXPECT_EQ(record.back(), 39U);
  Forget_Beeps();
  EXPECT_TRUE(Recent_Beeps().empty());
}

TEST(SoundOutput, ConsumesTheMixInRealTimeAndStopsCleanly) {
  Sound_Mixer mixer;
  auto beeps = std::make_shared<System_Sounds_Source>();
  mixer.Add(beeps);
  const double alarm_seconds = Seconds(Sound_Wave(System_Sound::Alarm));
  {
    // The inner block sets the output's lifetime: leaving it destroys the output while the mixer
    // and source live on.
    Sound_Output output(mixer);
    QElapsedTimer clock;
    clock.start();
    beeps->Start(System_Sound::Alarm);
    while (beeps->Playing() > 0 && clock.elapsed() < 10000) QThread::msleep(5);
    const double elapsed = clock.elapsed() / 1000.0;
    // Tells a finished sound from a wait that ran into the ten-second limit.
    EXPECT_EQ(beeps->Playing(), 0) << "the output never consumed the sound";
    // Not rushed through: a device may read a buffer ahead, nothing more.
    EXPECT_GT(elapsed, alarm_seconds - 0.25);
  }
  // The output has stopped: nothing renders any more.
  beeps->Start(System_Sound::Move);
  // Longer than the move tick lasts, so an output still running would have used it up by now.
  QThread::msleep(100);
  EXPECT_EQ(beeps->Playing(), 1);
}

}  // namespace
