// Taking a stone back: the one procedure that the undo panel and the peer's undo go through.
#pragma once

// The stone of the last move leaves the board, its picture and the move list; step goes down
// by one. Only for step above 0.
void Take_Back_Last_Move();

// The undo panel's press: the last move, or the last two against the computer, taken back in
// the play mode in force, the peer told in network play.
void Undo_Panel_Click();
