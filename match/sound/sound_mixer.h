// The one mixer of everything the program plays: its sources (the system sounds, the music)
// are added into one stream of 16-bit stereo frames at 44.1 kHz that the sound output pulls.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

inline constexpr int Mixer_Rate = 44100;
inline constexpr int Mixer_Channels = 2;

// Something that sounds: the mixer asks it for its next frames, always in order.
class Sound_Source {
 public:
  virtual ~Sound_Source() = default;
  // Adds the next `frames` stereo frames (interleaved left, right; full scale is 1) into
  // `out`. Returns false once the source has nothing more to give; the mixer then drops it.
  virtual bool Mix_Into(float *out, int frames) = 0;
};

// Safe to use from any thread: the output thread renders while the game adds and removes
// sources, and the tests render it directly.
class Sound_Mixer {
 public:
  void Add(std::shared_ptr<Sound_Source> source);
  // Returns only when no render is using the source any more.
  void Remove(const Sound_Source *source);
  // The next `frames` frames of the mix, interleaved stereo, clipped to 16 bits.
  void Render(int16_t *out, int frames);
  int Source_Count() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Sound_Source>> sources_;
  std::vector<float> mix_;
};
