#pragma once

#include "calendar/datevalue.h"

#include <QString>
#include <QtGlobal>

enum class Reckoning { Julian, Gregorian };

// "j" (in either letter case) selects the Julian reckoning, every other text the Gregorian one.
Reckoning reckoningOf(const QString& selector);

// Easter Sunday as a day of March by Gauss's formula with the secular corrections M and S:
// 22 is 22 March, 32 is 1 April, 56 is 25 April.
qint64 easterDayOfMarch(qint64 year, Reckoning reckoning);

// Sets the date to Easter Sunday of the year; a Julian Easter is held by its Julian day and
// month numbers. The time of day stays.
void setToEasterSunday(DateValue& date, qint64 year, Reckoning reckoning);
