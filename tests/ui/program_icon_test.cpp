// The icon files the build renders for the installation are the icon the program draws, pixel
// for pixel, at every size; the window's icon comes from the same drawing.
#include "ui/program_icon.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>

namespace {

TEST(Program_Icon_Files, AreTheDrawnIcon) {
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral(WEILAN_ICON_FOLDER "/%1x%1/apps/weilan.png").arg(size);
    const QImage rendered(file);
    ASSERT_FALSE(rendered.isNull()) << file.toStdString();
    EXPECT_EQ(rendered.convertToFormat(QImage::Format_ARGB32), Program_Icon_Image(size)) << size;
  }
}

TEST(Program_Icon_Window, HasTheDrawnSizes) {
  const QIcon icon = Program_Icon();
  for (int size : {16, 32, 48, 64}) {
    EXPECT_EQ(icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32),
              Program_Icon_Image(size))
        << size;
  }
}

// The picture is a board corner with a black and a white stone on it.
TEST(Program_Icon_Image, ShowsBothStones) {
  const QImage picture = Program_Icon_Image(64);
  EXPECT_EQ(picture.size(), QSize(64, 64));
  EXPECT_EQ(picture.pixelColor(16, 16), QColor(Qt::black));
  EXPECT_EQ(picture.pixelColor(32, 32), QColor(Qt::white));
  EXPECT_EQ(picture.pixelColor(40, 56), QColor(222, 184, 120));
}

}  // namespace
