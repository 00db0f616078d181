#include "mainwindow/churchcalendar.h"

#include "calendar/easter.h"
#include "calendar/sundaylist.h"
#include "mainwindow/windowreporter.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {
const QString noMemoryNotice = QStringLiteral("Datum konnte nicht angelegt werden! Kein Speicher?");
const QString refusedYearNotice =
    QStringLiteral("Unter Windows funktioniert diese Funktion erst ab 1601.");
const QString emptyResult = QStringLiteral("=");
const QString resultPrefix = QStringLiteral("= ");
const QString julianSelector = QStringLiteral("j");
const QString gregorianSelector = QStringLiteral("g");
} // namespace

ChurchCalendar::ChurchCalendar(const WindowReporter& reporter, Controls controls)
    : m_reporter(reporter), m_controls(controls) {}

std::optional<DateValue> ChurchCalendar::Osternberechnen(qint64 year, const QString& calendar) {
    return m_reporter.guarded(QStringLiteral("Kalenderfenster/OsternBerechnen"),
                              ReportFailure::AsEmptyText, [&]() -> std::optional<DateValue> {
                                  std::optional<DateValue> date = m_createDate();
                                  if (!date) {
                                      m_reporter.notice(noMemoryNotice);
                                      return std::nullopt;
                                  }
                                  setToEasterSunday(*date, year, reckoningOf(calendar));
                                  return date;
                              });
}

QString ChurchCalendar::GetYearString(const std::optional<DateValue>& date) {
    return m_reporter.guarded(QStringLiteral("GetURL"), ReportFailure::Caught, [&]() -> QString {
        if (!date)
            return {};
        return fourDigitYear(date->year());
    });
}

void ChurchCalendar::TextField1_TextChange() {
    m_controls.result->setText(emptyResult);
    if (m_controls.year->text().size() == 4)
        Popuperzeugenneu();
}

void ChurchCalendar::Popuperzeugenneu() {
    m_reporter.guarded(
        QStringLiteral("Kalenderfenster/Popuperzeugenneu"), ReportFailure::AsEmptyText, [&] {
            QLineEdit* yearField = m_controls.year;
            QComboBox* sundays = m_controls.sundays;
            const QString yearText = digitsOnly(yearField->text());
            const qint64 year = yearValue(yearText);

            // The Julian list comes first, so that it is rebuilt even when the year is refused.
            if (const std::optional<DateValue> julianEaster = Osternberechnen(year, julianSelector))
                JulianischesPopupErzeugen(*julianEaster);
            else
                m_reporter.notice(noMemoryNotice);

            if (yearText.size() != 4) {
                yearField->setText(yearText);
                return;
            }
            sundays->clear();
            if (year <= lastRefusedYear) {
                m_reporter.notice(refusedYearNotice);
                return;
            }
            const std::optional<DateValue> easter = Osternberechnen(year, gregorianSelector);
            if (!easter)
                return;
            const std::optional<DateValue> walk = m_createDate();
            if (!walk) {
                m_reporter.notice(noMemoryNotice);
                return;
            }
            // The year is read from the field once more rather than taken from above: the list
            // is built for the field's text as it stands now, as the routine always did.
            const SundayList list =
                gregorianSundayList(*walk, yearValue(yearField->text()), *easter);
            {
                // Adding rows must not count as choosing one: only selecting row 0 below does.
                const QSignalBlocker blocker(sundays);
                sundays->addItems(list.rows);
                sundays->setCurrentIndex(-1);
            }
            for (const QString& notice : list.notices)
                m_reporter.notice(notice);
            sundays->setCurrentIndex(0);
            sundays->setEnabled(true);
        });
}

void ChurchCalendar::PopupMenu1_Change() {
    // No row is selected while the popup is being emptied: the result stays as it is.
    const int row = m_controls.sundays->currentIndex();
    if (row < 0)
        return;
    const std::optional<DateValue> date = m_createDate();
    if (!date) {
        m_reporter.notice(noMemoryNotice);
        return;
    }
    // The year comes from the field's text again, not from the list: the field is the one
    // source of the year, whatever was typed since the list was built.
    const DateValue sunday = sundayOfRow(*date, yearValue(m_controls.year->text()), row);
    m_controls.result->setText(resultPrefix + sunday.longText());
}

void ChurchCalendar::JulianischesPopupErzeugen(const DateValue& julianEaster) {
    m_reporter.guarded(QStringLiteral("Kalenderfenster/JulianischesPopupErzeugen"),
                       ReportFailure::AsEmptyText, [&] {
                           QComboBox* julian = m_controls.julianSundays;
                           julian->clear();
                           // The year is taken from Easter's date through its year text, a
                           // roundabout way the routine has always gone; it gives the year that was
                           // asked for.
                           if (yearValue(GetYearString(julianEaster)) <= lastRefusedYear) {
                               m_reporter.notice(refusedYearNotice);
                               return;
                           }
                           const std::optional<DateValue> walk = m_createDate();
                           if (!walk) {
                               m_reporter.notice(noMemoryNotice);
                               return;
                           }
                           m_julianSundays.clear();
                           const SundayList list = julianSundayList(
                               *walk, yearValue(m_controls.year->text()), julianEaster);
                           julian->addItems(list.rows);
                           m_julianSundays = list.entries;
                           for (const QString& notice : list.notices)
                               m_reporter.notice(notice);
                           julian->setCurrentIndex(0);
                           julian->setEnabled(true);
                       });
}
