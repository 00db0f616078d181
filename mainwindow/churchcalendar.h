#pragma once

#include "calendar/datevalue.h"

#include <QStringList>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class WindowReporter;

// The church calendar at the bottom of the main window: the year field, the popup of the year's
// named Sundays with the chosen Sunday's date, and the Julian list beside it. The window creates
// the controls and routes their events here; the dates come from calendar/.
class ChurchCalendar {
public:
    struct Controls {
        QLineEdit* year;          // TextField1
        QComboBox* sundays;       // PopupMenu1
        QComboBox* julianSundays; // PopupMenu2
        QLabel* result;           // StaticText4
    };
    ChurchCalendar(const WindowReporter& reporter, Controls controls);

    // Creates a date value holding the current local date and time; none when that fails. The
    // seam through which tests make creation fail.
    using DateFactory = std::function<std::optional<DateValue>()>;
    void setDateFactory(DateFactory factory) { m_createDate = std::move(factory); }

    // The Julian list's entries, as the Julian popup shows them.
    const QStringList& julianSundays() const { return m_julianSundays; }

    // Easter Sunday of the year, Julian for "j", Gregorian otherwise; none after a failure.
    std::optional<DateValue> Osternberechnen(qint64 year, const QString& calendar);
    // The date's year as four characters; an empty text for none.
    QString GetYearString(const std::optional<DateValue>& date);
    void TextField1_TextChange();
    // Fills the Julian and the Gregorian Sunday lists for the year in the year field.
    void Popuperzeugenneu();
    void PopupMenu1_Change();
    // Fills the Julian popup and the Julian list from Julian Easter of the year.
    void JulianischesPopupErzeugen(const DateValue& julianEaster);

private:
    const WindowReporter& m_reporter;
    Controls m_controls;
    DateFactory m_createDate = [] { return DateValue::now(); };
    QStringList m_julianSundays; // JulianischeKirchensonntage
};
