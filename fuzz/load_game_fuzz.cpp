// The saved-game loader under libFuzzer, on the real offscreen main window: the game must be sound
// or untouched after every input, and a loaded running game may be played on.
#include <QApplication>
#include <cstdlib>
#include <cstring>
#include <random>

#include "files/game_file.h"
#include "files/load_game.h"
#include "game/globals.h"
#include "hooks/dialogs.h"
#include "tests/files/loaded_game_check.h"
#include "ui/main_window.h"
#include "ui/start_up.h"
#include "view/geometry.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t *data, size_t size, size_t max_size);

namespace {

// Turns whatever a game holds into one a save could write, keeping as much of it as it can,
// so that the loader's later steps see many games and not only refusals.
void Make_Saveable(Saved_Game &game) {
  constexpr int32_t SIZES[] = {7, 9, 11, 13, 15, 17, 19, 21};
  bool known = false;
  for (const int32_t size : SIZES) known = known || game.MAX == size;
  if (!known) game.MAX = SIZES[game.MAX % 8];
  game.isfirst &= 1;
  const auto place = [&](int32_t &Row, int32_t &Line) {
    if (Row == 0 && Line == 0) return;
    Row = Row % game.MAX + 1;
    Line = Line % game.MAX + 1;
  };
  place(game.BigP1_Row, game.BigP1_Line);
  place(game.ShiTong_Row, game.ShiTong_Line);
  bool taken[MAX_LINES + 1][MAX_LINES + 1] = {};
  for (Move_Pair &move : game.moves) {
    if (move.Row > game.MAX || move.Line > game.MAX || move.Row == 0 || move.Line == 0 ||
        taken[move.Row][move.Line]) {
      move = {};
      continue;
    }
    taken[move.Row][move.Line] = true;
  }
}

// The person's press on a free crossing, the first from the one the byte names (the computer
// replies against the computer), then the undo panel.
void Play_On(uint8_t where) {
  const int32_t crossings = MAX * MAX;
  for (int32_t i = 0; i < crossings; ++i) {
    const int32_t n = (where + i) % crossings;
    const int32_t Row = n / MAX + 1, Line = n % MAX + 1;
    if (QiZi[Row][Line] <= 2) continue;
    MainForm->FormMouseDown(Qt::LeftButton, Crossing_X(Row), Crossing_Y(Line));
    MainForm->Panel19Click();
    return;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  new QApplication(*argc, *argv);
  Start_Program();
  MainForm->Timer1->stop();
  // The reward windows that points from a file can bring come and go at once, as no one is
  // there to close them.
  Dialogs.show_modal = [](QDialog &) { return 0; };
  Dialogs.message_box = [](const QString &, const QString &) {};
  MainForm->show();
  return 0;
}

// Most inputs are given the check bytes they call for, and half of those are made into games a
// save could write, so that the fuzzer gets past the checks into every step of loading.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t *data, size_t size, size_t max_size,
                                          unsigned int seed) {
  size = LLVMFuzzerMutate(data, size, max_size);
  std::minstd_rand random(seed);
  if (random() % 4 == 0 || max_size < GAME_FILE_SIZE) return size;
  for (; size < GAME_FILE_SIZE; ++size) data[size] = static_cast<uint8_t>(random());
  const uint8_t key = data[KEY_OFFSET];
  const auto [xor_check, sum_check] =
      Check_Bytes_Of(std::span<const uint8_t, KEY_OFFSET>(data, KEY_OFFSET), key);
  data[XOR_CHECK_OFFSET] = xor_check;
  data[SUM_CHECK_OFFSET] = sum_check;
  if (random() % 2 == 0) return size;
  std::optional<Saved_Game> game = Game_Of_File(std::span<const uint8_t>(data, size));
  Make_Saveable(*game);
  const Game_File_Bytes bytes = Game_File_Of(*game, key);
  std::memcpy(data, bytes.data(), bytes.size());
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const Board_Grid board = QiZi;
  const Range_Array<0, MAX_MOVES> moves = QiZi_Step;
  const Saved_Game fields = Game_Of_Globals();
  if (Load_Game_From_Bytes(std::span<const uint8_t>(data, size))) {
    const std::string fault = Loaded_Game_Fault();
    if (!fault.empty()) {
      fprintf(stderr, "loaded an unsound game: %s\n", fault.c_str());
      abort();
    }
    // A byte after the file's own, which the loader ignores, can ask for the game to go on; only
    // one in four does, as a computer move under the sanitizers takes a hundred loads' time.
    if (InTheWork == 1 && size > GAME_FILE_SIZE && data[GAME_FILE_SIZE] % 4 == 0)
      Play_On(data[GAME_FILE_SIZE] / 4);
  } else if (!(QiZi == board && QiZi_Step == moves && Game_Of_Globals() == fields)) {
    fprintf(stderr, "a refused file changed the game\n");
    abort();
  }
  return 0;
}
