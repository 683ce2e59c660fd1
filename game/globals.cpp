// The shared game state and its return to the start values.
#include "game/globals.h"

#include "game/engine_state.h"
#include "game/random.h"

constinit thread_local Game_State Program_State;

void Set_Start_Values() {
  Program_State = Game_State{};
  Program_Random = Random_Generator{};
  Reset_Engine_State();
}
