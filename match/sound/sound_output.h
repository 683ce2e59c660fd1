// Plays a mixer on the machine's sound device from a thread of its own; with no device it
// consumes the mix in real time into nothing, so sounds still end and notices still come.
#pragma once

#include <memory>

#include "match/sound/sound_mixer.h"

class Sound_Output {
 public:
  // Returns at once; the device is opened on the output's thread.
  explicit Sound_Output(Sound_Mixer &mixer);
  // Stops the device before anything it reads from goes away.
  ~Sound_Output();
  Sound_Output(const Sound_Output &) = delete;
  Sound_Output &operator=(const Sound_Output &) = delete;

 private:
  class Output_Thread;
  std::unique_ptr<Output_Thread> thread_;
};
