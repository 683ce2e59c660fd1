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

  // While no game runs the start controls swing gently; during a game they stand still.
  if (InTheWork == 0) {
    Move_Left(S_Button, 103 + (20 - ZG_Rdm2));
    Move_Left(CheckBox, 103 + ZG_Rdm2);
    Move_Top(Panel17, 213 + ZG_Rdm2);
  } else {
    Move_Left(S_Button, Panel9->x() + 4);
    Move_Left(CheckBox, Panel9->x() + 4);
    Move_Top(Panel17, Panel9->y());
  }

  if (ZG_Rdm2 % 6 != 0) return;
  ZG_Rdm = (ZG_Rdm + 1) % 200;

  const int32_t pairs = (step + 1 + InTheWork) / 2;
  if (Set_JiBie == 0) {
    Step_Panel->Set_Caption(QStringLiteral("第 %1 步").arg(pairs));
    tot_P->Set_Caption(QStringLiteral(" 黑比白= %1:%2").arg(ying).arg(shu));
  } else if (Set_JiBie < 0 && !Connected) {
    Step_Panel->Set_Caption(QStringLiteral("等待别人加入..."));
    tot_P->Set_Caption(QStringLiteral("点\"无\"取消等待!"));
  } else {
    Step_Panel->Set_Caption(QStringLiteral("第%1步难度:%2").arg(pairs).arg(std::abs(Set_JiBie)));
    tot_P->Set_Caption(QStringLiteral("%1胜%2负,积%3分").arg(ying).arg(shu).arg(tot));
  }
  if (ZG_Rdm % 50 > 44) tot_P->Set_Caption(QStringLiteral("现在是") + Time_Text(Time_Of_Day()));
  if (ZG_Rdm % 20 > 17) {
    Step_Panel->Set_Caption(QStringLiteral("小小五子游戏"));
    tot_P->Set_Caption(QStringLiteral("献给天下棋才"));
  }

  if (ZG_Rdm == AUTOMATIC_START && Shown(Panel12)) {
    Panel12->Set_Caption(QString());
    Panel12->hide();
    Start_Working();
  }

  // The chat panes follow the connection; in the compact layout also the chat box's tick.
  const bool chat = Visi_able ? Connected : Connected && CheckBox1->isChecked() && Shown(Panel16);
  Edit1->setVisible(chat);
  Memo2->setVisible(chat);

  // The start button says what pressing it would mean.
  const bool running = InTheWork == 1;
  if (running && step > MAX * MAX * 2 / 3)
    S_Button->setText(QStringLiteral("议和?"));
  else if (running && step > 3)
    S_Button->setText(Set_JiBie == 0 ? QStringLiteral("议和?") : QStringLiteral("认输?"));
  else
    S_Button->setText(QStringLiteral("开 始"));

  // CheckBox, Panel19 and Panel20 share one spot; each follows the start button's visibility,
  // so all three go with the side controls.
  const bool side_shown = Shown(S_Button);
  const bool undo_offered = step > 3 && Set_HuiQi && running;
  if (Set_JiBie == 0) {
    Panel19->setVisible(undo_offered && side_shown);
    Panel20->setVisible(!Shown(Panel19) && side_shown);
  } else {
    if (undo_offered)
      Panel19->setVisible(side_shown);
    else if (step < 4 || !running)
      Panel19->hide();
    Panel20->hide();
  }
  CheckBox->setVisible(!Shown(Panel19) && !Shown(Panel20) && side_shown);
}

void TMainForm::tot_PClick() {
  // The next three slow ticks show the time. The jump passes over the automatic start, which
  // then waits a whole cycle.
  ZG_Rdm = 194;
}
