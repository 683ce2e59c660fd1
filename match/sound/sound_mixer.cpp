// The mixer: sums its sources in floating point and clips once, at the end.
#include "match/sound/sound_mixer.h"

#include <algorithm>
#include <cmath>

void Sound_Mixer::Add(std::shared_ptr<Sound_Source> source) {
  std::lock_guard lock(mutex_);
  sources_.push_back(std::move(source));
}

void Sound_Mixer::Remove(const Sound_Source *source) {
  std::lock_guard lock(mutex_);
  std::erase_if(sources_, [source](const auto &s) { return s.get() == source; });
}

void Sound_Mixer::Render(int16_t *out, int frames) {
  if (frames <= 0) return;
  std::lock_guard lock(mutex_);
  // Reallocates only when a render is longer than every one before it.
  mix_.assign(static_cast<size_t>(frames) * Mixer_Channels, 0.0F);
  std::erase_if(sources_,
                [this, frames](const auto &s) { return !s->Mix_Into(mix_.data(), frames); });
  // Loud overlaps saturate instead of wrapping round to the opposite sign.
  std::transform(mix_.begin(), mix_.end(), out, [](float v) {
    return static_cast<int16_t>(std::lround(std::clamp(v, -1.0F, 1.0F) * 32767.0F));
  });
}

int Sound_Mixer::Source_Count() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(sources_.size());
}
