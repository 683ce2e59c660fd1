// The rules and options window: its controls in their start state and arrangement, the closing
// that every way of closing goes through, and the quiet update after a game was loaded.
#include "ui/form_set.h"

#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <array>
#include <memory>
#include <vector>

#include "game/globals.h"
#include "ui/colours.h"
#include "ui/fonts.h"

// Builds the rules window and keeps its controls and the program's settings in step. The
// constructor creates the choices and the level strip in their start state and only then connects
// the handlers, so setting the start values runs none of them. From then on a changed control runs
// its own member handler, which works on the settings. After a game is loaded the flow is
// reversed: the settings are copied into the controls while their signals are blocked.
TFormSet *FormSet = nullptr;

namespace {

// The two-digit scales carry a leading space, which stays in the list's text, so a comparison with
// an item must include it. The first entry, 150%, is the start choice.
const char *const SCALES[] = {"150%", "130%", "120%", "110%", "100%", " 90%", " 80%", " 60%"};

// The parent owns the panel and deletes it, so callers keep a plain pointer.
Panel *Make_Panel(QWidget *parent, const QString &caption, QRect place) {
  auto *panel = new Panel(parent);
  panel->Set_Caption(caption);
  panel->Set_Color(SILVER);
  panel->setGeometry(place);
  return panel;
}

// Works for controls whose constructor takes a caption and then a parent, such as radio buttons,
// check boxes and labels.
template <typename Control>
Control *Make(QWidget *parent, const QString &caption, QRect place) {
  auto *control = new Control(caption, parent);
  control->setGeometry(place);
  return control;
}

// Both text roles are set because labels and buttons may draw their captions with different ones.
// The rest of the control's palette is kept.
void Set_Text_Colour(QWidget *control, const QColor &colour) {
  QPalette colours = control->palette();
  colours.setColor(QPalette::WindowText, colour);
  colours.setColor(QPalette::ButtonText, colour);
  control->setPalette(colours);
}

QComboBox *Make_List(QWidget *parent, QRect place) {
  auto *list = new QComboBox(parent);
  list->setEditable(true);
  // The list offers its items only; a typed text stays a text and is never added.
  list->setInsertPolicy(QComboBox::NoInsert);
  list->setGeometry(place);
  return list;
}

}  // namespace

TFormSet::TFormSet(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral(" 设 置 规 则"));
  // A close box and nothing else in the title bar.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setFont(Pixel_Font(KAI_FAMILY, 15));
  QPalette colours = palette();
  colours.setColor(QPalette::Window, SILVER);
  colours.setColor(QPalette::Button, SILVER);
  setPalette(colours);
  // The width is that of the two panels side by side: 334 for Panel1 and 90 for Panel2.
  setFixedSize(424, 300);

  Create_Choices();
  Create_Level_Strip();
  // Has to come last: it needs the controls to exist, and the ticks and the bar value set before
  // it would otherwise run handlers during construction.
  Connect_Handlers();
}

void TFormSet::Create_Choices() {
  Panel1 = Make_Panel(this, QString(), QRect(0, 0, 334, 300));
  Panel5 = Make_Panel(Panel1, QStringLiteral("自定义对弈规则:"), QRect(6, 6, 322, 26));
  Panel5->setFont(Pixel_Font(KAI_FAMILY, 17, true));
  Panel5->Set_Font_Color(NAVY);

  // The three modes form one group: their parent is theirs alone.
  auto *modes = new QWidget(Panel1);
  modes->setGeometry(10, 38, 200, 72);
  RadioButton2 = Make<QRadioButton>(modes, QStringLiteral("人机对弈,难度自己选"), {0, 0, 200, 24});
  RadioButton1 = Make<QRadioButton>(modes, QStringLiteral("人人对弈,不与机器玩"), {0, 24, 200, 24});
  RadioButton3 = Make<QRadioButton>(modes, QStringLiteral("联网对弈,规则双方定"), {0, 48, 200, 24});

  Edit1 = new QLineEdit(QStringLiteral("60"), Panel1);
  Edit1->setReadOnly(true);
  Edit1->setAlignment(Qt::AlignCenter);
  Edit1->setGeometry(214, 38, 44, 24);

  // Having its own parent makes these two buttons a second exclusive group, so choosing one leaves
  // the play mode selected.
  Panel3 = Make_Panel(Panel1, QString(), QRect(242, 64, 84, 52));
  RadioButton4 = Make<QRadioButton>(Panel3, QStringLiteral("主叫"), {6, 2, 74, 24});
  RadioButton5 = Make<QRadioButton>(Panel3, QStringLiteral("被叫"), {6, 26, 74, 24});
  // An explicit hide keeps the panel out of sight when the window is shown; otherwise it would
  // appear along with its parent.
  Panel3->hide();
  CheckBox3 = Make<QCheckBox>(Panel1, QStringLiteral("先手"), {248, 118, 76, 24});
  CheckBox3->hide();

  CheckBox1 = Make<QCheckBox>(Panel1, QStringLiteral("先手不能双活三"), {10, 118, 150, 24});
  CheckBox8 = Make<QCheckBox>(Panel1, QStringLiteral("提示"), {164, 118, 64, 24});
  CheckBox8->setChecked(true);
  CheckBox8->hide();
  CheckBox4 = Make<QCheckBox>(Panel1, QStringLiteral("先手不能双冲四"), {10, 142, 150, 24});
  // Only the text is grey. The box stays enabled, so a click still toggles it and runs its
  // handler.
  Set_Text_Colour(CheckBox4, GREY);
  Label1 = Make<QLabel>(Panel1, QStringLiteral("(暂不支持)"), {164, 142, 92, 24});
  Set_Text_Colour(Label1, GREY);
  CheckBox2 = Make<QCheckBox>(Panel1, QStringLiteral("成六成七要算输"), {10, 166, 150, 24});
  CheckBox9 = Make<QCheckBox>(Panel1, QStringLiteral("提示"), {164, 166, 64, 24});
  CheckBox9->setChecked(true);
  CheckBox9->hide();

  CheckBox6 = Make<QCheckBox>(Panel1, QStringLiteral("落子声音"), {10, 200, 110, 24});
  CheckBox10 = Make<QCheckBox>(Panel1, QStringLiteral("背景音乐"), {10, 224, 110, 24});
  CheckBox7 = Make<QCheckBox>(Panel1, QStringLiteral("允许悔棋"), {10, 248, 110, 24});
  for (QCheckBox *box : {CheckBox6, CheckBox10, CheckBox7}) box->setChecked(true);

  Panel4 = Make_Panel(Panel1, QStringLiteral("显示比例"), QRect(136, 200, 90, 22));
  ComboBox1 = Make_List(Panel1, QRect(136, 222, 90, 24));
  for (const char *scale : SCALES) ComboBox1->addItem(QString::fromLatin1(scale));
  ComboBox1->setCurrentIndex(0);
  Panel11 = Make_Panel(Panel1, QStringLiteral("棋盘大小"), QRect(236, 200, 90, 22));
  ComboBox2 = Make_List(Panel1, QRect(236, 222, 90, 24));
  ComboBox2->addItems(Board_Size_Texts());
  // In an editable list this changes the text but not the current index, so the chosen size must
  // be read from the text.
  ComboBox2->setCurrentText(QStringLiteral("15*15"));

  Button1 = new QPushButton(QStringLiteral("确 认"), Panel1);
  Button1->setFont(Pixel_Font(KAI_FAMILY, 17, true));
  Button1->setGeometry(236, 258, 90, 32);
}

void TFormSet::Create_Level_Strip() {
  Panel2 = Make_Panel(this, QString(), QRect(334, 0, 90, 300));
  ScrollBar1 = new QScrollBar(Qt::Vertical, Panel2);
  ScrollBar1->setRange(20, 100);
  ScrollBar1->setSingleStep(1);
  ScrollBar1->setPageStep(1);
  ScrollBar1->setValue(60);
  ScrollBar1->setGeometry(6, 10, 18, 280);
  // Each panel beside the bar at the height of its position: the top 20, the bottom 100.
  const char *const captions[] = {"顶级100", "高级 80", "中级 60", "初级 40", "低级 20"};
  // Addresses of the members, so that the loop can fill them in. The order must match the
  // captions, from the top level down.
  Panel **panels[] = {&Panel6, &Panel7, &Panel8, &Panel9, &Panel10};
  const QFont level_font = Pixel_Font(KAI_FAMILY, 14);
  // A step of 62 pixels puts the tops at 18, 80, 142, 204 and 266, beside the bar positions 20,
  // 40, 60, 80 and 100.
  for (int i = 0; i < 5; ++i) {
    *panels[i] = Make_Panel(Panel2, QString::fromUtf8(captions[i]), QRect(28, 18 + i * 62, 58, 26));
    (*panels[i])->setFont(level_font);
    (*panels[i])->setCursor(Qt::PointingHandCursor);
  }
}

void TFormSet::Connect_Handlers() {
  connect(Button1, &QPushButton::clicked, this, &TFormSet::Button1Click);
  // A choice's handler runs when it becomes selected; being de-selected runs nothing.
  const std::pair<QRadioButton *, void (TFormSet::*)()> choices[] = {
      {RadioButton2, &TFormSet::RadioButton2Click},
      {RadioButton1, &TFormSet::RadioButton1Click},
      {RadioButton3, &TFormSet::RadioButton3Click},
      {RadioButton4, &TFormSet::RadioButton4Click},
      {RadioButton5, &TFormSet::RadioButton5Click}};
  for (const auto &[choice, handler] : choices)
    connect(choice, &QRadioButton::toggled, this, [this, handler](bool selected) {
      // Selecting one choice also toggles the one it replaces; this test lets only the newly
      // selected one act.
      if (selected) (this->*handler)();
    });
  // Toggled and valueChanged come on real changes only, whoever made them; the bar brings a
  // position outside its range into it before it reports.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TFormSet::ScrollBar1Change);
  const std::pair<QCheckBox *, void (TFormSet::*)()> boxes[] = {
      {CheckBox1, &TFormSet::CheckBox1Click},   {CheckBox2, &TFormSet::CheckBox2Click},
      {CheckBox8, &TFormSet::CheckBox8Click},   {CheckBox9, &TFormSet::CheckBox9Click},
      {CheckBox4, &TFormSet::CheckBox4Click},   {CheckBox6, &TFormSet::CheckBox6Click},
      {CheckBox10, &TFormSet::CheckBox10Click}, {CheckBox7, &TFormSet::CheckBox7Click},
      {CheckBox3, &TFormSet::CheckBox3Click}};
  // Unlike the choices, a box runs its handler for ticking and for clearing alike, so the new
  // state is not passed and must be read from the box.
  for (const auto &[box, handler] : boxes)
    connect(box, &QCheckBox::toggled, this, [this, handler] { (this->*handler)(); });
  connect(Panel6, &Panel::clicked, this, &TFormSet::Panel6Click);
  connect(Panel7, &Panel::clicked, this, &TFormSet::Panel7Click);
  connect(Panel8, &Panel::clicked, this, &TFormSet::Panel8Click);
  connect(Panel9, &Panel::clicked, this, &TFormSet::Panel9Click);
  connect(Panel10, &Panel::clicked, this, &TFormSet::Panel10Click);
  // A combo box has no signal for losing the focus, so the window watches its events instead.
  ComboBox2->installEventFilter(this);
}

bool TFormSet::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ComboBox2 && event->type() == QEvent::FocusOut) {
    // Leaving the list for another control; opening its own drop-down or another window taking
    // the focus is no leaving.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // Tab to another control counts as leaving and runs the exit handler; switching to another
    // window does not.
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) ComboBox2Exit();
  }
  // The event is passed on in either case, so the list still does its own work on losing the
  // focus.
  return QDialog::eventFilter(watched, event);
}

void TFormSet::Show_Settings_Without_Handlers() {
  // The blockers live until the function returns, and each then restores its control's earlier
  // signal state. Blocked controls still change and repaint.
  std::vector<std::unique_ptr<QSignalBlocker>> blocked;
  for (QObject *control : std::initializer_list<QObject *>{
           RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, ScrollBar1,
           CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox6, CheckBox7, CheckBox8, CheckBox9,
           CheckBox10, ComboBox1, ComboBox2})
    blocked.push_back(std::make_unique<QSignalBlocker>(control));

  const bool versus_computer = Set_JiBie > 0;
  (versus_computer ? RadioButton2 : RadioButton1)->setChecked(true);
  if (versus_computer) {
    // The bar runs opposite to the level: level 100 gives position 20 at the top, level 20 gives
    // position 100 at the bottom, and 60 stays 60.
    ScrollBar1->setValue(120 - Set_JiBie);
    Edit1->setText(QString::number(Set_JiBie));
  } else {
    ScrollBar1->setValue(100);
  }
  Edit1->setVisible(versus_computer);
  Show_Network_Choices();
  CheckBox3->setChecked(isfirst == 1);
  const QString size = Board_Size_Text(MAX);
  // A board size the list does not offer leaves the text as it was.
  if (!size.isEmpty()) ComboBox2->setCurrentText(size);
  CheckBox1->setChecked(Rule_Double_Three());
  CheckBox2->setChecked(Rule_Overline());
  CheckBox8->setChecked(TiShi_3);
  CheckBox9->setChecked(TiShi_6);
  // With the handlers silent, the hint boxes are shown or hidden here, each following the rule box
  // it belongs to. This must come after the rule boxes are set.
  CheckBox8->setVisible(CheckBox1->isChecked());
  CheckBox9->setVisible(CheckBox2->isChecked());
  CheckBox6->setChecked(Set_Sound);
  CheckBox10->setChecked(Set_Music);
  CheckBox7->setChecked(Set_HuiQi);
}
