// The main window kept in view: maximized at start, given the screen's available area where no
// window manager maximizes it, and never hidden along with a minimised dialog.
#pragma once

// Shows the main window maximized; where nothing carries out the maximizing, gives it the
// screen's available area itself.
void Show_Main_Window();

// Watches every window of the program from now on: a dialog that is minimised comes back at
// once, and so does the main window when a window manager minimised it with the dialog.
void Keep_Windows_In_View();
