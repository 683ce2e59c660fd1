// The three system sounds, synthesized in code: the move tick, the alarm and the two-tone
// chime, and the mixer source that plays them, several at once when they overlap.
#pragma once

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

#include "match/sound/sound_mixer.h"

enum class System_Sound { Move, Alarm, Done };

// The mono samples of a sound at the mixer's rate, made once on first use.
const std::vector<float> &Sound_Wave(System_Sound sound);

class System_Sounds_Source : public Sound_Source {
 public:
  // Starts the sound from its beginning over whatever is playing. Safe from any thread.
  void Start(System_Sound sound);
  // How many sounds are still sounding.
  int Playing() const;
  // Stays in the mixer for good; silent while nothing plays.
  bool Mix_Into(float *out, int frames) override;

 private:
  struct Voice {
    const std::vector<float> *wave = nullptr;
    size_t position = 0;
  };
  // A burst of beeps plays its last few; it never grows without bound while no output runs.
  static constexpr size_t Voice_Count = 8;
  mutable std::mutex mutex_;
  std::array<Voice, Voice_Count> voices_;
};
