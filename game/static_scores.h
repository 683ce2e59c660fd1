// The five static scoring passes of the computer player: centre reset, proximity, fatal
// five, one-move patterns and the small plum blossom, all adding into QiZiFen_J / QiZiFen_F.
#pragma once

#include <cstdint>

// Both tables become the centre score on the playing area; nothing else is touched.
void c_initFen_AND_CerterFen();

// Adds the proximity score of every stone: own stones into QiZiFen_J, opposing into QiZiFen_F.
void c_LaJiFen();

// Adds the fatal score where Which completes a five; under the overline rule a six point
// gets QiZiFen_F = 1 instead.
void c_ZhiMing_Fen(int32_t Which);

// Whether a fatal pass has scored a five since the last centre reset: without one no
// crossing's total reaches a double four.
bool Five_Scored();

// Adds the one-move pattern scores (fours, threes and their combinations) of Which.
void c_Pre_One_Fen(int32_t Which);

// Adds the small plum blossom (a diamond of four stones) score of Which.
void c_Xiao_Meihua(int32_t Which);

// Another set of the five passes, run by the computer player in place of its own while set:
// the tests put the straightforward evaluation here to play whole turns with it, and compare
// what it chooses and scores with the engine. Null in the program.
struct Score_Passes {
  void (*initFen_AND_CerterFen)();
  void (*LaJiFen)();
  void (*ZhiMing_Fen)(int32_t Which);
  void (*Pre_One_Fen)(int32_t Which);
  void (*Xiao_Meihua)(int32_t Which);
};
extern const Score_Passes *Replaced_Passes;
