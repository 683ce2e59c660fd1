// The events' arithmetic applied to the match counters, with the board size and the level in
// force at the moment of the event.
#include "match/match_events.h"

#include "game/globals.h"
#include "game/match_points.h"
#include "match/rewards.h"
#include "match/sound/sound.h"

namespace {

int32_t F() {
  return Board_Factor(MAX);
}

}  // namespace

void Count_Person_Five() {
  ying += 1;
  // The bonus for black asks only whether the rule value stays below 10, as a loaded game may
  // carry other tens digits.
  tot += Five_Bonus(F(), Set_JiBie, isfirst == BLACK, Double_Three_Rule_On());
  Reward_Check();
}

void Count_Person_Forbidden() {
  shu += 1;
  tot = Points_After_Loss(tot, F());
}

void Count_Computer_Five() {
  shu += 1;
  tot = Points_After_Loss(tot, F());
}

void Count_Computer_Forbidden() {
  ying += 1;
  tot += Win_Bonus(F(), Set_JiBie);
  Reward_Check();
}

void Count_Drawn_Position() {
  tot += Win_Bonus(F(), Set_JiBie);
}

void Count_Move_Bonus() {
  tot += Move_Bonus(step, F());
}

void Settle_Abandoned_Game() {
  if (InTheWork != 1 || step <= 3) return;
  if (step <= MAX * MAX * 2 / 3) {
    shu += 1;
    tot = Points_After_Resignation(tot, F());
  } else {
    tot += Accepted_Draw_Bonus(Set_JiBie);
  }
  if (Set_Sound) MessageBeep(MB_ICONHAND);
}
