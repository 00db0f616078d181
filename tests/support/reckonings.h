#pragma once

#include "calendar/reckoning.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(Stil)

// Short names of the reckonings for the rows of the calendar's tables.
inline const Stil greg = Stil::Gregorianisch;
inline const Stil jul = Stil::Julianisch;
inline const Stil ev = Stil::Evangelisch;

// A day as "1750-03-04" in the reckoning's own calendar.
inline QString ownIso(Stil stil, qint64 day) {
    return Calendars::isoText(Calendars::ownDate(stil, day));
}
