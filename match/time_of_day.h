// The time of day that the status clock shows: the machine's clock unless a test has put a fixed
// time in its place.
#pragma once

#include <QTime>
#include <functional>

// What the clock reads; tests replace it and put the machine's clock back afterwards.
extern std::function<QTime()> Time_Of_Day;

// The machine's own clock, the value Time_Of_Day starts with.
QTime Machine_Time_Of_Day();
