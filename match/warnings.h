// The warning refresh: recompute the base scores, mark the forbidden crossings of the
// competition rules in force and draw their rings, after every change of the board in a game.
#pragma once

// Runs the whole refresh with the current isfirst: the base scores under the rules, the
// double-three and overline marks as far as their warning switches allow, then the rings
// (yellow on every mark, blue over the marks of the side other than isfirst).
// With swap_side_between the marks and rings are made for the other side: isfirst is turned
// over after the base scores and back after the rings, as a two-person move needs so that the
// yellow rings belong to the side about to move.
void Warning_Refresh(bool swap_side_between = false);
