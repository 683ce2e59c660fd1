// The clock the status panels read.
#include "match/time_of_day.h"

QTime Machine_Time_Of_Day() {
  return QTime::currentTime();
}

std::function<QTime()> Time_Of_Day = Machine_Time_Of_Day;
