// The algorithm-list window: four pages of the program's own source text, one shown at a time,
// and the page button, which keeps the page between openings.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/info_texts.h"
#include "ui/info_windows.h"

TForm_SFQD::TForm_SFQD(QWidget *parent)
    : Information_Window(parent, QStringLiteral("   Ver1.10 之 算 法 清 单："), QSize(860, 620),
                         false) {
  Panel1 = new Panel(this);
  Panel1->Set_Caption(
      QStringLiteral("__________ Ver1.10“走棋算法”的核心程序,浏览建议用1024*768、最大化."));
  Panel1->Set_Color(BLUE);
  Panel1->Set_Font_Color(YELLOW);
  Panel1->setFont(Pixel_Font(KAI_FAMILY, 18, true));
  Panel1->setMinimumHeight(34);
  Button_Next = new QPushButton(QStringLiteral("换页 1/4"), this);
  Button_Next->setFont(Pixel_Font(KAI_FAMILY, 18, true));
  Button_Next->setMinimumHeight(34);

  auto *top = new QHBoxLayout;
  // The stretch of 1 gives the caption all the spare width, and the button keeps its natural size.
  top->addWidget(Panel1, 1);
  top->addWidget(Button_Next);
  auto *pages = new QGridLayout;
  QFont code(QStringLiteral("WenQuanYi Micro Hei Mono"));
  code.setPixelSize(15);
  code.setStyleHint(QFont::Monospace);
  for (int i = 0; i < 4; ++i) {
    Pages[i] = new QPlainTextEdit(this);
    Pages[i]->setReadOnly(true);
    // Source lines keep their own breaks and scroll sideways when they are too long.
    Pages[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
    Pages[i]->setFont(code);
    QPalette colours = Pages[i]->palette();
    colours.setColor(QPalette::Base, SILVER);
    Pages[i]->setPalette(colours);
    // The texts are numbered from 1, the array from 0.
    Pages[i]->setPlainText(Algorithm_Page_Text(i + 1));
    // All four lie on one spot; the page shows one of them.
    pages->addWidget(Pages[i], 0, 0);
  }
  auto *whole = new QVBoxLayout(this);
  whole->setContentsMargins(6, 6, 6, 6);
  whole->addLayout(top);
  whole->addLayout(pages, 1);

  connect(Button_Next, &QPushButton::clicked, this, &TForm_SFQD::Button_NextClick);
  // Comes last because it needs all four pages to exist. Until then none is hidden, and they share
  // one grid cell.
  FormCreate();
}

void TForm_SFQD::FormCreate() {
  // Page 0 matches the 1/4 that the constructor put on the button; the caption is not set here.
  page = 0;
  for (int i = 0; i < 4; ++i) Pages[i]->setVisible(i == page);
}

void TForm_SFQD::Button_NextClick() {
  // Wraps after the last page: from 3 the next is 4 % 4 = 0, shown as 1/4.
  page = (page + 1) % 4;
  // All are hidden before the new one is shown, so two pages are never visible in the cell
  // together.
  for (QPlainTextEdit *list : Pages) list->hide();
  Pages[page]->show();
  Button_Next->setText(QStringLiteral("换页 %1/4").arg(page + 1));
}
