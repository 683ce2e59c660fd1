// The two font families the windows ask for by name, and the installed families that stand in
// for them so that Chinese captions never show as empty boxes.
#pragma once

#include <QFont>
#include <QString>

inline const QString KAI_FAMILY = QStringLiteral("楷体_GB2312");
inline const QString HEI_FAMILY = QStringLiteral("黑体");

// Maps the two names to the installed Kai and Hei families; safe to call more than once.
void Install_Font_Substitutes();

// A font of the given family, its size as a height in pixels.
QFont Pixel_Font(const QString &family, int pixels, bool bold = false);
