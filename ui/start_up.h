// The start and the end of the program: its title, the main window and the eleven other
// windows in their order, the event loop.
#pragma once

// Sets the program's title, creates the main window (its FormCreate gives every global its start
// value) and then the other windows, hidden.
void Start_Program();

// Shows the main window maximized and runs the event loop until the main window closes; then
// destroys the windows and returns the loop's result.
int Run_Program();

// Destroys every window Start_Program created.
void End_Program();
