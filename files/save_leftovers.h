// The leftover of a save that was killed after its new file was complete but before that file
// took the old one's place: found and cleared at the next save of the same name.
#pragma once

#include <QString>

// Removes, beside the named file, every leftover of an earlier save of that name: a complete
// saved game under the name followed by a dot and six letters or digits, written more than a
// minute ago (a younger one may belong to a save under way in another copy of the program).
void Clear_Save_Leftovers(const QString &name);
