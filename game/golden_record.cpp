// The golden record: the fixed games and positions and the hash of everything the engine
// made of them.
#include "game/golden_record.h"

#include <array>

#include "game/computer_turn.h"
#include "game/find.h"
#include "game/globals.h"
#include "game/move_code.h"
#include "game/new_board.h"
#include "game/own_state.h"
#include "game/place_stone.h"
#include "game/random.h"
#include "game/self_play.h"

namespace {

// FNV-1a over the eight bytes of each value, in the order they are fed.
class Signature_Hash {
 public:
  void Add(int64_t value) {
    auto v = static_cast<uint64_t>(value);
    for (int byte = 0; byte < 8; ++byte) {
      hash_ = (hash_ ^ (v & 0xFF)) * 0x100000001B3ull;
      v >>= 8;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

// What one evaluation left behind: the board, both score tables, the totals and the slots.
void Add_Tables(Signature_Hash &hash) {
  for (int32_t Row = 1; Row <= MAX; ++Row) {
    for (int32_t Line = 1; Line <= MAX; ++Line) {
      hash.Add(QiZi[Row][Line]);
      hash.Add(QiZiFen_J[Row][Line]);
      hash.Add(QiZiFen_F[Row][Line]);
      hash.Add(QiZi_ZongFen[Row][Line]);
    }
  }
  for (const int32_t v : {BigP1_Row, BigP1_Line, BigP2_Row, BigP2_Line, BigP3_Row, BigP3_Line,
                          BigP4_Row, BigP4_Line, BigP5_Row, BigP5_Line})
    hash.Add(v);
}

void Add_Move(Signature_Hash &hash, int32_t code) {
  hash.Add(code);
  hash.Add(Deeps);
  hash.Add(Active_Deeps);
  hash.Add(Set_JiBie);
  hash.Add(ShiTong_Row * 100 + ShiTong_Line);
}

void Fresh_State(int32_t lines, int32_t level, int32_t points, int32_t rules) {
  Set_Start_Values();
  MAX = lines;
  Build_Centre_Scores(true);
  Set_JiBie = level;
  tot = points;
  Set_36 = rules;
  Program_Random = Random_Generator{};
  Start_Self_Play();
}

void Play_Game(Signature_Hash &hash, const Golden_Game &g) {
  Fresh_State(g.lines, g.level, g.points, g.rules);
  ZG_Rdm = g.clock;
  Program_Random = Random_Generator{g.generator};
  for (int32_t k = 0; k < g.draws; ++k) Program_Random.Below(1000);
  End_Kind end = END_NONE;
  Self_Play_State state = Self_Play_State::Going_On;
  while (state == Self_Play_State::Going_On) {
    const int32_t before = step;
    state = Self_Play_Move(end);
    Add_Move(hash, step > before ? QiZi_Step[step] : 0);
  }
  hash.Add(static_cast<int32_t>(state));
  hash.Add(end);
  hash.Add(step);
  hash.Add(Program_Random.State());
  Add_Tables(hash);
}

// The record's own layout generator, apart from the program's: a 64-bit linear congruence.
class Layout_Random {
 public:
  explicit Layout_Random(int32_t seed) : state_(static_cast<uint64_t>(seed) * 2654435761u + 1) {}
  int32_t Below(int32_t n) {
    state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<int32_t>((state_ >> 33) % static_cast<uint64_t>(n));
  }

 private:
  uint64_t state_;
};

// Stones in turn, black first, on random empty crossings, none of them making a five; mostly
// near the centre, so that the shapes meet.
void Lay_Out(const Golden_Position &p) {
  Layout_Random random(p.seed);
  const int32_t centre = (MAX + 1) / 2;
  const int32_t spread = MAX < 11 ? MAX : MAX * 2 / 3;
  for (int32_t placed = 0, tries = 0; placed < p.stones && tries < 20 * p.stones; ++tries) {
    const int32_t Row = centre - spread / 2 + random.Below(spread);
    const int32_t Line = centre - spread / 2 + random.Below(spread);
    if (Row < 1 || Row > MAX || Line < 1 || Line > MAX || QiZi[Row][Line] != EMPTY) continue;
    const int32_t colour = placed % 2 == 0 ? BLACK : WHITE;
    QiZi[Row][Line] = colour;
    if (Find_Five(Row, Line, colour)) {
      QiZi[Row][Line] = EMPTY;
      continue;
    }
    Place_Stone(Move_Code(Row, Line), colour);
    Mouse_X = Row;
    Mouse_Y = Line;
    ++placed;
  }
  // The side to move is the computer, 1 - isfirst.
  isfirst = step % 2 == 0 ? WHITE : BLACK;
}

void Play_Position(Signature_Hash &hash, const Golden_Position &p) {
  Fresh_State(p.lines, p.level, p.points, p.rules);
  ZG_Rdm = p.seed % 1000;
  Lay_Out(p);
  hash.Add(step);
  Add_Move(hash, Choose_Computer_Move());
  hash.Add(Program_Random.State());
  Add_Tables(hash);
}

// Every board size with both rules off and on at four strengths, then the strongest settings
// on 15 and 21 lines, rules off and on, from generator states 0 to 7: the longest lines of
// play with the most lookahead, where a kept table that goes stale shows.
constexpr std::array<Golden_Game, 96> Games = [] {
  std::array<Golden_Game, 96> games{};
  constexpr int32_t levels[] = {20, 60, 80, 100};
  constexpr int32_t points[] = {40, 0, 100, 140};
  std::size_t n = 0;
  for (int32_t size = 0; size < 8; ++size)
    for (int32_t rules_on = 0; rules_on < 2; ++rules_on)
      for (int32_t k = 0; k < 4; ++k) {
        // One game of each pair of settings has one rule alone.
        const int32_t rules = rules_on == 0 ? (k == 1 ? 10 : 0) : (k == 1 ? 1 : 11);
        games[n++] = {7 + 2 * size,
                      levels[k],
                      points[k],
                      rules,
                      150 + 7 * size + 3 * k + rules_on,
                      (size + k + rules_on) % 4 * 5};
      }
  for (const int32_t lines : {15, 21})
    for (const int32_t rules : {0, 11})
      for (uint32_t generator = 0; generator < 8; ++generator)
        games[n++] = {lines, 100, 135, rules, 188, 0, generator};
  return games;
}();

// The short subset: small boards and moderate strengths, so that the sanitized build plays
// them in seconds, and one strongest 21-line game.
constexpr std::array<Golden_Game, 7> Short_Games{{{7, 100, 140, 11, 151, 5},
                                                  {9, 60, 60, 0, 160, 0},
                                                  {11, 20, 0, 10, 171, 10},
                                                  {15, 80, 70, 1, 188, 15},
                                                  {19, 40, 60, 11, 190, 3},
                                                  {21, 60, 30, 0, 200, 7},
                                                  {21, 100, 135, 0, 188, 0}}};

constexpr std::array<Golden_Position, 12> Short_Positions{{{7, 100, 140, 11, 12, 1},
                                                           {9, 100, 140, 0, 20, 2},
                                                           {9, 80, 95, 1, 30, 3},
                                                           {11, 60, 70, 10, 16, 4},
                                                           {13, 40, 40, 11, 24, 5},
                                                           {15, 20, 0, 0, 9, 6},
                                                           {15, 60, 60, 11, 40, 7},
                                                           {17, 80, 60, 1, 33, 8},
                                                           {19, 60, 75, 10, 26, 9},
                                                           {21, 40, 70, 11, 48, 10},
                                                           {21, 100, 60, 0, 3, 11},
                                                           {13, 60, 20, 11, 60, 12}}};

constexpr std::array<Golden_Position, 240> Positions = [] {
  std::array<Golden_Position, 240> positions{};
  constexpr int32_t levels[] = {20, 40, 60, 80, 100};
  constexpr int32_t points[] = {0, 40, 70, 95, 140};
  constexpr int32_t rules[] = {0, 1, 10, 11};
  for (int32_t i = 0; i < 240; ++i) {
    const int32_t lines = 7 + 2 * (i % 8);
    const int32_t most = lines * lines / 2;
    const int32_t stones = 2 + (i * 7) % 50;
    positions[static_cast<std::size_t>(i)] = {lines,
                                              levels[i % 5],
                                              points[(i / 5) % 5],
                                              rules[(i / 8) % 4],
                                              stones < most ? stones : most,
                                              1000 + i};
  }
  return positions;
}();

}  // namespace

std::span<const Golden_Game> Golden_Games() {
  return Games;
}

std::span<const Golden_Position> Golden_Positions() {
  return Positions;
}

std::span<const Golden_Game> Golden_Short_Games() {
  return Short_Games;
}

std::span<const Golden_Position> Golden_Short_Positions() {
  return Short_Positions;
}

uint64_t Golden_Signature(std::span<const Golden_Game> games,
                          std::span<const Golden_Position> positions) {
  Signature_Hash hash;
  for (const Golden_Game &g : games) Play_Game(hash, g);
  for (const Golden_Position &p : positions) Play_Position(hash, p);
  return hash.Value();
}
