// The rules and options window's network side, both ways: what the window tells the peer, and
// what network play and the peer's control messages change in the window. The window installs
// its controls here at start-up; this layer never includes the window.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

struct Rules_Window_Controls {
  // The title line that shows the connection.
  std::function<void(const QString &caption)> show_title_line;
  // The network first-move box of the rules window and the main window's first-move box.
  std::function<void(bool ticked)> tick_first_move_boxes;
  // The size list's text for a size of the list; another size leaves the text.
  std::function<void(int32_t size)> show_size_text;
  std::function<void(bool ticked)> tick_double_three_box;
  std::function<void(bool ticked)> tick_overline_box;
  std::function<void(bool ticked)> tick_undo_box;
  // The listen and connect roles taken off, so that choosing one again runs its handler.
  std::function<void()> clear_roles;
  // Opens the window modally (n2Click) and returns when it has closed and been applied.
  std::function<void()> open;
  // Closes the window if it is shown.
  std::function<void()> close;
};

// Empty until the window installs them.
extern Rules_Window_Controls Rules_Window;

// The window's controls as network play sets them. Each control that really changes runs its
// handler, which, the connection being up, answers the peer.
void Show_Title_Line(const QString &caption);
void Tick_First_Move_Boxes(bool ticked);
void Show_Size_Text(int32_t size);
void Tick_Double_Three_Box(bool ticked);
void Tick_Overline_Box(bool ticked);
void Tick_Undo_Box(bool ticked);
void Clear_Rules_Window_Roles();
void Open_Rules_Window();
void Close_Rules_Window();

// What the window tells the peer: "88" opened, "99" closed and agreed, a rule box as its base
// (30 the double three, 60 the overline) plus 1 when ticked, the undo box as "70" or "71", and
// the board size.
void Send_Rules_Opened();
void Send_Rules_Agreed();
void Send_Rule_Box(int32_t message_base, bool ticked);
void Send_Undo_Setting(bool allowed);
void Send_Board_Size(int32_t size);

// Leaving network play: the connection this side made is closed.
void Rules_Window_Close_Client();
