// The game-end check that follows every placed stone.
#include "game/game_end.h"

#include "game/find.h"
#include "game/globals.h"
#include "game/own_state.h"

End_Kind Game_End_Check(int32_t Row, int32_t Line, int32_t colour) {
  End_Kind kind = END_NONE;
  // The five comes first: a five wins even when the same stone makes a double three.
  if (Find_Five(Row, Line, colour)) {
    kind = END_FIVE;
  } else if (Any_Rule_On()) {
    // Find_2Hou3 leaves Find_Six and FindChong4s as the five test left them, so an overline
    // still decides (it outranks a double three made by the same stone) and the marker
    // still finds its direction.
    const bool double_three = Find_2Hou3(Row, Line, colour);
    if (Find_Six)
      kind = END_OVERLINE;
    else if (double_three)
      kind = END_DOUBLE_THREE;
  }
  if (kind != END_NONE) Find_LastPointer(Row, Line, colour, kind);
  return kind;
}
