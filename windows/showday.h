#pragma once

#include "calendar/reckoning.h"

#include <QtGlobal>

#include <functional>

// What a secondary window may ask of the church calendar: show a day (a day number as the
// calendar counts them) in a reckoning, with its dates, weekday and liturgical names; the
// calendar's window comes to the front.
using ShowDay = std::function<void(Stil stil, qint64 dayNumber)>;
