// The score of the tune and its writing as MIDI: a flute sings a pentatonic melody in G over a
// harp's broken chords, strings and a pizzicato bass; wood blocks click like stones set down at
// the end of phrases. Form: two bars of harp, A, A', B, A'' (eight bars each), two bars to end.
#include "tools/music/tune.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

namespace {

constexpr int Ticks_Per_Quarter = 480;
constexpr int Eighth = Ticks_Per_Quarter / 2;
constexpr int Bar = 8 * Eighth;
constexpr int Beats_Per_Minute = 80;
constexpr int Intro_Bars = 2;

// The melody, a bar per line: note name with octave and length in eighths, R for a rest.
const char *const Melody[] = {
    // A
    "D5:3 B4:1 A4:2 G4:2", "E4:2 G4:2 A4:4", "B4:2 D5:2 E5:2 D5:1 B4:1", "A4:6 R:2",
    "G4:3 A4:1 B4:2 D5:2", "E5:3 D5:1 B4:2 A4:2", "G4:2 E4:2 D4:2 E4:2", "G4:8",
    // A'
    "D5:3 E5:1 D5:2 B4:2", "A4:2 B4:1 A4:1 G4:4", "E4:2 G4:2 A4:2 B4:2", "D5:6 R:2",
    "E5:2 G5:2 E5:2 D5:2", "B4:3 A4:1 G4:2 A4:2", "B4:2 A4:2 G4:2 E4:2", "D4:6 R:2",
    // B
    "E4:4 G4:2 A4:2", "B4:6 A4:1 B4:1", "D5:4 B4:2 A4:2", "G4:2 A4:2 E4:4", "E5:4 D5:2 B4:2",
    "D5:3 B4:1 A4:4", "G4:2 A4:2 B4:2 D5:2", "E5:6 R:2",
    // A''
    "D5:3 B4:1 A4:2 G4:2", "E4:2 G4:2 A4:4", "B4:2 D5:2 E5:2 G5:2", "E5:4 D5:4",
    "B4:3 D5:1 A4:2 B4:2", "G4:3 A4:1 E4:2 D4:2", "E4:2 G4:2 A4:2 B4:2", "G4:8",
    // The end
    "R:8", "R:8"};

// One chord a bar, intro and ending included: root name and whether it is minor.
const char *const Chords[] = {"G",  "Em",                                    // intro
                              "G",  "Em", "G",  "D",  "G", "C", "Em", "G",   // A
                              "G",  "D",  "Em", "D",  "C", "G", "Em", "D",   // A'
                              "Em", "G",  "D",  "Am", "C", "D", "G",  "Em",  // B
                              "G",  "Em", "G",  "C",  "G", "C", "D",  "G",   // A''
                              "G",  "G"};                                    // end

constexpr int Bars = static_cast<int>(std::size(Chords));
static_assert(std::size(Melody) + Intro_Bars == std::size(Chords));

int Note_Number(const std::string &name) {
  static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                            {'G', 7}, {'A', 9}, {'B', 11}};
  return 12 * (name[1] - '0' + 1) + steps.at(name[0]);
}

// A chord's root in the octave below middle C, and its third.
int Chord_Root(const std::string &chord) {
  return Note_Number(chord.substr(0, 1) + "3");
}
int Chord_Third(const std::string &chord) {
  return chord.size() > 1 && chord[1] == 'm' ? 3 : 4;
}

struct Event {
  int tick;
  int order;  // note-offs before note-ons at the same tick
  std::vector<unsigned char> bytes;
};

class Track {
 public:
  explicit Track(int channel) : channel_(channel) {}
  void Program(int tick, int program) {
    events_.push_back(
        {tick,
         1,
         {static_cast<unsigned char>(0xC0 | channel_), static_cast<unsigned char>(program)}});
  }
  void Volume(int tick, int volume) { Controller(tick, 7, volume); }
  void Pan(int tick, int pan) { Controller(tick, 10, pan); }
  void Reverb(int tick, int amount) { Controller(tick, 91, amount); }
  void Note(int tick, int length, int key, int velocity) {
    events_.push_back({tick,
                       2,
                       {static_cast<unsigned char>(0x90 | channel_),
                        static_cast<unsigned char>(key), static_cast<unsigned char>(velocity)}});
    events_.push_back(
        {tick + length,
         0,
         {static_cast<unsigned char>(0x80 | channel_), static_cast<unsigned char>(key), 0}});
  }
  void Meta(int tick, int type, std::vector<unsigned char> data) {
    std::vector<unsigned char> bytes = {0xFF, static_cast<unsigned char>(type),
                                        static_cast<unsigned char>(data.size())};
    bytes.insert(bytes.end(), data.begin(), data.end());
    events_.push_back({tick, 1, bytes});
  }
  // The track chunk: events in time order, each after its delta time, then the track's end.
  std::vector<unsigned char> Chunk(int end_tick) const {
    std::vector<Event> sorted = events_;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event &a, const Event &b) {
      return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<unsigned char> data;
    int now = 0;
    for (const Event &e : sorted) {
      Delta(data, e.tick - now);
      now = e.tick;
      data.insert(data.end(), e.bytes.begin(), e.bytes.end());
    }
    Delta(data, std::max(0, end_tick - now));
    data.insert(data.end(), {0xFF, 0x2F, 0x00});
    std::vector<unsigned char> chunk = {'M', 'T', 'r', 'k'};
    Big_Endian(chunk, static_cast<uint32_t>(data.size()), 4);
    chunk.insert(chunk.end(), data.begin(), data.end());
    return chunk;
  }

  static void Big_Endian(std::vector<unsigned char> &out, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
      out.push_back(static_cast<unsigned char>(value >> (8 * i)));
  }

 private:
  void Controller(int tick, int number, int value) {
    events_.push_back({tick,
                       1,
                       {static_cast<unsigned char>(0xB0 | channel_),
                        static_cast<unsigned char>(number), static_cast<unsigned char>(value)}});
  }
  // A delta time as a variable-length quantity: seven bits a byte, the last without the top bit.
  static void Delta(std::vector<unsigned char> &out, int value) {
    unsigned char groups[5];
    int n = 0;
    do {
      groups[n++] = static_cast<unsigned char>(value & 0x7F);
      value >>= 7;
    } while (value > 0);
    while (n > 1) out.push_back(static_cast<unsigned char>(groups[--n] | 0x80));
    out.push_back(groups[0]);
  }

  int channel_;
  std::vector<Event> events_;
};

// General MIDI programs (numbered from 0) and the percussion keys used.
constexpr int Flute = 73;
constexpr int Orchestral_Harp = 46;
constexpr int String_Ensemble = 48;
constexpr int Pizzicato_Strings = 45;
constexpr int Percussion_Channel = 9;
constexpr int High_Wood_Block = 76;
constexpr int Low_Wood_Block = 77;

Track Melody_Track() {
  Track flute(0);
  flute.Program(0, Flute);
  flute.Volume(0, 100);
  flute.Pan(0, 70);
  flute.Reverb(0, 70);
  int tick = Intro_Bars * Bar;
  int bar = 0;
  for (const char *line : Melody) {
    std::istringstream notes(line);
    std::string note;
    while (notes >> note) {
      const std::string name = note.substr(0, note.find(':'));
      const int length = std::stoi(note.substr(note.find(':') + 1)) * Eighth;
      if (name != "R") {
        // The first note of a bar leans a little; the notes are held almost their whole length.
        const int velocity = (tick % Bar == 0 ? 92 : 80) + (bar >= 16 && bar < 24 ? 6 : 0);
        flute.Note(tick, length - 20, Note_Number(name), velocity);
      }
      tick += length;
    }
    ++bar;
  }
  return flute;
}

Track Harp_Track() {
  Track harp(1);
  harp.Program(0, Orchestral_Harp);
  harp.Volume(0, 84);
  harp.Pan(0, 48);
  harp.Reverb(0, 80);
  // Root, fifth, octave, tenth, twelfth and down again, one eighth each.
  const int shape[] = {0, 7, 12, 16, 19, 16, 12, 7};
  for (int bar = 0; bar < Bars; ++bar) {
    const std::string chord = Chords[bar];
    const int root = Chord_Root(chord);
    const bool last = bar == Bars - 1;
    for (int i = 0; i < 8; ++i) {
      // The tenth follows the chord: major or minor.
      const int step = shape[i] == 16 ? 12 + Chord_Third(chord) : shape[i];
      // The last bar rolls one chord and lets it ring.
      if (last && i > 4) break;
      const int tick = bar * Bar + i * Eighth;
      harp.Note(tick, last ? Bar - i * Eighth : 2 * Eighth, root + step, i == 0 ? 74 : 60);
    }
  }
  return harp;
}

Track Strings_Track() {
  Track strings(2);
  strings.Program(0, String_Ensemble);
  strings.Volume(0, 62);
  strings.Pan(0, 80);
  strings.Reverb(0, 90);
  // The strings join with the second phrase, rest in the first half of the middle part and
  // hold the last chord.
  for (int bar = Intro_Bars + 8; bar < Bars - 1; ++bar) {
    if (bar >= Intro_Bars + 16 && bar < Intro_Bars + 20) continue;
    const std::string chord = Chords[bar];
    const int root = Chord_Root(chord) + 12;
    const int length = bar == Bars - 2 ? 2 * Bar : Bar;
    for (int interval : {0, Chord_Third(chord), 7})
      strings.Note(bar * Bar, length - 10, root + interval, 50);
  }
  return strings;
}

Track Bass_Track() {
  Track bass(3);
  bass.Program(0, Pizzicato_Strings);
  bass.Volume(0, 96);
  bass.Pan(0, 64);
  bass.Reverb(0, 50);
  for (int bar = 0; bar < Bars - 1; ++bar) {
    const int root = Chord_Root(Chords[bar]) - 12;
    bass.Note(bar * Bar, 3 * Eighth, root, 88);
    bass.Note(bar * Bar + 4 * Eighth, 3 * Eighth, root + 7, 72);
  }
  bass.Note((Bars - 1) * Bar, Bar, Chord_Root(Chords[Bars - 1]) - 12, 80);
  return bass;
}

Track Wood_Block_Track() {
  Track blocks(Percussion_Channel);
  blocks.Volume(0, 70);
  blocks.Reverb(0, 40);
  // Two stones at the end of every phrase of four bars, one at the very end.
  for (int bar = Intro_Bars + 3; bar < Bars - 2; bar += 4) {
    blocks.Note(bar * Bar + 6 * Eighth, Eighth, High_Wood_Block, 64);
    blocks.Note(bar * Bar + 7 * Eighth, Eighth, Low_Wood_Block, 56);
  }
  blocks.Note((Bars - 1) * Bar + 4 * Eighth, Eighth, Low_Wood_Block, 60);
  return blocks;
}

}  // namespace

std::vector<unsigned char> Tune_File() {
  const int end = Bars * Bar;
  Track tempo(0);
  const std::string title = "棋声";
  tempo.Meta(0, 0x03, std::vector<unsigned char>(title.begin(), title.end()));
  const uint32_t quarter_microseconds = 60000000 / Beats_Per_Minute;
  tempo.Meta(0, 0x51,
             {static_cast<unsigned char>(quarter_microseconds >> 16),
              static_cast<unsigned char>(quarter_microseconds >> 8),
              static_cast<unsigned char>(quarter_microseconds)});
  tempo.Meta(0, 0x58, {4, 2, 24, 8});

  const Track tracks[] = {tempo,           Melody_Track(), Harp_Track(),
                          Strings_Track(), Bass_Track(),   Wood_Block_Track()};
  std::vector<unsigned char> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
  Track::Big_Endian(file, static_cast<uint32_t>(std::size(tracks)), 2);
  Track::Big_Endian(file, Ticks_Per_Quarter, 2);
  for (const Track &track : tracks) {
    const std::vector<unsigned char> chunk = track.Chunk(end);
    file.insert(file.end(), chunk.begin(), chunk.end());
  }
  return file;
}
