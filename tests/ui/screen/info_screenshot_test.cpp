// Every information window on an X display, opened by its menu item, its panel or the reward
// check of the real program, photographed from the screen and kept as info_<window>.png in the
// working folder; every character it shows must be drawn by a font, not as a missing-glyph box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>
#include <set>

#include "game/globals.h"
#include "match/rewards.h"
#include "ui/info_windows.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

QImage Draw_Text(const QFont &font, const QString &text) {
  QImage image(96, 96, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(image.rect(), Qt::AlignCenter, text);
  return image;
}

bool Blank(const QImage &image) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != 0xFFFFFFFF) return false;
  return true;
}

// The characters of `text` that no font draws in `font`: they come out as the box of a glyph
// that does not exist, or as nothing at all.
QString Missing_Glyphs(const QFont &font, const QString &text) {
  const QImage box = Draw_Text(font, QString::fromUcs4(U"\U0010FFFD"));
  QString missing;
  std::set<char32_t> seen;
  for (const char32_t c : text.toUcs4()) {
    if (!seen.insert(c).second) continue;
    const QString one = QString::fromUcs4(&c, 1);
    if (one.trimmed().isEmpty() || !one.at(0).isPrint()) continue;
    const QImage drawn = Draw_Text(font, one);
    if (drawn == box || Blank(drawn)) missing += one;
  }
  return missing;
}

// Every text the window's controls show, with the font each is drawn in.
std::vector<std::pair<QFont, QString>> Texts_Of(QWidget *window) {
  std::vector<std::pair<QFont, QString>> texts;
  for (QWidget *control : window->findChildren<QWidget *>()) {
    if (!control->isVisibleTo(window)) continue;
    if (auto *panel = qobject_cast<Panel *>(control))
      texts.emplace_back(panel->font(), panel->Caption());
    if (auto *label = qobject_cast<QLabel *>(control))
      texts.emplace_back(label->font(), label->text());
    if (auto *button = qobject_cast<QAbstractButton *>(control))
      texts.emplace_back(button->font(), button->text());
    if (auto *pane = qobject_cast<QPlainTextEdit *>(control))
      texts.emplace_back(pane->font(), pane->toPlainText());
    if (auto *list = qobject_cast<QListWidget *>(control))
      for (int i = 0; i < list->count(); ++i)
        texts.emplace_back(list->font(), list->item(i)->text());
  }
  return texts;
}

// How many pixels differ from the most common colour of the picture.
int Ink(const QImage &shot) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) ++counts[shot.pixel(x, y)];
  int most = 0;
  for (const auto &[colour, n] : counts) most = std::max(most, n);
  return shot.width() * shot.height() - most;
}

struct Photograph {
  QImage shot;
  QString missing;
  int texts = 0;
};

// Watches for modal windows while `open` runs: each one is photographed once it is on the
// screen, its glyphs are checked, and it is closed.
std::map<QWidget *, Photograph> Open_And_Photograph(const std::function<void()> &open) {
  std::map<QWidget *, Photograph> photographs;
  QTimer watch;
  watch.setInterval(50);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    QWidget *window = QApplication::activeModalWidget();
    if (window == nullptr || photographs.count(window) > 0 || !window->isVisible()) return;
    Photograph &p = photographs[window];
    watch.stop();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);
    p.shot = window->screen()->grabWindow(window->winId()).toImage();
    for (const auto &[font, text] : Texts_Of(window)) {
      p.missing += Missing_Glyphs(font, text);
      ++p.texts;
    }
    window->close();
    watch.start();
  });
  watch.start();
  open();
  return photographs;
}

TEST(InfoScreenshots, EveryWindowOnTheScreenWithEveryCharacterDrawn) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  Start_Program();
  MainForm->Timer1->stop();
  MainForm->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));

  const struct {
    std::function<void()> open;
    std::vector<std::pair<QWidget *, const char *>> windows;
  } cases[] = {
      {[] { MainForm->N3->trigger(); }, {{Form6, "rules"}}},
      {[] { MainForm->N5->trigger(); }, {{Form3, "scoring"}}},
      {[] { MainForm->N8->trigger(); }, {{Form1, "about"}}},
      {[] { MainForm->mimi->trigger(); }, {{Form2, "declaration"}}},
      {[] { MainForm->rule->trigger(); }, {{Form_SFQD, "algorithm"}}},
      {[] { MainForm->N9->trigger(); }, {{Form_Notes, "notes"}}},
      {[] { MainForm->N4->trigger(); }, {{Form_XXS, "story"}}},
      {[] { QTest::mouseClick(MainForm->Panel2, Qt::LeftButton); }, {{Form4, "tips"}}},
      {[] {
         tot = 125;
         Reward_Check();
       },
       {{Form5, "poem"}, {Form_P, "picture"}}},
  };
  for (const auto &c : cases) {
    const auto photographs = Open_And_Photograph(c.open);
    EXPECT_EQ(photographs.size(), c.windows.size()) << c.windows[0].second;
    for (const auto &[window, name] : c.windows) {
      ASSERT_EQ(photographs.count(window), 1u) << name;
      const Photograph &p = photographs.at(window);
      EXPECT_TRUE(p.shot.save(QStringLiteral("info_%1.png").arg(QString::fromUtf8(name)))) << name;
      EXPECT_EQ(p.shot.size(), window->size()) << name;
      EXPECT_TRUE(p.missing.isEmpty()) << name << ": no glyph for " << p.missing.toStdString();
      EXPECT_GT(Ink(p.shot), p.shot.width() * p.shot.height() / 50) << name << " looks empty";
      if (window != Form_P) {
        EXPECT_GT(p.texts, 0) << name;
      }
    }
  }
  End_Program();
}

}  // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
