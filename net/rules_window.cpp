// The rules and options window's network side: the controls it installed, called as network
// play needs them, and the messages its handlers send.
#include "net/rules_window.h"

#include "net/endpoints.h"
#include "net/send.h"

// Carries network play's changes into the rules window through its installed controls, and the
// window's choices out as decimal texts. An empty std::function throws when called, so the
// controls must be installed first.
Rules_Window_Controls Rules_Window;

void Show_Title_Line(const QString &caption) {
  Rules_Window.show_title_line(caption);
}

void Tick_First_Move_Boxes(bool ticked) {
  Rules_Window.tick_first_move_boxes(ticked);
}

void Show_Size_Text(int32_t size) {
  Rules_Window.show_size_text(size);
}

void Tick_Double_Three_Box(bool ticked) {
  Rules_Window.tick_double_three_box(ticked);
}

void Tick_Overline_Box(bool ticked) {
  Rules_Window.tick_overline_box(ticked);
}

void Tick_Undo_Box(bool ticked) {
  Rules_Window.tick_undo_box(ticked);
}

void Clear_Rules_Window_Roles() {
  Rules_Window.clear_roles();
}

// Blocks until the window closes, so Connection_Made calls it last, with its settings already
// made.
void Open_Rules_Window() {
  Rules_Window.open();
}

void Close_Rules_Window() {
  Rules_Window.close();
}

// With no connected peer, Send_To_Peer drops the text and nothing is kept for later.
void Send_Rules_Opened() {
  Send_To_Peer(QStringLiteral("88"));
}

void Send_Rules_Agreed() {
  Send_To_Peer(QStringLiteral("99"));
}

// Base 60 gives "61" when ticked, else "60".
void Send_Rule_Box(int32_t message_base, bool ticked) {
  Send_To_Peer(QString::number(message_base + (ticked ? 1 : 0)));
}

void Send_Undo_Setting(bool allowed) {
  Send_To_Peer(allowed ? QStringLiteral("71") : QStringLiteral("70"));
}

void Send_Board_Size(int32_t size) {
  Send_To_Peer(QString::number(size));
}

// Needs Endpoints to exist; a connection the listener accepted stays open.
void Rules_Window_Close_Client() {
  Endpoints->Close_Client();
}
