// The program-wide random generator, in its start state.
#include "game/random.h"

Random_Generator Program_Random;
