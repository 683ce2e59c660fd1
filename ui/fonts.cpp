// The font substitutes: Debian's Kai and Hei families behind the names the windows use.
#include "ui/fonts.h"

void Install_Font_Substitutes() {
  QFont::removeSubstitutions(KAI_FAMILY);
  QFont::removeSubstitutions(HEI_FAMILY);
  QFont::insertSubstitution(KAI_FAMILY, QStringLiteral("AR PL UKai CN"));
  QFont::insertSubstitution(HEI_FAMILY, QStringLiteral("WenQuanYi Micro Hei"));
}

QFont Pixel_Font(const QString &family, int pixels, bool bold) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
