/*
 * Turns a typed four-digit year into Easter Sunday under Julian and Gregorian reckoning and fills
 * two popups with the church Sundays built from it. Choosing a row of the Gregorian popup writes
 * that Sunday's long date into the result label. Each text change of TextField1 resets the result
 * and, at exactly four characters, calls Popuperzeugenneu, which builds the Julian popup through
 * JulianischesPopupErzeugen before the Gregorian one. Every date comes from createDate; when it
 * yields nothing, a notice is shown and that step stops.
 */
#include "mainwindow/lexikon.h"

#include "calendar/easter.h"
#include "calendar/sundaylist.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
// Shown wherever createDate yields no date.
const QString noMemoryNotice = QStringLiteral("Datum konnte nicht angelegt werden! Kein Speicher?");
// Shown when the year is at or below lastRefusedYear; the popup concerned stays empty.
const QString refusedYearNotice =
    QStringLiteral("Unter Windows funktioniert diese Funktion erst ab 1601.");
// Result text while no Sunday is chosen; it is written again on every change of the year field.
const QString emptyResult = QStringLiteral("=");
const QString resultPrefix = QStringLiteral("= ");
// Selectors handed to reckoningOf to choose the reckoning of Easter.
const QString julianSelector = QStringLiteral("j");
const QString gregorianSelector = QStringLiteral("g");
} // namespace

// Each call adds another connection, so the handlers would run once more per call.
void Lexikon::setupCalendar() {
    connect(TextField1, &QLineEdit::textChanged, this, &Lexikon::TextField1_TextChange);
    connect(PopupMenu1, &QComboBox::currentIndexChanged, this, &Lexikon::PopupMenu1_Change);
}

// Easter Sunday of the year under the reckoning named by calendar, or no value after the no-memory
// notice.
std::optional<DateValue> Lexikon::Osternberechnen(qint64 year, const QString& calendar) {
    return guarded(QStringLiteral("Kalenderfenster/OsternBerechnen"), ReportFailure::AsEmptyText,
                   [&]() -> std::optional<DateValue> {
                       std::optional<DateValue> date = createDate();
                       if (!date) {
                           hinweis(noMemoryNotice);
                           return std::nullopt;
                       }
                       // Sets the created date in place, so the returned value is the one
                       // createDate gave.
                       setToEasterSunday(*date, year, reckoningOf(calendar));
                       return date;
                   });
}

// An empty string for no date, otherwise the date's year as given by fourDigitYear.
QString Lexikon::GetYearString(const std::optional<DateValue>& date) {
    return guarded(QStringLiteral("GetURL"), ReportFailure::Caught, [&]() -> QString {
        if (!date)
            return {};
        return fourDigitYear(date->year());
    });
}

// The old Sunday is cleared first so it never stands beside a changed year; "198" only clears,
// "1984" also rebuilds both popups.
void Lexikon::TextField1_TextChange() {
    StaticText4->setText(emptyResult);
    if (TextField1->text().size() == 4)
        Popuperzeugenneu();
}

void Lexikon::Popuperzeugenneu() {
    guarded(QStringLiteral("Kalenderfenster/Popuperzeugenneu"), ReportFailure::AsEmptyText, [&] {
        const QString yearText = digitsOnly(TextField1->text());
        const qint64 year = yearValue(yearText);

        // The Julian list comes first, so that it is rebuilt even when the year is refused.
        if (const std::optional<DateValue> julianEaster = Osternberechnen(year, julianSelector))
            JulianischesPopupErzeugen(*julianEaster);
        else
            hinweis(noMemoryNotice);

        // Characters were dropped, e.g. "19a4" reduced to three: writing the shorter text back
        // fires textChanged again, which clears the result and, at three characters, builds
        // nothing.
        if (yearText.size() != 4) {
            TextField1->setText(yearText);
            return;
        }
        // Emptied before the year check, so a refused year leaves the Gregorian popup empty.
        PopupMenu1->clear();
        if (year <= lastRefusedYear) {
            hinweis(refusedYearNotice);
            return;
        }
        const std::optional<DateValue> easter = Osternberechnen(year, gregorianSelector);
        if (!easter)
            return;
        const std::optional<DateValue> walk = createDate();
        if (!walk) {
            hinweis(noMemoryNotice);
            return;
        }
        // The year is read again from the field, which here holds the four characters kept above.
        const SundayList list = gregorianSundayList(*walk, yearValue(TextField1->text()), *easter);
        {
            // Adding rows must not count as choosing one: only selecting row 0 below does.
            const QSignalBlocker blocker(PopupMenu1);
            // Adding to the empty popup makes row 0 current silently; setting -1 here makes the
            // later change to 0 a real one.
            PopupMenu1->addItems(list.rows);
            PopupMenu1->setCurrentIndex(-1);
        }
        for (const QString& notice : list.notices)
            hinweis(notice);
        // Emits currentIndexChanged, so PopupMenu1_Change writes the first Sunday into the result.
        PopupMenu1->setCurrentIndex(0);
        PopupMenu1->setEnabled(true);
    });
}

void Lexikon::PopupMenu1_Change() {
    // No row is selected while the popup is being emptied: the result stays as it is.
    const int row = PopupMenu1->currentIndex();
    // clear() reports index -1 while emptying the popup.
    if (row < 0)
        return;
    const std::optional<DateValue> date = createDate();
    if (!date) {
        hinweis(noMemoryNotice);
        return;
    }
    // The Sunday is recomputed from the row number and the year in the field, not taken from the
    // popup's text.
    const DateValue sunday = sundayOfRow(*date, yearValue(TextField1->text()), row);
    StaticText4->setText(resultPrefix + sunday.longText());
}

void Lexikon::JulianischesPopupErzeugen(const DateValue& julianEaster) {
    guarded(QStringLiteral("Kalenderfenster/JulianischesPopupErzeugen"), ReportFailure::AsEmptyText,
            [&] {
                PopupMenu2->clear();
                // The year is read back from the Julian Easter date as a string.
                if (yearValue(GetYearString(julianEaster)) <= lastRefusedYear) {
                    hinweis(refusedYearNotice);
                    return;
                }
                const std::optional<DateValue> walk = createDate();
                if (!walk) {
                    hinweis(noMemoryNotice);
                    return;
                }
                // Emptied before the new list is built and then replaced by its entries, so the
                // stored Sundays match the rows of PopupMenu2.
                JulianischeKirchensonntage.clear();
                const SundayList list =
                    julianSundayList(*walk, yearValue(TextField1->text()), julianEaster);
                PopupMenu2->addItems(list.rows);
                JulianischeKirchensonntage = list.entries;
                for (const QString& notice : list.notices)
                    hinweis(notice);
                PopupMenu2->setCurrentIndex(0);
                PopupMenu2->setEnabled(true);
            });
}
