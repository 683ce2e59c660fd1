// The synthesizer side of the music: a sound font, the MIDI file's bytes and the file player,
// driven by the mixer's rendering, so the music keeps time with what is heard.
#pragma once

#include <fluidsynth.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "match/sound/sound_mixer.h"

class Music_Source : public Sound_Source {
 public:
  Music_Source();
  ~Music_Source() override;
  Music_Source(const Music_Source &) = delete;
  Music_Source &operator=(const Music_Source &) = delete;

  // False when the sound font could not be loaded; nothing can play then.
  bool Ready() const { return font_loaded_; }
  // Takes the bytes of a MIDI file; the next Play starts them.
  void Load(std::vector<char> midi);
  // Starts the loaded music from its beginning as the play command `command`.
  bool Play(uint64_t command);
  // Ends the current play command at once; the notes still sounding die away. False when idle.
  bool Stop();
  bool Is_Playing() const;
  // Called on the rendering thread with the command whose music has reached its end.
  void On_End(std::function<void(uint64_t)> ended);

  bool Mix_Into(float *out, int frames) override;

 private:
  static int On_Tick(void *data, int tick);
  void Drop_Player();

  mutable std::mutex mutex_;
  fluid_settings_t *settings_ = nullptr;
  fluid_synth_t *synth_ = nullptr;
  fluid_player_t *player_ = nullptr;
  bool font_loaded_ = false;
  std::vector<char> midi_;
  uint64_t command_ = 0;
  bool at_end_ = false;
  std::function<void(uint64_t)> ended_;
};
