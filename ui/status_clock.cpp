// The 100 ms clock of the side of the window: the swing of the idle controls, the status lines,
// the time of day, the automatic first game, the start button's caption and the shared spot.
#include <QLocale>
#include <QString>
#include <cstdlib>

#include "game/globals.h"
#include "match/computer_turn.h"
#include "match/time_of_day.h"
#include "ui/control_state.h"
#include "ui/main_window.h"

namespace {

// The slow tick on which the first game starts by itself while the start panel is up.
constexpr int32_t AUTOMATIC_START = 193;

// The time of day in the system's own time format. A time of day carries no time zone, and the
// panel has room for the hours, minutes and seconds only, so a zone field of the format is left
// out.
QString Time_Text(const QTime &time) {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QLatin1Char('t'));
  return QLocale::system().toString(time, format.trimmed());
}

void Move_Left(QWidget *control, int left) {
  control->move(left, control->y());
}

void Move_Top(QWidget *control, int top) {
  control->move(control->x(), top);
}

// While no game runs the start controls swing gently; during a game they stand still.
void Swing_Start_Controls(TMainForm &form) {
  if (InTheWork == 0) {
    Move_Left(form.S_Button, 103 + (20 - ZG_Rdm2));
    Move_Left(form.CheckBox, 103 + ZG_Rdm2);
    Move_Top(form.Panel17, 213 + ZG_Rdm2);
  } else {
    Move_Left(form.S_Button, form.Panel9->x() + 4);
    Move_Left(form.CheckBox, form.Panel9->x() + 4);
    Move_Top(form.Panel17, form.Panel9->y());
  }
}

// The two status lines: the step and the score of the play mode, now and then the time of day or
// the program's two lines.
void Show_Status_Lines(TMainForm &form) {
  const int32_t pairs = (step + 1 + InTheWork) / 2;
  if (Set_JiBie == 0) {
    form.Step_Panel->Set_Caption(QStringLiteral("第 %1 步").arg(pairs));
    form.tot_P->Set_Caption(QStringLiteral(" 黑比白= %1:%2").arg(ying).arg(shu));
  } else if (Set_JiBie < 0 && !Connected) {
    form.Step_Panel->Set_Caption(QStringLiteral("等待别人加入..."));
    form.tot_P->Set_Caption(QStringLiteral("点\"无\"取消等待!"));
  } else {
    form.Step_Panel->Set_Caption(
        QStringLiteral("第%1步难度:%2").arg(pairs).arg(std::abs(Set_JiBie)));
    form.tot_P->Set_Caption(QStringLiteral("%1胜%2负,积%3分").arg(ying).arg(shu).arg(tot));
  }
  if (ZG_Rdm % 50 > 44)
    form.tot_P->Set_Caption(QStringLiteral("现在是") + Time_Text(Time_Of_Day()));
  if (ZG_Rdm % 20 > 17) {
    form.Step_Panel->Set_Caption(QStringLiteral("小小五子游戏"));
    form.tot_P->Set_Caption(QStringLiteral("献给天下棋才"));
  }
}

// The start button says what pressing it would mean.
void Show_Start_Button_Caption(TMainForm &form) {
  const bool running = InTheWork == 1;
  if (running && step > MAX * MAX * 2 / 3)
    form.S_Button->setText(QStringLiteral("议和?"));
  else if (running && step > 3)
    form.S_Button->setText(Set_JiBie == 0 ? QStringLiteral("议和?") : QStringLiteral("认输?"));
  else
    form.S_Button->setText(QStringLiteral("开 始"));
}

// CheckBox, Panel19 and Panel20 share one spot; each follows the start button's visibility, so
// all three go with the side controls.
void Show_Shared_Spot(TMainForm &form) {
  const bool side_shown = Shown(form.S_Button);
  const bool running = InTheWork == 1;
  const bool undo_offered = step > 3 && Set_HuiQi && running;
  if (Set_JiBie == 0) {
    form.Panel19->setVisible(undo_offered && side_shown);
    form.Panel20->setVisible(!Shown(form.Panel19) && side_shown);
  } else {
    if (undo_offered)
      form.Panel19->setVisible(side_shown);
    else if (step < 4 || !running)
      form.Panel19->hide();
    form.Panel20->hide();
  }
  form.CheckBox->setVisible(!Shown(form.Panel19) && !Shown(form.Panel20) && side_shown);
}

}  // namespace

void TMainForm::Connect_Clock_Controls() {
  connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
  connect(tot_P, &Panel::clicked, this, &TMainForm::tot_PClick);
  connect(Panel1, &Panel::clicked, this, &TMainForm::Panel1Click);
  connect(Panel16, &Panel::clicked, this, &TMainForm::Panel16Click);
  connect(N6, &QAction::triggered, this, &TMainForm::N6Click);
}

void TMainForm::Timer1Timer() {
  if (ZG_Rdm2 == 0) ZG_Rdm2d = 1;
  if (ZG_Rdm2 == 20) ZG_Rdm2d = -1;
  ZG_Rdm2 += ZG_Rdm2d;
  Swing_Start_Controls(*this);

  // The rest follows on every sixth tick.
  if (ZG_Rdm2 % 6 != 0) return;
  ZG_Rdm = (ZG_Rdm + 1) % 200;
  Show_Status_Lines(*this);

  if (ZG_Rdm == AUTOMATIC_START && Shown(Panel12)) {
    Panel12->Set_Caption(QString());
    Panel12->hide();
    Start_Working();
  }

  // The chat panes follow the connection; in the compact layout also the chat box's tick.
  const bool chat = Visi_able ? Connected : Connected && CheckBox1->isChecked() && Shown(Panel16);
  Edit1->setVisible(chat);
  Memo2->setVisible(chat);

  Show_Start_Button_Caption(*this);
  Show_Shared_Spot(*this);
}

void TMainForm::tot_PClick() {
  // The next three slow ticks show the time. The jump passes over the automatic start, which
  // then waits a whole cycle.
  ZG_Rdm = 194;
}
