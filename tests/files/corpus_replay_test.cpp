// Random, mutated and fuzzer-found files through the real loader: each is refused with the
// message and changes nothing, or loads a game the rest of the program can work with.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <random>

#include "files/game_dialogs.h"
#include "tests/files/loaded_game_check.h"
#include "tests/files/saved_game_fixture.h"

namespace {

// A game a save could write: a size of the eight, stones on distinct crossings, any fields.
Saved_Game Random_Game(std::mt19937 &random) {
  constexpr int32_t SIZES[] = {7, 9, 11, 13, 15, 17, 19, 21};
  Saved_Game game;
  game.MAX = SIZES[random() % 8];
  int32_t *numbers[] = {&game.shu,       &game.ying,    &game.tot,          &game.Set_36,
                        &game.Set_JiBie, &game.step,    &game.InTheWork,    &game.ZG_Rdm,
                        &game.HuiQi_N,   &game.Kind_Va, &game.Set_B_Corlor, &game.Width_Va};
  // Each field takes either 0 to 2 or a whole byte, 0 to 255, so small values come often without
  // shutting out large ones. The step field is among them, so it need not agree with the number of
  // stones drawn below.
  for (int32_t *number : numbers)
    *number = static_cast<int32_t>(random() % (random() % 2 ? 3 : 256));
  game.isfirst = static_cast<int32_t>(random() % 2);
  game.Set_HuiQi = random() % 2;
  game.TiShi_3 = random() % 2;
  game.TiShi_6 = random() % 2;
  // Both ends can occur: an empty board and a full one, so 0 to 49 stones on 7 lines and 0 to 441
  // on 21.
  const int32_t stones = static_cast<int32_t>(random() % (game.MAX * game.MAX + 1));
  std::vector<Move_Pair> crossings;
  for (int32_t Row = 1; Row <= game.MAX; ++Row)
    for (int32_t Line = 1; Line <= game.MAX; ++Line) crossings.push_back({Row, Line});
  // The first stones of a shuffled list of all crossings are distinct without a search for
  // repeats.
  std::shuffle(crossings.begin(), crossings.end(), random);
  for (int32_t k = 0; k < stones; ++k) game.moves[k] = crossings[k];
  // Without stones there is no last move, and the index stones - 1 would be -1.
  if (stones > 0) {
    game.BigP1_Row = crossings[stones - 1].Row;
    game.BigP1_Line = crossings[stones - 1].Line;
  }
  return game;
}

QByteArray Bytes_Of(const Game_File_Bytes &bytes) {
  return QByteArray(reinterpret_cast<const char *>(bytes.data()), bytes.size());
}

// Expects a file that reaches to the last check byte. The key is read from the file itself, so the
// checks match whatever stands there now, even random bytes.
void Fix_Checks(QByteArray &file) {
  auto *data = reinterpret_cast<uint8_t *>(file.data());
  const auto [xor_check, sum_check] =
      Check_Bytes_Of(std::span<const uint8_t, KEY_OFFSET>(data, KEY_OFFSET), data[KEY_OFFSET]);
  data[XOR_CHECK_OFFSET] = xor_check;
  data[SUM_CHECK_OFFSET] = sum_check;
}

// The generated part of the corpus, the same in every run.
std::vector<QByteArray> Generated_Files() {
  // All files draw from this one generator in turn, so a draw added or removed anywhere changes
  // every file after it.
  std::mt19937 random(20261218);
  const auto random_bytes = [&](int size) {
    QByteArray bytes(size, '\0');
    for (char &byte : bytes) byte = static_cast<char>(random());
    return bytes;
  };
  std::vector<QByteArray> files;
  // Each round adds seven files, 420 in all.
  for (int i = 0; i < 60; ++i) {
    const QByteArray valid =
        Bytes_Of(Game_File_Of(Random_Game(random), static_cast<uint8_t>(random())));
    files.push_back(valid);
    // Changed bytes as they come, and with the checks made to match them.
    for (const bool fixed : {false, true}) {
      QByteArray changed = valid;
      const int changes = 1 + static_cast<int>(random() % 8);
      // Only offsets 0 to 1016 are hit, never the last three bytes. A new byte can equal the old
      // one, so a changed file may still be valid.
      for (int c = 0; c < changes; ++c) changed[random() % 1017] = static_cast<char>(random());
      if (fixed) Fix_Checks(changed);
      files.push_back(changed);
    }
    // Keeps 0 to 1019 bytes, so the file is short by at least one.
    files.push_back(valid.left(static_cast<int>(random() % 1020)));
    files.push_back(valid + random_bytes(static_cast<int>(1 + random() % 80)));
    files.push_back(random_bytes(static_cast<int>(random() % 1100)));
    // Noise of the full length with matching checks, so the check bytes cannot be what refuses it.
    QByteArray noise = random_bytes(1020);
    Fix_Checks(noise);
    files.push_back(noise);
  }
  return files;
}

// The inputs the fuzz target kept, stored with the sources.
std::vector<QByteArray> Fuzzer_Files() {
  std::vector<QByteArray> files;
  // Without the subdirectories flag only files directly in the folder are found. Their order is
  // not fixed, so an index in a failure message may name another file elsewhere.
  QDirIterator found(QStringLiteral(WEILAN_FUZZ_CORPUS), QDir::Files);
  while (found.hasNext()) {
    QFile file(found.next());
    if (file.open(QIODevice::ReadOnly)) files.push_back(file.readAll());
  }
  return files;
}

class Corpus : public Saved_Game_Window {
 protected:
  // The program is not restarted between files: each one is loaded over whatever the files before
  // it left, and the snapshot is taken anew for each.
  void Replay(const std::vector<QByteArray> &files) {
    int loaded = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const Game_Snapshot before;
      Write(QStringLiteral("corpus.ROV"), files[i]);
      Load_From(QStringLiteral("corpus.ROV"));
      // No message means the file was loaded; this holds only because the refusal branch empties
      // the list again.
      if (messages.empty()) {
        ++loaded;
        const std::string fault = Loaded_Game_Fault();
        EXPECT_TRUE(fault.empty()) << "file " << i << ": " << fault;
      } else {
        EXPECT_EQ(messages.size(), 1u) << "file " << i;
        EXPECT_EQ(messages[0].first, BAD_FILE_TEXT) << "file " << i;
        EXPECT_TRUE(Game_Snapshot() == before)
            << "file " << i << " was refused but changed the game";
        messages.clear();
      }
    }
    // A corpus that is refused whole, or accepted whole, would leave one of the two branches above
    // untested.
    EXPECT_GT(loaded, 0) << "the corpus reaches the steps after the checks";
    EXPECT_LT(loaded, static_cast<int>(files.size()));
  }
};

TEST_F(Corpus, GeneratedFilesLoadSoundlyOrChangeNothing) {
  Replay(Generated_Files());
}

TEST_F(Corpus, FuzzerFilesLoadSoundlyOrChangeNothing) {
  const std::vector<QByteArray> files = Fuzzer_Files();
  ASSERT_FALSE(files.empty());
  Replay(files);
}

}  // namespace
