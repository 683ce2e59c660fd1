// The one drawing surface of the program.
#include "view/surface.h"

Drawing_Surface Surface;
