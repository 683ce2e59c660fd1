// The synthesizer renders on whichever thread renders the mixer; one lock keeps the game's
// play and stop commands out of the middle of a render.
#include "match/sound/music_source.h"

#include <algorithm>

namespace {

const char *const Sound_Font = "/usr/share/sounds/sf2/default-GM.sf2";
constexpr int Chunk_Frames = 256;

}  // namespace

Music_Source::Music_Source() {
  settings_ = new_fluid_settings();
  if (settings_ == nullptr) return;
  // The file player keeps time by the samples rendered, not by a timer of its own: the
  // music then runs exactly as fast as the output consumes it, device or none.
  fluid_settings_setstr(settings_, "player.timing-source", "sample");
  fluid_settings_setnum(settings_, "synth.sample-rate", Mixer_Rate);
  fluid_settings_setnum(settings_, "synth.gain", 0.5);
  synth_ = new_fluid_synth(settings_);
  font_loaded_ = synth_ != nullptr && fluid_synth_sfload(synth_, Sound_Font, 1) != FLUID_FAILED;
}

Music_Source::~Music_Source() {
  Drop_Player();
  if (synth_ != nullptr) delete_fluid_synth(synth_);
  if (settings_ != nullptr) delete_fluid_settings(settings_);
}

void Music_Source::Load(std::vector<char> midi) {
  std::lock_guard lock(mutex_);
  midi_ = std::move(midi);
}

bool Music_Source::Play(uint64_t command) {
  std::lock_guard lock(mutex_);
  if (!font_loaded_ || midi_.empty()) return false;
  Drop_Player();
  player_ = new_fluid_player(synth_);
  if (player_ == nullptr) return false;
  fluid_player_set_tick_callback(player_, &Music_Source::On_Tick, this);
  if (fluid_player_add_mem(player_, midi_.data(), midi_.size()) != FLUID_OK ||
      fluid_player_play(player_) != FLUID_OK) {
    Drop_Player();
    return false;
  }
  command_ = command;
  at_end_ = false;
  return true;
}

bool Music_Source::Stop() {
  std::lock_guard lock(mutex_);
  if (player_ == nullptr) return false;
  Drop_Player();
  fluid_synth_all_notes_off(synth_, -1);
  return true;
}

bool Music_Source::Is_Playing() const {
  std::lock_guard lock(mutex_);
  return player_ != nullptr;
}

void Music_Source::On_End(std::function<void(uint64_t)> ended) {
  std::lock_guard lock(mutex_);
  ended_ = std::move(ended);
}

// Called from inside fluid_synth_write_float, with the lock already held by Mix_Into.
int Music_Source::On_Tick(void *data, int tick) {
  auto *self = static_cast<Music_Source *>(data);
  // The player itself reports done only seconds after the last note; the music has ended
  // musically once the clock passes the file's last event, and a loop restarts from there.
  if (tick >= fluid_player_get_total_ticks(self->player_)) self->at_end_ = true;
  return FLUID_OK;
}

void Music_Source::Drop_Player() {
  if (player_ == nullptr) return;
  delete_fluid_player(player_);
  player_ = nullptr;
}

bool Music_Source::Mix_Into(float *out, int frames) {
  std::lock_guard lock(mutex_);
  if (!font_loaded_) return true;
  float chunk[Chunk_Frames * Mixer_Channels];
  for (int done = 0; done < frames;) {
    // Nothing to render once the player is gone and the last notes have died away.
    if (player_ == nullptr && fluid_synth_get_active_voice_count(synth_) == 0) break;
    const int n = std::min(Chunk_Frames, frames - done);
    fluid_synth_write_float(synth_, n, chunk, 0, 2, chunk, 1, 2);
    for (int i = 0; i < n * Mixer_Channels; ++i) out[done * Mixer_Channels + i] += chunk[i];
    done += n;
    if (player_ != nullptr && (at_end_ || fluid_player_get_status(player_) == FLUID_PLAYER_DONE)) {
      Drop_Player();
      if (ended_) ended_(command_);
    }
  }
  return true;
}
