// The saved-game file as bytes: layout, key, checks, and the game read back from them.
#include "files/game_file.h"

#include <algorithm>
#include <string_view>

#include "game/move_code.h"
#include "game/on_board.h"

namespace {

constexpr std::string_view WARNING_TEXT =
    "Please do NOT alter anydata in this file,or you might destroy it!";
// The text fills bytes 0 to 64, so it ends well before SCRAMBLED_FROM and stays readable in the
// file; bytes 65 to 99 keep the 0xFF filler.
static_assert(WARNING_TEXT.size() == 65);

// Ties a byte of the file to a member of Saved_Game through a member pointer, so that writing and
// reading walk the same table and cannot disagree about an offset.
struct Number_Field {
  std::size_t offset;
  int32_t Saved_Game::*field;
};
struct Flag_Field {
  std::size_t offset;
  bool Saved_Game::*field;
};

// Offsets 121, 122 and 125 belong to no field here or in FLAG_FIELDS: they are written as
// scrambled filler and ignored on reading. Moving an entry changes the format and makes older
// saves read wrongly.
constexpr Number_Field NUMBER_FIELDS[] = {
    {100, &Saved_Game::shu},         {101, &Saved_Game::ying},
    {102, &Saved_Game::tot},         {103, &Saved_Game::Set_36},
    {104, &Saved_Game::Set_JiBie},   {105, &Saved_Game::BigP1_Row},
    {106, &Saved_Game::BigP1_Line},  {107, &Saved_Game::step},
    {108, &Saved_Game::InTheWork},   {109, &Saved_Game::ZG_Rdm},
    {110, &Saved_Game::HuiQi_N},     {111, &Saved_Game::MAX},
    {112, &Saved_Game::isfirst},     {113, &Saved_Game::Set_B_Corlor},
    {114, &Saved_Game::Kind_Va},     {115, &Saved_Game::Width_Va},
    {123, &Saved_Game::ShiTong_Row}, {124, &Saved_Game::ShiTong_Line},
};
constexpr Flag_Field FLAG_FIELDS[] = {
    {116, &Saved_Game::Shown_SiaoSi}, {117, &Saved_Game::Shown_Photo},
    {118, &Saved_Game::Set_HuiQi},    {119, &Saved_Game::TiShi_3},
    {120, &Saved_Game::TiShi_6},
};

// Moves 1 to 63 follow the fields in the first block of 255 bytes; each further block holds
// 126 moves from its start.
constexpr std::size_t Move_Offset(int32_t k) {
  // Two bytes a move, column first: move 1 lies at 126 and move 63 at 250, which leaves bytes 252
  // to 254 as filler.
  if (k <= 63) return 126 + 2 * static_cast<std::size_t>(k - 1);
  // Counts from move 64. For move 190 it is 126, so the block is 126 / 126 + 1 = 2 and the place
  // in it 0, giving 510. A block's 126 moves take 252 bytes and its last three stay filler.
  const auto later = static_cast<std::size_t>(k - 64);
  return 255 * (later / 126 + 1) + 2 * (later % 126);
}
static_assert(Move_Offset(63) == 250 && Move_Offset(64) == 255 && Move_Offset(189) == 505);
// Move 441 takes bytes 1015 and 1016, just below the key at 1017; a later move would overwrite the
// key.
static_assert(Move_Offset(190) == 510 && Move_Offset(316) == 765 && Move_Offset(441) == 1015);

// A number keeps its low 8 bits.
constexpr uint8_t Low_Byte(int32_t value) {
  // The conversion wraps modulo 256, so -100 is stored as 156.
  return static_cast<uint8_t>(value);
}

// No crossing, or one on the board.
bool None_Or_On_Board(int32_t Row, int32_t Line, int32_t size) {
  return (Row == 0 && Line == 0) || On_Board(Row, Line, size);
}

}  // namespace

Saved_Game Game_Of_Globals() {
  Saved_Game game;
  game.shu = shu;
  game.ying = ying;
  game.tot = tot;
  game.Set_36 = Set_36;
  game.Set_JiBie = Set_JiBie;
  game.BigP1_Row = BigP1_Row;
  game.BigP1_Line = BigP1_Line;
  game.step = step;
  game.InTheWork = InTheWork;
  game.ZG_Rdm = ZG_Rdm;
  game.HuiQi_N = HuiQi_N;
  game.MAX = MAX;
  game.isfirst = isfirst;
  game.Set_B_Corlor = Set_B_Corlor;
  game.Kind_Va = Kind_Va;
  game.Width_Va = Width_Va;
  game.Shown_SiaoSi = Shown_SiaoSi;
  game.Shown_Photo = Shown_Photo;
  game.Set_HuiQi = Set_HuiQi;
  game.TiShi_3 = TiShi_3;
  game.TiShi_6 = TiShi_6;
  game.ShiTong_Row = ShiTong_Row;
  game.ShiTong_Line = ShiTong_Line;
  for (int32_t k = 1; k <= MAX_MOVES; ++k)
    game.moves[k - 1] = {Code_Row(QiZi_Step[k]), Code_Line(QiZi_Step[k])};
  return game;
}

// Both checks start from the key, so a changed key byte shows as well as a changed data byte. With
// key 5 and nothing but zero bytes both stay 5, and the masks turn them into 0xA0 and 0x39.
std::pair<uint8_t, uint8_t> Check_Bytes_Of(std::span<const uint8_t, KEY_OFFSET> bytes,
                                           uint8_t key) {
  uint8_t xor_check = key;
  uint8_t sum_check = key;
  for (const uint8_t byte : bytes) {
    xor_check ^= byte;
    sum_check = static_cast<uint8_t>(sum_check + byte);
  }
  return {static_cast<uint8_t>(xor_check ^ XOR_CHECK_MASK),
          static_cast<uint8_t>(sum_check ^ SUM_CHECK_MASK)};
}

Game_File_Bytes Game_File_Of(const Saved_Game &game, uint8_t key) {
  Game_File_Bytes bytes;
  bytes.fill(0xFF);
  std::copy(WARNING_TEXT.begin(), WARNING_TEXT.end(), bytes.begin());
  for (const Number_Field &f : NUMBER_FIELDS) bytes[f.offset] = Low_Byte(game.*f.field);
  for (const Flag_Field &f : FLAG_FIELDS) bytes[f.offset] = game.*f.field ? 1 : 0;
  // Unused entries are written too, as 0, 0 over the filler; left at 0xFF they would read back as
  // 255, 255 instead of no move.
  for (int32_t k = 1; k <= MAX_MOVES; ++k) {
    const Move_Pair &move = game.moves[k - 1];
    bytes[Move_Offset(k)] = Low_Byte(move.Row);
    bytes[Move_Offset(k) + 1] = Low_Byte(move.Line);
  }
  // The checks below are taken over the scrambled bytes, so this must come first; Game_Of_File
  // likewise checks before it unscrambles.
  for (std::size_t i = SCRAMBLED_FROM; i < KEY_OFFSET; ++i) bytes[i] ^= key;
  bytes[KEY_OFFSET] = key;
  const auto [xor_check, sum_check] =
      Check_Bytes_Of(std::span<const uint8_t, KEY_OFFSET>(bytes.data(), KEY_OFFSET), key);
  bytes[XOR_CHECK_OFFSET] = xor_check;
  bytes[SUM_CHECK_OFFSET] = sum_check;
  return bytes;
}

std::optional<Saved_Game> Game_Of_File(std::span<const uint8_t> file) {
  // Must precede the reads below, which index up to byte 1019.
  if (file.size() < GAME_FILE_SIZE) return std::nullopt;
  const uint8_t key = file[KEY_OFFSET];
  const auto [xor_check, sum_check] = Check_Bytes_Of(file.first<KEY_OFFSET>(), key);
  if (xor_check != file[XOR_CHECK_OFFSET] || sum_check != file[SUM_CHECK_OFFSET])
    return std::nullopt;

  Game_File_Bytes bytes;
  std::copy_n(file.begin(), GAME_FILE_SIZE, bytes.begin());
  // XOR with the same key undoes the scrambling, done on a copy because the caller's bytes are
  // read-only.
  for (std::size_t i = SCRAMBLED_FROM; i < KEY_OFFSET; ++i) bytes[i] ^= key;
  Saved_Game game;
  for (const Number_Field &f : NUMBER_FIELDS) game.*f.field = bytes[f.offset];
  for (const Flag_Field &f : FLAG_FIELDS) game.*f.field = bytes[f.offset] == 1;
  for (int32_t k = 1; k <= MAX_MOVES; ++k)
    game.moves[k - 1] = {bytes[Move_Offset(k)], bytes[Move_Offset(k) + 1]};
  // A game saved in network play (-100, stored as 156) comes back as two people at one board.
  if (game.Set_JiBie > 100) game.Set_JiBie = 0;
  return game;
}

bool Could_Be_Saved(const Saved_Game &game) {
  constexpr int32_t SIZES[] = {7, 9, 11, 13, 15, 17, 19, 21};
  // The size is settled first because the crossing checks below measure against game.MAX.
  if (std::find(std::begin(SIZES), std::end(SIZES), game.MAX) == std::end(SIZES)) return false;
  if (game.isfirst != 0 && game.isfirst != 1) return false;
  if (!None_Or_On_Board(game.BigP1_Row, game.BigP1_Line, game.MAX) ||
      !None_Or_On_Board(game.ShiTong_Row, game.ShiTong_Line, game.MAX))
    return false;
  std::array<std::array<bool, MAX_LINES + 1>, MAX_LINES + 1> taken{};
  for (const Move_Pair &move : game.moves) {
    // An empty entry is passed over wherever it stands, so two of them do not count as a repeated
    // crossing.
    if (move == Move_Pair{}) continue;
    // On_Board has to be tested before taken is indexed, since a stored byte can be as high as
    // 255.
    if (!On_Board(move.Row, move.Line, game.MAX) || taken[move.Row][move.Line]) return false;
    taken[move.Row][move.Line] = true;
  }
  return true;
}

// Leaves QiZi_Step alone: the loader first rebuilds the board with these fields and only then
// calls Set_Move_List.
void Set_Game_Fields(const Saved_Game &game) {
  shu = game.shu;
  ying = game.ying;
  tot = game.tot;
  Set_36 = game.Set_36;
  Set_JiBie = game.Set_JiBie;
  BigP1_Row = game.BigP1_Row;
  BigP1_Line = game.BigP1_Line;
  step = game.step;
  InTheWork = game.InTheWork;
  ZG_Rdm = game.ZG_Rdm;
  HuiQi_N = game.HuiQi_N;
  MAX = game.MAX;
  isfirst = game.isfirst;
  Set_B_Corlor = game.Set_B_Corlor;
  Kind_Va = game.Kind_Va;
  Width_Va = game.Width_Va;
  Shown_SiaoSi = game.Shown_SiaoSi;
  Shown_Photo = game.Shown_Photo;
  Set_HuiQi = game.Set_HuiQi;
  TiShi_3 = game.TiShi_3;
  TiShi_6 = game.TiShi_6;
  ShiTong_Row = game.ShiTong_Row;
  ShiTong_Line = game.ShiTong_Line;
}

// Every entry is overwritten, so nothing of the previous game's list remains. Column 8, row 12
// becomes 812, and 0, 0 becomes 0, which the loader skips when it places the stones.
void Set_Move_List(const Saved_Game &game) {
  for (int32_t k = 1; k <= MAX_MOVES; ++k)
    QiZi_Step[k] = Move_Code(game.moves[k - 1].Row, game.moves[k - 1].Line);
}
