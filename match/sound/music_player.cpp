// The music's game side: reading and checking the file, and turning the end of a play
// command into a notice on the thread that owns the player.
#include "match/sound/music_player.h"

#include <QFile>
#include <cstring>

#include "match/sound/music_source.h"

namespace {

// A music file larger than this is not a music file the program could mean.
constexpr qint64 Largest_File = 16 * 1024 * 1024;

uint32_t Big_Endian(const char *p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | static_cast<unsigned char>(p[i]);
  return v;
}

// The chunk structure of a standard MIDI file: a header, then at least the tracks it
// announces, every chunk inside the file. The synthesizer reads the events themselves.
bool Is_Midi_File(const std::vector<char> &bytes) {
  const size_t size = bytes.size();
  if (size < 14 || std::memcmp(bytes.data(), "MThd", 4) != 0) return false;
  if (Big_Endian(bytes.data() + 4, 4) < 6 || Big_Endian(bytes.data() + 8, 2) > 2) return false;
  const uint32_t tracks = Big_Endian(bytes.data() + 10, 2);
  if (tracks == 0 || Big_Endian(bytes.data() + 12, 2) == 0) return false;
  size_t at = 8 + Big_Endian(bytes.data() + 4, 4);
  uint32_t found = 0;
  while (at + 8 <= size) {
    const size_t length = Big_Endian(bytes.data() + at + 4, 4);
    if (length > size - at - 8) return false;
    if (std::memcmp(bytes.data() + at, "MTrk", 4) == 0) ++found;
    at += 8 + length;
  }
  return found >= tracks;
}

}  // namespace

Music_Player::Music_Player(Sound_Mixer &mixer, QObject *parent)
    : QObject(parent), mixer_(mixer), source_(std::make_shared<Music_Source>()) {
  source_->On_End([this](uint64_t command) {
    QMetaObject::invokeMethod(
        this, [this, command] { Report_End(command); }, Qt::QueuedConnection);
  });
  mixer_.Add(source_);
}

Music_Player::~Music_Player() {
  source_->On_End(nullptr);
  mixer_.Remove(source_.get());
}

bool Music_Player::Open(const QString &path) {
  Stop();
  source_->Load({});
  if (!source_->Ready()) return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > Largest_File) return false;
  const QByteArray data = file.readAll();
  std::vector<char> bytes(data.begin(), data.end());
  if (!Is_Midi_File(bytes)) return false;
  source_->Load(std::move(bytes));
  return true;
}

void Music_Player::Play() {
  if (source_->Play(command_ + 1)) ++command_;
}

void Music_Player::Stop() {
  if (source_->Stop()) {
    QMetaObject::invokeMethod(
        this, [this, command = command_] { Report_End(command); }, Qt::QueuedConnection);
  }
}

bool Music_Player::Is_Playing() const {
  return source_->Is_Playing();
}

void Music_Player::Report_End(uint64_t command) {
  if (command == command_) emit Finished();
}
