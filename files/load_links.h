// The two steps of loading that reach into network play and the rules and options window.
#pragma once

// Ends network play as the disconnect panel does (closing the connection or stopping to listen),
// before a game replaces the one on the board.
void End_Network_Play_Before_Load();

// Brings the main window's first-move box and the rules and options window's title line and
// controls into line with the game just read, without their handlers running: nothing read
// changes and no new game starts.
void Align_Rules_Window_To_Game();
