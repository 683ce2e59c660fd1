// The program's mixer with its system-sound source, and the beep that plays into it.
#include "match/sound/sound.h"

#include <memory>
#include <mutex>

#include "match/sound/system_sounds.h"

namespace {

struct Program_Sound {
  Sound_Mixer mixer;
  std::shared_ptr<System_Sounds_Source> beeps = std::make_shared<System_Sounds_Source>();
  // The mixer and this struct share ownership of the source, so later beeps start on the very
  // object being mixed.
  Program_Sound() { mixer.Add(beeps); }
};

// Built on the first call, by whichever thread comes first; the others wait for it.
Program_Sound &Program() {
  static Program_Sound sound;
  return sound;
}

constexpr size_t Beep_Record_Size = 32;
std::mutex beep_record_mutex;
std::vector<uint32_t> beep_record;

}  // namespace

void MessageBeep(uint32_t kind) {
  {
    std::lock_guard lock(beep_record_mutex);
    // A 33rd beep pushes out the first.
    if (beep_record.size() == Beep_Record_Size) beep_record.erase(beep_record.begin());
    beep_record.push_back(kind);
  }
  switch (kind) {
    case MB_ICONHAND:
      Program().beeps->Start(System_Sound::Alarm);
      break;
    case MB_OK:
      Program().beeps->Start(System_Sound::Done);
      break;
    default:
      Program().beeps->Start(System_Sound::Move);
      break;
  }
}

Sound_Mixer &Program_Mixer() {
  return Program().mixer;
}

System_Sounds_Source &Program_Sounds() {
  return *Program().beeps;
}

std::vector<uint32_t> Recent_Beeps() {
  std::lock_guard lock(beep_record_mutex);
  // The copy is made under the lock, so later beeps cannot change it.
  return beep_record;
}

void Forget_Beeps() {
  std::lock_guard lock(beep_record_mutex);
  beep_record.clear();
}
