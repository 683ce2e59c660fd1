// The program's own icon: a corner of a board with a black and a white stone, drawn in code
// at any size, for the window and for the icons the installation ships.
#pragma once

#include <QIcon>
#include <QImage>

// The icon's picture, `size` pixels square.
QImage Program_Icon_Image(int size);

QIcon Program_Icon();
