// The information windows on the real main window: each opened by its menu item or panel, the
// scoring lines, the algorithm pages and their button, the about window's bonus, the mail links
// and the colours under the mouse, and the clock going on while a window is open.
#include "ui/info_windows.h"

#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <set>
#include <vector>

#include "game/globals.h"
#include "hooks/dialogs.h"
#include "tests/support/held_program.h"
#include "ui/author.h"
#include "ui/info_texts.h"
#include "ui/main_window.h"

// Takes the URLs the desktop is asked to open, in place of the desktop's mail program.
class Url_Recorder : public QObject {
  Q_OBJECT

 public:
  // Kept in the order of the calls, so a test can check the number and the order of the requests
  // as well as the addresses.
  std::vector<QUrl> urls;

 public slots:
  // QDesktopServices looks this slot up by its name as a string when the handler is set. Renaming
  // it, or changing its single QUrl parameter, still compiles but breaks the delivery at run time.
  void Open(const QUrl &url) { urls.push_back(url); }
};

namespace {

// Replaces only the show_modal entry of the dialog table. An opened window is noted and the call
// returns 0 at once, so a test can trigger a menu item without being held in a modal event loop.
class Info_Windows : public testing::Test {
 protected:
  void SetUp() override {
    Start_Held_Program();
    saved_dialogs = Dialogs;
    Dialogs.show_modal = [this](QDialog &window) {
      shown.push_back(&window);
      return 0;
    };
  }
  // The recorder in the table holds a pointer to this fixture, so the table must be put back
  // before the fixture is destroyed. This also covers a test that has set the table itself.
  void TearDown() override {
    Dialogs = saved_dialogs;
    End_Program();
  }
  static void Click(QWidget *control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
  }
  // Hands the control an enter event directly, so the real pointer's place does not matter. No
  // leave event goes to the control entered before: any colour that changes back does so because
  // of the control entered now.
  static void Mouse_Comes_Over(QWidget *control) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(control, &enter);
  }
  static QStringList Lines(const QListWidget *list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    return lines;
  }
  // The path is relative to the source tree, whose root is a string literal joined in when
  // compiling. The check on opening matters: an unread file gives an empty string, which every
  // page "contains", so the caller's own check would pass.
  static QString Source(const QString &path) {
    QFile file(QStringLiteral(WEILAN_SOURCE_DIR "/") + path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return QString::fromUtf8(file.readAll());
  }

  std::vector<QDialog *> shown;

 private:
  Dialog_Functions saved_dialogs;
};

TEST_F(Info_Windows, EachOpensModallyFromItsMenuItemWithItsTitle) {
  // Built inside the test because the window and menu pointers are only there once SetUp has
  // started the program.
  const struct {
    QAction *item;
    QDialog *window;
    const char *title;
  } cases[] = {
      {MainForm->N3, Form6, " 游 戏 规 则"},
      {MainForm->N5, Form3, "                    积 分 规 则"},
      {MainForm->N8, Form1, "软件说明"},
      {MainForm->mimi, Form2, "郑重声明"},
      {MainForm->rule, Form_SFQD, "   Ver1.10 之 算 法 清 单："},
      {MainForm->N9, Form_Notes, "  苇 岚 漫 语"},
      {MainForm->N4, Form_XXS, "小小说"},
  };
  for (const auto &c : cases) {
    // Emptied for each item, so that the comparison below means exactly one window, and the right
    // one: a second opening fails as well as none.
    shown.clear();
    c.item->trigger();
    ASSERT_EQ(shown, std::vector<QDialog *>{c.window}) << c.title;
    EXPECT_EQ(c.window->windowTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(c.window->parent(), MainForm);
  }
  // These two have no row in the table above, so only their titles are checked here.
  EXPECT_EQ(Form4->windowTitle(), QStringLiteral("             我 的 小 秘 密："));
  EXPECT_EQ(Form5->windowTitle(), QStringLiteral("        你 真 聪 明，真细心，真了不起！"));
}

TEST_F(Info_Windows, TheScoringRulesLinesExactly) {
  // The whole list is compared at once: the number of lines, their order and their leading blanks
  // all count.
  EXPECT_EQ(Lines(Form3->ListBox1), (QStringList{
                                        QStringLiteral("        苇岚五子的积分规则"),
                                        QStringLiteral(" 1.开局有60分,后手或满10手加一分；"),
                                        QStringLiteral(" 2.赢棋:加(难度/10)分，和棋算赢；"),
                                        QStringLiteral(" 3.输棋:要被减去10%，弃权也算输；"),
                                        QStringLiteral(" 4.悔棋:悔2次算输1次；"),
                                        QStringLiteral(" 5.满100、120分才有奖,猜猜是...??"),
                                        QStringLiteral("  （小于 13*13 的棋局不记积分.）"),
                                    }));
}

TEST_F(Info_Windows, TheAlgorithmPagesTurnRoundAndStayBetweenOpenings) {
  // Asks whether a page would show if its window did. The window itself is never opened here, so
  // plain isVisible would be false for every page.
  auto visible_pages = [] {
    std::vector<int> pages;
    for (int i = 0; i < 4; ++i)
      if (Form_SFQD->Pages[i]->isVisibleTo(Form_SFQD)) pages.push_back(i);
    return pages;
  };
  EXPECT_EQ(Form_SFQD->Button_Next->text(), QStringLiteral("换页 1/4"));
  EXPECT_EQ(visible_pages(), std::vector<int>{0});
  const char *captions[] = {"换页 2/4", "换页 3/4", "换页 4/4", "换页 1/4"};
  // Presses count from 1 and page indexes from 0: after press 1 index 1 shows as "2/4", and after
  // press 4 the index is 4 % 4 = 0, shown as "1/4" again.
  for (int press = 1; press <= 4; ++press) {
    Click(Form_SFQD->Button_Next);
    EXPECT_EQ(Form_SFQD->Button_Next->text(), QString::fromUtf8(captions[press - 1]));
    EXPECT_EQ(visible_pages(), std::vector<int>{press % 4});
  }
  // A fifth press leaves index 1, a page other than the first, so an opening that went back to the
  // start would be noticed.
  Click(Form_SFQD->Button_Next);
  MainForm->rule->trigger();
  MainForm->rule->trigger();
  EXPECT_EQ(Form_SFQD->page, 1);
  EXPECT_EQ(Form_SFQD->Button_Next->text(), QStringLiteral("换页 2/4"));
  EXPECT_EQ(visible_pages(), std::vector<int>{1});
}

TEST_F(Info_Windows, TheAlgorithmPagesHoldTheProgramsOwnSourceAsItStands) {
  // The page numbers here run from 1 to 4, while Pages is indexed from 0, hence the c.page - 1
  // below.
  const struct {
    int page;
    const char *file;
  } cases[] = {
      {1, "game/move_choice.cpp"}, {1, "game/lookahead.cpp"}, {1, "match/computer_turn.cpp"},
      {2, "game/find_five.cpp"},   {2, "game/game_end.cpp"},  {3, "view/board_draw.cpp"},
      {3, "ui/form_set.cpp"},      {4, "ui/main_window.cpp"}, {4, "ui/status_clock.cpp"}};
  for (const auto &c : cases) {
    const QString page = Form_SFQD->Pages[c.page - 1]->toPlainText();
    const QString file = QString::fromUtf8(c.file);
    // The file must stand in the page as one unbroken run of text, so a listing with even one
    // blank changed fails.
    EXPECT_TRUE(page.contains(Source(file))) << c.file << " on page " << c.page;
    EXPECT_TRUE(page.contains(QStringLiteral("//======== ") + file)) << c.file;
  }
  // Each file on one page only.
  std::set<QString> seen;
  // insert reports false for a name already in the set, which catches a file listed on two pages
  // and also one listed twice on the same page.
  for (int page = 1; page <= 4; ++page)
    for (const QString &file : Algorithm_Page_Files(page))
      EXPECT_TRUE(seen.insert(file).second) << file.toStdString();
  // The last page opens with the summary, ahead of its source listings.
  EXPECT_TRUE(Form_SFQD->Pages[3]->toPlainText().startsWith(
      Info_Text(QStringLiteral("algorithm_summary.txt"))));
}

TEST_F(Info_Windows, TheAuthorLineGivesSixteenPointsUpTo120) {
  MainForm->N8->trigger();
  std::vector<int32_t> points;
  // From the starting 60, the clicks give 60 + 16 = 76, then 92, 108 and 124; the last two clicks
  // add nothing.
  for (int i = 0; i < 6; ++i) {
    Click(Form1->Panel2);
    points.push_back(tot);
  }
  EXPECT_EQ(points, (std::vector<int32_t>{76, 92, 108, 124, 124, 124}));
  // The limit decides whether points are given, and does not cap the sum: 110 is below 120, so the
  // full 16 are added and the total goes past it to 126.
  tot = 110;
  Click(Form1->Panel2);
  EXPECT_EQ(tot, 126);
}

TEST_F(Info_Windows, TheMailLabelsOpenTheAuthorsAddress) {
  Url_Recorder desktop;
  QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &desktop, "Open");
  Click(Form1->Label1);
  Click(Form2->Label1);
  // The recorder is local to this test, so the handler has to be withdrawn before it is destroyed.
  QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
  const QUrl mail(QStringLiteral("mailto:") + AUTHOR_MAIL);
  EXPECT_EQ(desktop.urls, (std::vector<QUrl>{mail, mail}));
  EXPECT_EQ(AUTHOR_MAIL, QStringLiteral("weilan@example.org"));
  EXPECT_EQ(Form1->Label1->text(), AUTHOR_MAIL);
  EXPECT_EQ(Form2->Label1->text(), AUTHOR_NAME);
  EXPECT_TRUE(Form1->Panel2->Caption().contains(AUTHOR_NAME));
}

TEST_F(Info_Windows, TheAboutMailLabelUnderTheMouse) {
  const QColor olive(128, 128, 0);
  EXPECT_EQ(Form1->Label1->Colour(), olive);
  // The label is entered anew in each round, so each of the three panels must restore the colour
  // and remove the underline by itself.
  for (Panel *away : {Form1->Panel9, Form1->Panel3, Form1->Panel7}) {
    Mouse_Comes_Over(Form1->Label1);
    EXPECT_EQ(Form1->Label1->Colour(), QColor(0, 0, 255));
    EXPECT_TRUE(Form1->Label1->Underlined());
    Mouse_Comes_Over(away);
    EXPECT_EQ(Form1->Label1->Colour(), olive);
    EXPECT_FALSE(Form1->Label1->Underlined());
  }
  // The other lines leave it as it is.
  Mouse_Comes_Over(Form1->Label1);
  // Panel4 has no part in the restoring: the label stays blue until one of the three panels above
  // is entered.
  Mouse_Comes_Over(Form1->Panel4);
  EXPECT_EQ(Form1->Label1->Colour(), QColor(0, 0, 255));
}

TEST_F(Info_Windows, TheDeclarationNameUnderTheMouse) {
  const QColor aqua(0, 255, 255);
  EXPECT_EQ(Form2->Label1->Colour(), aqua);
  EXPECT_EQ(Form2->Label1->parentWidget(), Form2->Panel2);
  // Panel2 is the label's own parent, so moving from the label onto the panel around it must
  // restore the colour too.
  for (Panel *away : {Form2->Panel1, Form2->Panel2, Form2->Panel3}) {
    Mouse_Comes_Over(Form2->Label1);
    EXPECT_EQ(Form2->Label1->Colour(), QColor(255, 0, 0));
    Mouse_Comes_Over(away);
    EXPECT_EQ(Form2->Label1->Colour(), aqua);
  }
}

TEST_F(Info_Windows, TheTipsWindowFromHaiWithItsLegend) {
  Click(MainForm->Panel2);
  ASSERT_EQ(shown, std::vector<QDialog *>{Form4});
  // The total starts at 60, so this opening gave 20 points.
  EXPECT_EQ(tot, 80);
  QString legend;
  // The captions are joined in the order of the Legend array, so a panel in the wrong place fails
  // as much as a wrong character.
  for (Panel *panel : Form4->Legend) legend += panel->Caption();
  EXPECT_EQ(legend, QStringLiteral("棋海无涯苦作舟书山有路勤为径"));
  const QString tips = Form4->Memo1->toPlainText();
  for (const char *topic : {"简洁", "左移", "右移", "棋盘颜色", "时间", "棋子的样式", "80"})
    EXPECT_TRUE(tips.contains(QString::fromUtf8(topic))) << topic;
}

TEST_F(Info_Windows, TheRewardWindowsCaptionsAndPicture) {
  EXPECT_EQ(Form5->Label1->text(), QStringLiteral("送您一首我最得意的诗：    "));
  EXPECT_EQ(Form5->Label4->text(), QStringLiteral("提示：你已经是一流高手了，冲向120分!?"));
  EXPECT_FALSE(Form5->Memo1->toPlainText().trimmed().isEmpty());
  // Only the sum is fixed: the two labels hold two characters between them.
  EXPECT_EQ(Form5->Label2->text().size() + Form5->Label3->text().size(), 2);

  EXPECT_EQ(Form_P->Image1->geometry(), Form_P->rect());
  const QImage picture = Form_P->Image1->pixmap().toImage();
  ASSERT_EQ(picture.size(), Form_P->size());
  std::set<QRgb> colours;
  // Every fourth pixel in both directions is enough, one in sixteen, to tell a picture from a fill
  // of a few colours.
  for (int y = 0; y < picture.height(); y += 4)
    for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
  EXPECT_GT(colours.size(), 200u) << "a picture, not a plain fill";
}

TEST_F(Info_Windows, TheStoryAndTheNotes) {
  EXPECT_EQ(Form_XXS->Panel1->Caption(), QStringLiteral("嫂 子            "));
  EXPECT_EQ(Form_XXS->Label1->text(), QStringLiteral("<小说>"));
  EXPECT_EQ(Form_XXS->Label1->parentWidget(), Form_XXS->Panel1);
  EXPECT_GT(Form_XXS->ListBox1->count(), 20);
  EXPECT_GT(Form_Notes->ListBox1->count(), 20);
  EXPECT_LT(Form_Notes->Panel1->y(), Form_Notes->ListBox1->y());
  EXPECT_LT(Form_Notes->Panel2->y(), Form_Notes->ListBox1->y());
  EXPECT_GT(Form_Notes->Panel3->y(), Form_Notes->ListBox1->y());
  const QColor green(0, 128, 0);
  EXPECT_EQ(Form_Notes->palette().color(QPalette::Window), green);
  EXPECT_EQ(Form_XXS->palette().color(QPalette::Window), green);
  EXPECT_TRUE(Form6->Memo1->isReadOnly());
  EXPECT_TRUE(Form6->Memo1->toPlainText().contains(QStringLiteral("双四")));
}

TEST_F(Info_Windows, TheClockGoesOnWhileAWindowIsOpen) {
  // The recorder from SetUp would return at once without an event loop, and no timer could fire
  // under the window. TearDown puts the table back.
  Dialogs = Real_Dialogs();
  ZG_Rdm = 0;  // far from the automatic first game
  MainForm->Timer1->start();
  const int32_t before = ZG_Rdm2;
  // Starts equal to before, so if the window is never seen open the difference stays 0 and the
  // last check fails.
  int32_t during = before;
  // The window closes once the clock has ticked three times under it, or after ten seconds.
  QElapsedTimer open_for;
  QTimer watch;
  // Runs inside the window's own modal event loop, the only place where code of this test can act
  // while the trigger below is blocked. Until the window is visible it does nothing.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!Form3->isVisible()) return;
    during = ZG_Rdm2;
    if (std::abs(during - before) >= 3 || open_for.elapsed() > 10000) Form3->close();
  });
  // Both the stopwatch and the watch must be started before the menu item is triggered, because
  // the trigger returns only when the window has closed.
  open_for.start();
  watch.start(20);
  MainForm->N5->trigger();
  MainForm->Timer1->stop();
  // The absolute difference is taken, so the test does not depend on the direction in which
  // ZG_Rdm2 moves.
  EXPECT_GE(std::abs(during - before), 3) << "the clock stood still under the open window";
}

}  // namespace

#include "info_windows_test.moc"
