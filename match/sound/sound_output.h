// Plays a mixer on the machine's sound device from a thread of its own, which also looks the
// device up; until it plays, or with no device, the mix is consumed in real time into nothing, so
// sounds still end and notices still come.
#pragma once

#include <memory>

#include "match/sound/sound_mixer.h"

class Sound_Output {
 public:
  // Returns at once; the device is opened on the output's thread.
  explicit Sound_Output(Sound_Mixer &mixer);
  // Stops the output; false when it could not stop within the time given, because the sound
  // server has not answered the question for its device yet.
  bool Stop(int milliseconds);
  // Whether the machine's sound device is what plays the mix now.
  bool Device_Playing() const;
  // Stops the device before anything it reads from goes away; waits as long as that takes.
  ~Sound_Output();
  Sound_Output(const Sound_Output &) = delete;
  Sound_Output &operator=(const Sound_Output &) = delete;

 private:
  class Output_Thread;
  std::unique_ptr<Output_Thread> thread_;
};
