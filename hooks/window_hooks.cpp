// The hooks the main window installs at start-up.
#include "hooks/window_hooks.h"

Window_Hooks Hooks;
