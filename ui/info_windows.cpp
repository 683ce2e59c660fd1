// The information windows of plain text: the game rules, the scoring rules, the tips of "海",
// the poem of the first reward, the notes and the short story.
#include "ui/info_windows.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/info_texts.h"

// Each window built here is put together once, in its constructor, from shared helpers that place
// a text pane, a list or a coloured panel at fixed pixel positions. The base constructor runs
// first and sets title, font, frame and size; the derived one then adds its controls as children,
// so Qt deletes them with the window. Long texts are read from the built-in resources during
// construction and stay in the controls. The pointers start null, so the windows must be created
// before anything opens them through these.
TForm1 *Form1 = nullptr;
TForm2 *Form2 = nullptr;
TForm3 *Form3 = nullptr;
TForm4 *Form4 = nullptr;
TForm5 *Form5 = nullptr;
TForm_Notes *Form_Notes = nullptr;
TForm_SFQD *Form_SFQD = nullptr;
TForm_XXS *Form_XXS = nullptr;
TForm_P *Form_P = nullptr;
TForm6 *Form6 = nullptr;

namespace {

const QColor PALE_GREEN(232, 244, 224);

// Changes two roles in a copy of the control's palette and leaves the others alone. The caller
// names the roles because they differ by control: panes and lists paint with Base and Text, labels
// with Window and WindowText.
void Set_Colours(QWidget *control, QPalette::ColorRole background, const QColor &back,
                 QPalette::ColorRole text, const QColor &front) {
  QPalette colours = control->palette();
  colours.setColor(background, back);
  colours.setColor(text, front);
  control->setPalette(colours);
}

// The text goes in as plain text, so markup in it would show literally. A missing resource gives
// an empty pane, not an error.
QPlainTextEdit *Text_Pane(QWidget *parent, QRect place, const QString &text, const QColor &back,
                          const QColor &front) {
  auto *pane = new QPlainTextEdit(parent);
  pane->setReadOnly(true);
  pane->setGeometry(place);
  pane->setFont(Pixel_Font(KAI_FAMILY, 18));
  pane->setPlainText(text);
  Set_Colours(pane, QPalette::Base, back, QPalette::Text, front);
  return pane;
}

// Each string becomes one row, an empty one a blank row. Long lines wrap instead of being cut
// short.
QListWidget *Line_List(QWidget *parent, QRect place, const QStringList &lines, const QColor &back,
                       const QColor &front) {
  auto *list = new QListWidget(parent);
  list->setGeometry(place);
  list->setFont(Pixel_Font(KAI_FAMILY, 18));
  list->setWordWrap(true);
  // The rows are only for reading: a click marks nothing and the list takes no keyboard focus.
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setFocusPolicy(Qt::NoFocus);
  list->addItems(lines);
  Set_Colours(list, QPalette::Base, back, QPalette::Text, front);
  return list;
}

Panel *Line_Panel(QWidget *parent, QRect place, const QString &caption, const QColor &back,
                  const QColor &front, int pixels = 18, bool bold = true) {
  auto *panel = new Panel(parent);
  panel->setGeometry(place);
  panel->Set_Caption(caption);
  panel->Set_Color(back);
  panel->Set_Font_Color(front);
  panel->setFont(Pixel_Font(KAI_FAMILY, pixels, bold));
  return panel;
}

void Window_Colour(QWidget *window, const QColor &colour) {
  QPalette colours = window->palette();
  colours.setColor(QPalette::Window, colour);
  window->setPalette(colours);
  window->setAutoFillBackground(true);
}

}  // namespace

// The window flags are set while the window is still hidden, as setting them on a visible one
// would hide it. CustomizeWindowHint drops the default title-bar buttons, so just those named
// appear.
Information_Window::Information_Window(QWidget *parent, const QString &title, QSize size,
                                       bool fixed)
    : QDialog(parent) {
  setWindowTitle(title);
  setFont(Pixel_Font(KAI_FAMILY, 18));
  if (fixed) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(size);
  } else {
    // A window that can be resized may fill the screen too, but never be minimised.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    resize(size);
  }
}

TForm6::TForm6(QWidget *parent)
    : Information_Window(parent, QStringLiteral(" 游 戏 规 则"), QSize(700, 500)) {
  // The pane leaves a margin of 8 on every side: 8 + 684 + 8 = 700 and 8 + 484 + 8 = 500.
  Memo1 = Text_Pane(this, QRect(8, 8, 684, 484), Info_Text(QStringLiteral("rules.txt")), SILVER,
                    MAROON);
}

TForm3::TForm3(QWidget *parent)
    : Information_Window(parent, QStringLiteral("                    积 分 规 则"),
                         QSize(440, 196)) {
  const QStringList lines = {
      QStringLiteral("        苇岚五子的积分规则"),
      QStringLiteral(" 1.开局有60分,后手或满10手加一分；"),
      QStringLiteral(" 2.赢棋:加(难度/10)分，和棋算赢；"),
      QStringLiteral(" 3.输棋:要被减去10%，弃权也算输；"),
      QStringLiteral(" 4.悔棋:悔2次算输1次；"),
      QStringLiteral(" 5.满100、120分才有奖,猜猜是...??"),
      QStringLiteral("  （小于 13*13 的棋局不记积分.）"),
  };
  ListBox1 = Line_List(this, QRect(8, 8, 424, 180), lines, SILVER, MAROON);
}

TForm4::TForm4(QWidget *parent)
    : Information_Window(parent, QStringLiteral("             我 的 小 秘 密："), QSize(720, 500)) {
  // The legend repeats the two columns of side panels as they stand in the main window.
  const QString columns = QStringLiteral("棋海无涯苦作舟书山有路勤为径");
  // Seven characters fill each column, top to bottom. For i = 8, column 1 and row 1 put "山" at x =
  // 48, y = 52. The second column ends at x = 82, clear of the tips at 92.
  for (int i = 0; i < 14; ++i) {
    const int column = i / 7;
    const int row = i % 7;
    Legend[i] =
        Line_Panel(this, QRect(10 + column * 38, 12 + row * 40, 34, 36), columns[i],
                   palette().color(QPalette::Button), i == 0 ? MAROON : Qt::black, 22, false);
  }
  Memo1 =
      Text_Pane(this, QRect(92, 8, 620, 484), Info_Text(QStringLiteral("tips.txt")), SILVER, NAVY);
}

TForm5::TForm5(QWidget *parent)
    : Information_Window(parent, QStringLiteral("        你 真 聪 明，真细心，真了不起！"),
                         QSize(500, 400)) {
  Label1 = new QLabel(QStringLiteral("送您一首我最得意的诗：    "), this);
  Label1->setGeometry(14, 8, 400, 30);
  Label1->setFont(Pixel_Font(KAI_FAMILY, 20, true));
  Memo1 = Text_Pane(this, QRect(14, 44, 340, 300), Info_Text(QStringLiteral("poem.txt")), SILVER,
                    MAROON);
  // Must follow Text_Pane, which has already set size 18.
  Memo1->setFont(Pixel_Font(KAI_FAMILY, 22));
  const QFont large = Pixel_Font(KAI_FAMILY, 96, true);
  Label2 = new QLabel(QStringLiteral("妙"), this);
  Label3 = new QLabel(QStringLiteral("手"), this);
  for (QLabel *label : {Label2, Label3}) {
    label->setFont(large);
    label->setAlignment(Qt::AlignCenter);
    Set_Colours(label, QPalette::Window, SILVER, QPalette::WindowText, MAROON);
  }
  Label2->setGeometry(370, 50, 116, 130);
  Label3->setGeometry(370, 190, 116, 130);
  Label4 = new QLabel(QStringLiteral("提示：你已经是一流高手了，冲向120分!?"), this);
  Label4->setGeometry(14, 356, 480, 30);
  Label4->setFont(Pixel_Font(KAI_FAMILY, 18, true));
  Set_Colours(Label4, QPalette::Window, SILVER, QPalette::WindowText, NAVY);
}

TForm_Notes::TForm_Notes(QWidget *parent)
    : Information_Window(parent, QStringLiteral("  苇 岚 漫 语"), QSize(560, 500)) {
  Window_Colour(this, GREEN);
  Panel1 = Line_Panel(this, QRect(10, 8, 540, 34), QStringLiteral("落子无悔是君子，悔棋也要讲规矩"),
                      GREEN, YELLOW);
  Panel2 =
      Line_Panel(this, QRect(10, 46, 540, 34), QStringLiteral("胜固欣然，败亦可喜"), GREEN, YELLOW);
  // Info_Lines drops the empty piece after a final line break, so the list gets no blank last row
  // from it.
  ListBox1 = Line_List(this, QRect(10, 86, 540, 366), Info_Lines(QStringLiteral("notes.txt")),
                       PALE_GREEN, Qt::black);
  Panel3 = Line_Panel(this, QRect(10, 458, 540, 34), QStringLiteral("—— 苇岚 灯下闲笔"), GREEN,
                      Qt::white);
}

TForm_XXS::TForm_XXS(QWidget *parent)
    : Information_Window(parent, QStringLiteral("小小说"), QSize(600, 540)) {
  Window_Colour(this, GREEN);
  Panel1 = Line_Panel(this, QRect(10, 8, 580, 44), QStringLiteral("嫂 子            "), GREEN,
                      YELLOW, 26);
  // A child of Panel1, so its position counts from the panel's corner: (400, 8) is (410, 16) in
  // the window.
  Label1 = new QLabel(QStringLiteral("<小说>"), Panel1);
  Label1->setGeometry(400, 8, 120, 28);
  Label1->setFont(Pixel_Font(KAI_FAMILY, 18));
  Set_Colours(Label1, QPalette::Window, GREEN, QPalette::WindowText, Qt::white);
  ListBox1 = Line_List(this, QRect(10, 58, 580, 474), Info_Lines(QStringLiteral("story.txt")),
                       PALE_GREEN, Qt::black);
}
