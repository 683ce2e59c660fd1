// The reward check: the two reward windows, each shown once in a run of the program, when the
// person's points pass 99 and 119.
#pragma once

// Above 99 points the first reward window, then above 119 the second, each modally and only
// the first time; both come, the first one first, when both thresholds are passed at once.
void Reward_Check();
