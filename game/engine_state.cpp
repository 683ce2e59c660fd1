// The engine's kept state and its reset.
#include "game/engine_state.h"

constinit thread_local Engine_State Kept_State;

void Reset_Engine_State() {
  static const Engine_State start{};
  Kept_State = start;
}
