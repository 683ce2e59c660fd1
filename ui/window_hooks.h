// The hooks, controls and links the windows install for the layers below them.
#pragma once

// Installs them all; the main window does so first thing when it is made.
void Install_Window_Hooks();
