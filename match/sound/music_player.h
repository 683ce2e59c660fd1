// The background music: a MIDI file that the synthesizer renders as one source of a mixer,
// with the notice that a play command has ended, by the end of the music or by a stop.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

#include "match/sound/sound.h"

class Music_Source;

class Music_Player : public QObject {
  Q_OBJECT

 public:
  explicit Music_Player(Sound_Mixer &mixer = Program_Mixer(), QObject *parent = nullptr);
  ~Music_Player() override;

  // Reads a standard MIDI file for playing. False, with nothing to play, when the file cannot
  // be read, is no MIDI file, or the General MIDI sound font is missing.
  bool Open(const QString &path);
  // Starts the opened music from its beginning; does nothing when nothing is open.
  void Play();
  // Ends the current play command; its Finished notice follows. Does nothing when idle.
  void Stop();
  bool Is_Playing() const;

 signals:
  // A play command has ended: the music reached its last note's end, or Stop was called.
  // Always delivered later through this object's event loop, never from inside Play or Stop.
  // A command overtaken by a newer Play reports nothing.
  void Finished();

 private:
  void Report_End(uint64_t command);

  Sound_Mixer &mixer_;
  std::shared_ptr<Music_Source> source_;
  uint64_t command_ = 0;
};
