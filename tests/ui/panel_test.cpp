// The panel control: its click on release, and its picture of colour, bevel and caption.
#include "ui/panel.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "ui/fonts.h"

namespace {

TEST(PanelControl, ClicksOnlyOnLeftReleaseInside) {
  Panel panel;
  panel.resize(60, 40);
  panel.show();
  QSignalSpy clicks(&panel, &Panel::clicked);

  QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(clicks.count(), 1);
  QTest::mouseClick(&panel, Qt::RightButton, {}, QPoint(30, 20));
  EXPECT_EQ(clicks.count(), 1);
  // Pressed inside, released after the mouse left the panel.
  QTest::mousePress(&panel, Qt::LeftButton, {}, QPoint(30, 20));
  QTest::mouseRelease(&panel, Qt::LeftButton, {}, QPoint(90, 20));
  EXPECT_EQ(clicks.count(), 1);
}

int Count_Colour(const QImage &image, const QRect &area, const QColor &colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixelColor(x, y) == colour) ++count;
  return count;
}

TEST(PanelControl, PaintsColourBevelAndCaption) {
  Install_Font_Substitutes();
  Panel panel;
  panel.resize(60, 42);
  panel.Set_Color(QColor(128, 128, 0));
  panel.Set_Font_Color(QColor(128, 0, 0));
  panel.setFont(Pixel_Font(KAI_FAMILY, 27));
  panel.Set_Caption(QStringLiteral("棋"));
  panel.Set_Bevel_Width(2);
  const QImage picture = panel.grab().toImage();

  const QColor light(255, 255, 255), dark(128, 128, 128);
  for (int i : {0, 1}) {
    EXPECT_EQ(picture.pixelColor(30, i), light) << i;
    EXPECT_EQ(picture.pixelColor(i, 20), light) << i;
    EXPECT_EQ(picture.pixelColor(30, 41 - i), dark) << i;
    EXPECT_EQ(picture.pixelColor(59 - i, 20), dark) << i;
  }
  EXPECT_EQ(picture.pixelColor(3, 3), QColor(128, 128, 0));
  // The caption sits in the middle, in its own colour: a glyph of many strokes, not a box.
  const QRect middle(15, 6, 30, 30);
  const int background = Count_Colour(picture, middle, QColor(128, 128, 0));
  EXPECT_GT(middle.width() * middle.height() - background, 100);
  EXPECT_GT(Count_Colour(picture, middle, QColor(128, 0, 0)), 10);
  EXPECT_EQ(Count_Colour(picture, QRect(2, 2, 10, 38), QColor(128, 128, 0)), 10 * 38);

  panel.Set_Caption(QString());
  EXPECT_EQ(Count_Colour(panel.grab().toImage(), middle, QColor(128, 128, 0)), 30 * 30);
}

TEST(Fonts, NamedFamiliesResolveToInstalledChineseFonts) {
  Install_Font_Substitutes();
  struct Font_Case {
    const QString &family;
    const char *installed;
  };
  const Font_Case cases[] = {{KAI_FAMILY, "AR PL UKai CN"}, {HEI_FAMILY, "WenQuanYi Micro Hei"}};
  // Every character the side controls and the menu show must be in the font, or it would
  // show as an empty box.
  const QString shown = QStringLiteral(
      "棋海无涯苦作舟书山有路勤为径小小五子游戏献给天下棋才你先下？先手悔棋?黑先下结束开始弈XV"
      "设置规则定义保存进度取出信息提示游戏结束算法清单郑重声明漫语苇岚小故事帮助积分关于");
  for (const Font_Case &c : cases) {
    const QFont font = Pixel_Font(c.family, 18, true);
    EXPECT_EQ(QFontInfo(font).family(), QString::fromUtf8(c.installed));
    const QFontMetrics metrics(font);
    for (QChar character : shown)
      EXPECT_TRUE(metrics.inFont(character))
          << c.installed << " " << QString(character).toStdString();
  }
}

}  // namespace
