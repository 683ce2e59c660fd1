// The rules and options window as network play reaches it: the title line that shows the
// connection, the boxes and the size list that the peer's messages set, opening and closing.
#pragma once

#include <QString>
#include <cstdint>

void Show_Title_Line(const QString &caption);
// The network first-move box of the rules window and the main window's first-move box; each
// that changes runs its handler, which answers the peer.
void Tick_First_Move_Boxes(bool ticked);
// The size list's text for a size of the list ("9 *9", "15*15"); another size leaves the text.
void Show_Size_Text(int32_t size);
void Tick_Double_Three_Box(bool ticked);
void Tick_Overline_Box(bool ticked);
void Tick_Undo_Box(bool ticked);
// Opens the rules window modally (n2Click) and returns when it has closed and been applied.
void Open_Rules_Window();
// Closes the rules window if it is shown.
void Close_Rules_Window();
