// Lookahead scores: short lines of play on the live board from each promising crossing,
// both sides answering with their best crossing, turned into bonuses and penalties.
#pragma once

#include <cstdint>

// The most move pairs a forcing line plays; every weight of the forcing lines stays
// positive up to it.
constexpr int32_t MAX_FORCING_PAIRS = 15;

// Fixed-depth lines of one, two and three move pairs after the candidate; the bonus goes
// into the own value (WhoIsIt 1) or into the opposing value (WhoIsIt 2).
void c_Pre_One_One_Fen(int32_t WhoIsIt);
void c_Pre_Two_Two_Fen(int32_t WhoIsIt);
void c_Pre_Three_Three_Fen(int32_t WhoIsIt);

// Forcing lines: attack against attack (a candidate that lets the opponent win is all but
// erased), attack against a weighing opponent (an own five is rewarded), and a weighing own
// side against attack (a candidate that lets the opponent win is scaled down).
void c_Pre_NJ_NJ_Fen();
void c_Pre_NJ_NJF_Fen();
void c_Pre_NJF_NJ_Fen();

// The number of move pairs of a forcing line for the given divisor (12 or 8), from the
// person's points and the turn's depth, capped at MAX_FORCING_PAIRS.
int32_t Forcing_Pairs(int32_t divisor);
