// The named colours the windows are designed in: the sixteen standard colours of the toolkit's
// palette, by the names they are known by.
#pragma once

#include <QColor>

inline const QColor MAROON(128, 0, 0);
inline const QColor GREEN(0, 128, 0);
inline const QColor OLIVE(128, 128, 0);
inline const QColor NAVY(0, 0, 128);
inline const QColor GREY(128, 128, 128);
inline const QColor SILVER(192, 192, 192);
inline const QColor RED(255, 0, 0);
inline const QColor YELLOW(255, 255, 0);
inline const QColor BLUE(0, 0, 255);
inline const QColor AQUA(0, 255, 255);
