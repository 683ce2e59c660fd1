// The shapes of the system sounds and the voices that play them.
#include "match/sound/system_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

constexpr double Two_Pi = 2.0 * std::numbers::pi;

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * Mixer_Rate), 0.0F);
}

// A short fade at both ends keeps every sound free of clicks where it starts and stops.
void Fade_Ends(std::vector<float> &wave, double seconds) {
  const size_t n = std::min(wave.size() / 2, static_cast<size_t>(seconds * Mixer_Rate));
  for (size_t i = 0; i < n; ++i) {
    const float g = static_cast<float>(i) / static_cast<float>(n);
    wave[i] *= g;
    wave[wave.size() - 1 - i] *= g;
  }
}

// A dry wooden tick: a high partial pair that dies within a few milliseconds.
std::vector<float> Make_Move() {
  auto wave = Silence(0.045);
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / Mixer_Rate;
    const double body = 0.6 * std::sin(Two_Pi * 1900.0 * t) + 0.25 * std::sin(Two_Pi * 3150.0 * t);
    wave[i] = static_cast<float>(0.55 * std::exp(-t / 0.008) * body);
  }
  Fade_Ends(wave, 0.0005);
  return wave;
}

// The alarm: a low, buzzing tone with odd harmonics, held for half a second.
std::vector<float> Make_Alarm() {
  auto wave = Silence(0.5);
  const double f = 233.0;
  for (size_t i = 0; i < wave.size(); ++i) {
    const double t = static_cast<double>(i) / Mixer_Rate;
    const double buzz = std::sin(Two_Pi * f * t) + std::sin(Two_Pi * 3 * f * t) / 3.0 +
                        std::sin(Two_Pi * 5 * f * t) / 5.0 + std::sin(Two_Pi * 7 * f * t) / 7.0;
    wave[i] = static_cast<float>(0.32 * std::exp(-t / 0.6) * buzz);
  }
  Fade_Ends(wave, 0.03);
  return wave;
}

// The chime: two bell tones, the higher first, each ringing out under the next.
std::vector<float> Make_Done() {
  auto wave = Silence(0.8);
  const struct { double start, frequency; } tones[] = {{0.0, 1318.5}, {0.17, 1046.5}};
  for (const auto &tone : tones) {
    for (auto i = static_cast<size_t>(tone.start * Mixer_Rate); i < wave.size(); ++i) {
      const double t = static_cast<double>(i) / Mixer_Rate - tone.start;
      const double bell =
          std::sin(Two_Pi * tone.frequency * t) + 0.3 * std::sin(Two_Pi * 2 * tone.frequency * t);
      wave[i] += static_cast<float>(0.3 * std::exp(-t / 0.16) * bell);
    }
  }
  Fade_Ends(wave, 0.003);
  return wave;
}

}  // namespace

const std::vector<float> &Sound_Wave(System_Sound sound) {
  static const std::vector<float> move = Make_Move();
  static const std::vector<float> alarm = Make_Alarm();
  static const std::vector<float> done = Make_Done();
  switch (sound) {
    case System_Sound::Alarm:
      return alarm;
    case System_Sound::Done:
      return done;
    case System_Sound::Move:
      break;
  }
  return move;
}

void System_Sounds_Source::Start(System_Sound sound) {
  const std::vector<float> &wave = Sound_Wave(sound);
  std::lock_guard lock(mutex_);
  // A free voice if there is one, else the one that has sounded longest.
  auto voice = std::max_element(voices_.begin(), voices_.end(), [](const Voice &a, const Voice &b) {
    return (a.wave == nullptr ? SIZE_MAX : a.position) <
           (b.wave == nullptr ? SIZE_MAX : b.position);
  });
  *voice = {&wave, 0};
}

int System_Sounds_Source::Playing() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                        [](const Voice &v) { return v.wave != nullptr; }));
}

bool System_Sounds_Source::Mix_Into(float *out, int frames) {
  std::lock_guard lock(mutex_);
  for (Voice &voice : voices_) {
    if (voice.wave == nullptr) continue;
    const size_t n = std::min(static_cast<size_t>(frames), voice.wave->size() - voice.position);
    for (size_t i = 0; i < n; ++i) {
      const float v = (*voice.wave)[voice.position + i];
      out[2 * i] += v;
      out[2 * i + 1] += v;
    }
    voice.position += n;
    if (voice.position == voice.wave->size()) voice = {};
  }
  return true;
}
