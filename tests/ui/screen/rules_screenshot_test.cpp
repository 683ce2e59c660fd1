// The rules and options window on an X display, opened from the real main window with every
// control shown (both rules ticked, network mode chosen) and photographed from the screen: every
// caption is drawn in real glyphs. The picture is kept as rules_window.png in the working folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <map>
#include <set>

#include "ui/form_set.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

namespace {

using Picture = std::set<std::pair<int, int>>;

// The pixels of a caption: clearly darker than the window's silver, the bevel left out.
Picture Ink(const QImage &shot, QRect place) {
  Picture pixels;
  place &= shot.rect();
  for (int y = place.top() + 3; y <= place.bottom() - 3; ++y)
    for (int x = place.left() + 3; x <= place.right() - 3; ++x)
      if (qGray(shot.pixel(x, y)) < 150) pixels.insert({x - place.left(), y - place.top()});
  return pixels;
}

void Tick(QAbstractButton *control) {
  QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(8, control->height() / 2));
}

TEST(Screenshot, TheRulesWindowWithEveryCaption) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
  Start_Program();
  MainForm->Timer1->stop();
  QImage shot;
  // Each caption with the part of the window that holds its text.
  std::vector<std::pair<QString, QRect>> captions;
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    QTimer::singleShot(0, [&] {
      TFormSet &w = *FormSet;
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
      Tick(w.CheckBox1);
      Tick(w.CheckBox2);
      Tick(w.RadioButton3);
      QTest::qWait(500);
      shot = w.screen()->grabWindow(w.winId()).toImage();
      shot.save(QStringLiteral("rules_window.png"));
      auto place = [&](QWidget *control, int text_left) {
        const QRect whole(control->mapTo(&w, QPoint(0, 0)), control->size());
        return whole.adjusted(text_left, 0, 0, 0);
      };
      for (QAbstractButton *choice : std::initializer_list<QAbstractButton *>{
               w.RadioButton2, w.RadioButton1, w.RadioButton3, w.RadioButton4, w.RadioButton5,
               w.CheckBox1, w.CheckBox8, w.CheckBox4, w.CheckBox2, w.CheckBox9, w.CheckBox6,
               w.CheckBox10, w.CheckBox7, w.CheckBox3})
        captions.push_back({choice->text(), place(choice, 18)});
      for (Panel *panel :
           {w.Panel5, w.Panel4, w.Panel11, w.Panel6, w.Panel7, w.Panel8, w.Panel9, w.Panel10})
        captions.push_back({panel->Caption(), place(panel, 0)});
      captions.push_back({w.Label1->text(), place(w.Label1, 0)});
      captions.push_back({w.Button1->text(), place(w.Button1, 2).adjusted(0, 2, -2, -2)});
      captions.push_back(
          {w.ComboBox1->currentText(), place(w.ComboBox1, 0).adjusted(0, 0, -20, 0)});
      captions.push_back(
          {w.ComboBox2->currentText(), place(w.ComboBox2, 0).adjusted(0, 0, -20, 0)});
      QTest::mouseClick(w.Button1, Qt::LeftButton);
    });
    MainForm->n2Click();
    QTest::mouseClick(MainForm->E_Button, Qt::LeftButton);
  });
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(7); });
  guard.start(20000);
  ASSERT_EQ(Run_Program(), 0);

  ASSERT_FALSE(shot.isNull());
  ASSERT_EQ(captions.size(), 26u);
  // Boxes in place of missing glyphs would look alike: each caption has a picture of its own.
  std::map<QString, Picture> pictures;
  for (const auto &[caption, where] : captions) {
    const Picture ink = Ink(shot, where);
    EXPECT_GT(ink.size(), 25u) << caption.toStdString();
    pictures[caption] = ink;
  }
  std::set<Picture> distinct;
  for (const auto &entry : pictures) distinct.insert(entry.second);
  EXPECT_EQ(distinct.size(), pictures.size());
}

}  // namespace
