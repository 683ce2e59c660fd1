// The 1020 bytes of a saved game: the layout, the key and the checks, every field written and
// read back, and the games a save could never have written.
#include "files/game_file.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A game with every field set apart from its neighbours and a few moves, some of them in the
// later blocks.
Saved_Game Sample_Game() {
  Saved_Game game;
  game.shu = 3;
  game.ying = 4;
  game.tot = 77;
  game.Set_36 = 11;
  game.Set_JiBie = 80;
  game.BigP1_Row = 9;
  game.BigP1_Line = 10;
  game.step = 6;
  game.InTheWork = 1;
  game.ZG_Rdm = 123;
  game.HuiQi_N = 0;
  game.MAX = 19;
  game.isfirst = 1;
  game.Set_B_Corlor = 5;
  game.Kind_Va = 2;
  game.Width_Va = 1;
  game.Shown_SiaoSi = true;
  game.Shown_Photo = false;
  game.Set_HuiQi = true;
  game.TiShi_3 = false;
  game.TiShi_6 = true;
  game.ShiTong_Row = 2;
  game.ShiTong_Line = 17;
  // The third and fourth moves mirror each other, so swapping the two numbers of a pair would
  // show. The slots after the sixth stay empty.
  const Move_Pair moves[] = {{10, 10}, {11, 11}, {1, 19}, {19, 1}, {9, 10}, {12, 3}};
  for (std::size_t k = 0; k < std::size(moves); ++k) game.moves[k] = moves[k];
  return game;
}

// Works on its own copy and returns it. It is needed after any edit by hand, since otherwise the
// checks would refuse the file before the edited byte matters.
Game_File_Bytes With_Checks(Game_File_Bytes bytes) {
  const auto [xor_check, sum_check] = Check_Bytes_Of(
      std::span<const uint8_t, KEY_OFFSET>(bytes.data(), KEY_OFFSET), bytes[KEY_OFFSET]);
  bytes[XOR_CHECK_OFFSET] = xor_check;
  bytes[SUM_CHECK_OFFSET] = sum_check;
  return bytes;
}

TEST(Game_File, LayoutWarningFillerKeyAndChecks) {
  const Game_File_Bytes bytes = Game_File_Of(Sample_Game(), 0x5D);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 65),
            "Please do NOT alter anydata in this file,or you might destroy it!");
  for (std::size_t i = 65; i < 100; ++i) EXPECT_EQ(bytes[i], 0xFF) << i;
  // Fields and moves are stored XOR the key, the filler between them too.
  EXPECT_EQ(bytes[100], 3 ^ 0x5D);
  EXPECT_EQ(bytes[111], 19 ^ 0x5D);
  EXPECT_EQ(bytes[116], 1 ^ 0x5D);
  EXPECT_EQ(bytes[117], 0 ^ 0x5D);
  EXPECT_EQ(bytes[123], 2 ^ 0x5D);
  // Three filler bytes part each block of moves from the next: the blocks start at 126, 255, 510
  // and 765 and hold 63, 126, 126 and 126 moves, together 441.
  for (const std::size_t filler : {121, 122, 125, 252, 253, 254, 507, 508, 509, 762, 763, 764})
    EXPECT_EQ(bytes[filler], 0xFF ^ 0x5D) << filler;
  EXPECT_EQ(bytes[126], 10 ^ 0x5D);
  // Each move takes two bytes, the first number of its pair first. The third starts at 126 + 2 * 2
  // = 130, and {1, 19} puts 1 there and 19 at 131.
  EXPECT_EQ(bytes[130], 1 ^ 0x5D) << "move 3, column";
  EXPECT_EQ(bytes[131], 19 ^ 0x5D) << "move 3, row";
  // An empty slot is stored as 0, which XOR the key gives the key itself.
  EXPECT_EQ(bytes[1015], 0x5D) << "move 441 is no move";
  EXPECT_EQ(bytes[KEY_OFFSET], 0x5D);

  // The checks are worked out here by hand rather than with the file code's own function. Both
  // start from the key and run over the stored bytes before it, already XORed; the sum wraps at
  // 256, and the masks come last.
  uint8_t xor_check = 0x5D, sum_check = 0x5D;
  for (std::size_t i = 0; i < KEY_OFFSET; ++i) {
    xor_check ^= bytes[i];
    sum_check = static_cast<uint8_t>(sum_check + bytes[i]);
  }
  EXPECT_EQ(bytes[XOR_CHECK_OFFSET], xor_check ^ XOR_CHECK_MASK);
  EXPECT_EQ(bytes[SUM_CHECK_OFFSET], sum_check ^ SUM_CHECK_MASK);
}

TEST(Game_File, MovesFillTheFourBlocksInOrder) {
  Saved_Game game = Sample_Game();
  game.MAX = 21;
  // Moves 63, 64, 189, 190, 315, 316 and 441 sit at the edges of the blocks.
  const std::pair<int, std::size_t> edges[] = {{63, 250},  {64, 255},  {189, 505}, {190, 510},
                                               {315, 760}, {316, 765}, {441, 1015}};
  // The first number is 1 for moves 63, 189, 315 and 441, which end a block, and 2 for 64, 190 and
  // 316, which start one, so a move written across a block edge would show.
  for (const auto &[k, offset] : edges) game.moves[k - 1] = {static_cast<int32_t>(k % 21 + 1), 7};
  // With key 0 the stored bytes equal the plain values, so they can be compared directly.
  const Game_File_Bytes bytes = Game_File_Of(game, 0);
  for (const auto &[k, offset] : edges) {
    EXPECT_EQ(bytes[offset], k % 21 + 1) << "move " << k;
    EXPECT_EQ(bytes[offset + 1], 7) << "move " << k;
  }
  // Several of these moves share a crossing, yet the file reads back: reading does not refuse
  // repeats, Could_Be_Saved does.
  EXPECT_EQ(Game_Of_File(bytes), game);
}

TEST(Game_File, TwoKeysDifferFromOffset100OnAndReadAlike) {
  const Game_File_Bytes a = Game_File_Of(Sample_Game(), 17);
  const Game_File_Bytes b = Game_File_Of(Sample_Game(), 188);
  EXPECT_TRUE(std::equal(a.begin(), a.begin() + 100, b.begin()));
  // The same plain byte under two different keys cannot come out equal, and the last offset
  // compared is the key itself. The check bytes are left out, as they could happen to agree.
  for (std::size_t i = 100; i <= KEY_OFFSET; ++i) EXPECT_NE(a[i], b[i]) << i;
  EXPECT_EQ(Game_Of_File(a), Sample_Game());
  EXPECT_EQ(Game_Of_File(b), Sample_Game());
}

TEST(Game_File, NumbersKeepTheirLowByteAndFlagsReadTrueOnlyForOne) {
  Saved_Game game = Sample_Game();
  game.tot = 300;
  game.step = 300;
  game.shu = -1;
  game.Set_JiBie = -100;
  // Only the low byte is stored: 300 becomes 300 - 256 = 44, and -1 becomes 255. For -100 it is
  // 156, which is above 100 and so is read as 0.
  const std::optional<Saved_Game> read = Game_Of_File(Game_File_Of(game, 9));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->tot, 44);
  EXPECT_EQ(read->step, 44);
  EXPECT_EQ(read->shu, 255);
  EXPECT_EQ(read->Set_JiBie, 0) << "network play (156) loads as two people";

  // Levels up to 100 stay; every byte above 100 is two people.
  for (const int32_t level : {0, 20, 100, 101, 200, 255}) {
    game.Set_JiBie = level;
    EXPECT_EQ(Game_Of_File(Game_File_Of(game, 9))->Set_JiBie, level > 100 ? 0 : level) << level;
  }

  // A flag byte of 2 or 255, written by hand with the checks recomputed, is false.
  for (const uint8_t flag : {0, 1, 2, 255}) {
    Game_File_Bytes bytes = Game_File_Of(Sample_Game(), 9);
    // Offset 118 holds Set_HuiQi; the byte is XORed with the key 9 the file was written with.
    bytes[118] = flag ^ 9;
    EXPECT_EQ(Game_Of_File(With_Checks(bytes))->Set_HuiQi, flag == 1) << int(flag);
  }
}

TEST(Game_File, ShortFilesAndEveryChangedByteAreRefusedExtraBytesIgnored) {
  const Game_File_Bytes bytes = Game_File_Of(Sample_Game(), 0xC4);
  std::vector<uint8_t> file(bytes.begin(), bytes.end());
  EXPECT_FALSE(Game_Of_File(std::span(file).first(1019)));
  EXPECT_FALSE(Game_Of_File({}));
  file.push_back(0x42);
  EXPECT_EQ(Game_Of_File(file), Sample_Game());

  // One changed byte always alters the XOR over the file, so the computed check no longer fits the
  // stored one; a changed check byte misses its computed value in the same way. The key counts in
  // both checks, so changing it is noticed too.
  for (std::size_t i = 0; i < GAME_FILE_SIZE; ++i) {
    for (const uint8_t change : {0x01, 0x80, 0xFF, 0x5A}) {
      Game_File_Bytes changed = bytes;
      changed[i] ^= change;
      EXPECT_FALSE(Game_Of_File(changed)) << "offset " << i << " changed by " << int(change);
    }
  }
}

TEST(Game_File, OnlyGamesASaveCouldWriteAreAccepted) {
  EXPECT_TRUE(Could_Be_Saved(Sample_Game()));
  for (const int32_t size : {7, 9, 11, 13, 15, 17, 19, 21}) {
    Saved_Game game = Sample_Game();
    game.MAX = size;
    game.moves = {};
    game.moves[0] = {size, size};
    // The last move lies on the board but is not in the list, and step is still 6 with one move
    // left. Both are accepted, so neither is compared with the list.
    game.BigP1_Row = game.BigP1_Line = 1;
    game.ShiTong_Row = game.ShiTong_Line = 0;
    EXPECT_TRUE(Could_Be_Saved(game)) << size;
  }

  // The changes are lambdas without captures, which convert to plain function pointers.
  struct Case {
    const char *name;
    void (*change)(Saved_Game &);
  };
  const Case cases[] = {
      {"size 0", [](Saved_Game &g) { g.MAX = 0; }},
      {"size 8", [](Saved_Game &g) { g.MAX = 8; }},
      {"size 23", [](Saved_Game &g) { g.MAX = 23; }},
      {"size 255", [](Saved_Game &g) { g.MAX = 255; }},
      {"move beyond the size",
       [](Saved_Game &g) {
         g.moves[2] = {20, 5};
       }},
      {"move on row 0",
       [](Saved_Game &g) {
         // An empty slot is {0, 0}; a single zero is neither that nor a crossing.
         g.moves[2] = {0, 5};
       }},
      {"move on line 0",
       [](Saved_Game &g) {
         g.moves[2] = {5, 0};
       }},
      {"line byte that spills into the column",
       [](Saved_Game &g) {
         g.moves[2] = {1, 105};
       }},
      {"late move off the board",
       [](Saved_Game &g) {
         // The last of the 441 slots, far beyond step and after many empty ones, so the check may
         // stop at neither. The repeated move in slot 300 below needs the same.
         g.moves[440] = {200, 200};
       }},
      {"two moves on one crossing", [](Saved_Game &g) { g.moves[300] = g.moves[1]; }},
      {"colour 2", [](Saved_Game &g) { g.isfirst = 2; }},
      {"last move off the board", [](Saved_Game &g) { g.BigP1_Row = 30; }},
      {"last move half none", [](Saved_Game &g) { g.BigP1_Line = 0; }},
      {"isolated move off the board", [](Saved_Game &g) { g.ShiTong_Line = 20; }},
  };
  // Each case starts from a fresh sample, accepted unchanged above, so a refusal can only come
  // from its one change.
  for (const Case &c : cases) {
    Saved_Game game = Sample_Game();
    c.change(game);
    EXPECT_FALSE(Could_Be_Saved(game)) << c.name;
  }
}

}  // namespace
