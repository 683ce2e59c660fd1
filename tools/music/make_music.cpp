// Writes the game's tune as a MIDI file, the one the program ships:
//   make_music assets/music.mid
#include <cstdio>
#include <fstream>

#include "tools/music/tune.h"

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_music FILE.mid\n");
    return 2;
  }
  const std::vector<unsigned char> bytes = Tune_File();
  std::ofstream out(argv[1], std::ios::binary);
  out.write(reinterpret_cast<const char *>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return out ? 0 : 1;
}
