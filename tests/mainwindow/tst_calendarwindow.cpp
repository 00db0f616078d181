/*
 * Drives the calendar part of the main window through a WindowFixture under a German default
 * locale: typing a year into the year field, choosing rows in the Gregorian and Julian popups, and
 * checking the result label and the window's list of Julian Sunday texts. Each slot builds its own
 * Fixture, so no state passes between tests. initTestCase sets the locale before any window
 * exists, and every expected date text depends on it. expectedResult recomputes a row's long date
 * with QDate alone as an independent check. A data-driven test swaps the calendar's date factory
 * so that the n-th date creation returns nothing or throws, then checks which prompts, rows and
 * result survive.
 */
#include "mainwindow/lexikon.h"
#include "support/lexikoncontrols.h"
#include "support/windowfixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <new>

namespace {
// Notice expected when the date factory yields no value; TestConcerns::calendarWithoutADate
// compares the same text.
const QString noMemory = QStringLiteral("Datum konnte nicht angelegt werden! Kein Speicher?");
// Notice expected for a year before 1601; a refused year shows it twice.
const QString refused = QStringLiteral("Unter Windows funktioniert diese Funktion erst ab 1601.");

// A window over an empty folder, with scripted prompts.
struct Fixture : WindowFixture {
    // Shorthands for the controls the tests drive: the Gregorian popup, the Julian popup, the year
    // field and the text of the result label.
    QComboBox* popup() const { return ui::PopupMenu1(*window); }
    QComboBox* julianPopup() const { return ui::PopupMenu2(*window); }
    QLineEdit* yearField() const { return ui::TextField1(*window); }
    QString result() const { return ui::StaticText4(*window)->text(); }
    // Item texts of a combo box in row order; an empty box gives an empty list.
    QStringList rows(QComboBox* box) const {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }
    // Each recorded prompt as kind:text in the order shown, so one comparison checks both the kind
    // and the message, as in the notice: and failure: entries of dateCreationFails.
    QStringList shown() const {
        QStringList texts;
        for (const ScriptedPrompts::Shown& s : prompts->shown)
            texts.append(s.kind + QLatin1Char(':') + s.text);
        return texts;
    }
};

// The long date of row `row` of a year, computed with QDate alone.
QString expectedResult(int year, int row) {
    // Steps forward from 1 January to the year's first Sunday, which is row 0; row n lies 7n days
    // later. In 2024, 1 January is a Monday, so the walk stops at 7 January, the date
    // typingAYearDigitByDigit expects.
    QDate date(year, 1, 1);
    while (date.dayOfWeek() != Qt::Sunday)
        date = date.addDays(1);
    // QLocale() is the default locale set in initTestCase, and the "= " prefix matches the result
    // label.
    return QStringLiteral("= ") + QLocale().toString(date.addDays(7 * row), QLocale::LongFormat);
}
} // namespace

class TestCalendarWindow : public QObject {
    Q_OBJECT
private slots:
    // Set before any Fixture is built, so every window and every QLocale() in expectedResult
    // formats dates in German.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Before any year is typed, each popup holds one placeholder row and is disabled, and the
    // result shows only "=".
    void startsEmptyAndDisabled() {
        Fixture f;
        QCOMPARE(f.rows(f.popup()), QStringList{"Pfingstsonntag (Pentecoste)"});
        QCOMPARE(f.popup()->currentIndex(), 0);
        QVERIFY(!f.popup()->isEnabled());
        QCOMPARE(f.rows(f.julianPopup()), QStringList{"Ostersonntag (Pascha)"});
        QVERIFY(!f.julianPopup()->isEnabled());
        QCOMPARE(f.result(), QStringLiteral("="));
        QVERIFY(f.window->JulianischeKirchensonntage().isEmpty());
    }

    // Each keystroke resets the result; only the fourth digit builds both lists.
    void typingAYearDigitByDigit() {
        Fixture f;
        // rowsInserted counts fills of each popup's model; the spies are connected before typing,
        // so a fill on an early keystroke would also be counted.
        QSignalSpy gregorianFills(f.popup()->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy julianFills(f.julianPopup()->model(), &QAbstractItemModel::rowsInserted);
        const QString year = QStringLiteral("2024");
        for (int i = 0; i < year.size(); ++i) {
            // The result is overwritten before each keystroke, so a reset to "=" must come from
            // that keystroke and cannot be left over.
            ui::StaticText4(*f.window)->setText(QStringLiteral("stale"));
            QTest::keyClicks(f.yearField(), year.mid(i, 1));
            const bool complete = i == year.size() - 1;
            QCOMPARE(f.result(),
                     complete ? QStringLiteral("= Sonntag, 7. Januar 2024") : QStringLiteral("="));
            QCOMPARE(gregorianFills.size(), complete ? 1 : 0);
            QCOMPARE(julianFills.size(), complete ? 1 : 0);
        }
        // 2024 yields 52 Gregorian and 53 Julian rows, and the window's Julian texts have one
        // entry per Julian row, so a popup index picks its text. These texts have no comma after
        // the weekday, unlike the Gregorian result.
        QCOMPARE(f.popup()->count(), 52);
        QCOMPARE(f.popup()->itemText(0), QStringLiteral("DominicaPostEpiphania"));
        QCOMPARE(f.popup()->itemText(51), QStringLiteral("DominicaPostNativitas"));
        QCOMPARE(f.popup()->currentIndex(), 0);
        QVERIFY(f.popup()->isEnabled());
        QCOMPARE(f.julianPopup()->count(), 53);
        QCOMPARE(f.julianPopup()->currentIndex(), 0);
        QVERIFY(f.julianPopup()->isEnabled());
        QCOMPARE(f.window->JulianischeKirchensonntage().size(), 53);
        QCOMPARE(f.window->JulianischeKirchensonntage().first(),
                 QStringLiteral("= Sonntag 1. Januar 2024"));
        // Julian Easter 2024 falls on 22 April, the same date Osternberechnen(2024, "j") gives in
        // easterAndYearText.
        const int pascha = f.rows(f.julianPopup()).indexOf("Pascha");
        QCOMPARE(f.window->JulianischeKirchensonntage().at(pascha),
                 QStringLiteral("= Sonntag 22. April 2024"));
        QVERIFY(f.prompts->shown.isEmpty());
    }

    // Filling selects row 0 once; the rows added before it are no choice of the user.
    void refillingChoosesRowZeroOnce() {
        Fixture f;
        QTest::keyClicks(f.yearField(), QStringLiteral("2023"));
        // A non-zero row is chosen first, so the refill's return to row 0 shows up as a change
        // signal.
        f.popup()->setCurrentIndex(10);
        QSignalSpy changes(f.popup(), &QComboBox::currentIndexChanged);
        QTest::keyClick(f.yearField(), Qt::Key_Backspace);
        QTest::keyClicks(f.yearField(), QStringLiteral("2"));
        // Exactly two changes: -1 when the rows are emptied and 0 when the refill ends. Rows
        // appended during the fill must not each emit a change.
        QCOMPARE(changes.size(), 2);
        QCOMPARE(changes.at(0).at(0).toInt(), -1); // emptied: the result stays "="
        QCOMPARE(changes.at(1).at(0).toInt(), 0);
        // The year is now 2022, whose list ends with NativitasDomini, so the rows really were
        // rebuilt. 1 January 2022 is a Saturday, which makes row 0 fall on 2 January.
        QCOMPARE(f.rows(f.popup()).last(), QStringLiteral("NativitasDomini"));
        QCOMPARE(f.result(), QStringLiteral("= Sonntag, 2. Januar 2022"));
    }

    void choosingARow() {
        Fixture f;
        QTest::keyClicks(f.yearField(), QStringLiteral("2025"));
        // Pascha gives Gregorian Easter 2025, 20 April; one Key_Down moves to the next row, a week
        // later.
        f.popup()->setCurrentIndex(f.popup()->findText(QStringLiteral("Pascha")));
        QCOMPARE(f.result(), QStringLiteral("= Sonntag, 20. April 2025"));
        QTest::keyClick(f.popup(), Qt::Key_Down);
        QCOMPARE(f.popup()->currentText(), QStringLiteral("Quasimodogeniti"));
        QCOMPARE(f.result(), QStringLiteral("= Sonntag, 27. April 2025"));
    }

    // The rows stay when the year is shortened; a chosen row then counts in the short year.
    void choosingARowAfterTheYearWasShortened() {
        Fixture f;
        QTest::keyClicks(f.yearField(), QStringLiteral("2025"));
        const QStringList rows2025 = f.rows(f.popup());
        // Backspace leaves three digits: the result resets, but the 2025 rows stay.
        QTest::keyClick(f.yearField(), Qt::Key_Backspace);
        QCOMPARE(f.yearField()->text(), QStringLiteral("202"));
        QCOMPARE(f.result(), QStringLiteral("="));
        QCOMPARE(f.rows(f.popup()), rows2025);
        const int pascha = f.popup()->findText(QStringLiteral("Pascha"));
        f.popup()->setCurrentIndex(pascha);
        // The row index counts in year 202: expectedResult walks from 1 January 202 to its first
        // Sunday and adds seven days per row, and the year is printed with four digits.
        QCOMPARE(f.result(), expectedResult(202, pascha));
        QVERIFY(f.result().endsWith(QStringLiteral(" 0202")));
    }

    void year1600IsRefusedAnd1601Filled() {
        Fixture f;
        QTest::keyClicks(f.yearField(), QStringLiteral("2024"));
        const QStringList entries2024 = f.window->JulianischeKirchensonntage();
        // Clearing the field and typing three digits causes no fill and no prompt, so the 2024
        // rows stay.
        f.yearField()->clear();
        QTest::keyClicks(f.yearField(), QStringLiteral("160"));
        QCOMPARE(f.popup()->count(), 52); // three digits leave the popup as it was
        QVERIFY(f.prompts->shown.isEmpty());

        // The fourth digit makes 1600, which is refused: the notice appears twice and both popups
        // are emptied, while the window's Julian texts keep the 2024 entries.
        QTest::keyClicks(f.yearField(), QStringLiteral("0"));
        QCOMPARE(f.prompts->notices(), (QStringList{refused, refused}));
        QCOMPARE(f.popup()->count(), 0);
        QVERIFY(f.popup()->isEnabled()); // enabled by the earlier fill
        QCOMPARE(f.julianPopup()->count(), 0);
        QCOMPARE(f.window->JulianischeKirchensonntage(), entries2024);
        QCOMPARE(f.result(), QStringLiteral("="));

        // The recorded prompts are reset, so the checks after 1601 see only what that year shows.
        f.prompts->shown.clear();
        f.yearField()->clear();
        QTest::keyClicks(f.yearField(), QStringLiteral("1601"));
        QVERIFY(f.prompts->shown.isEmpty());
        QCOMPARE(f.popup()->count(), 52);
        QCOMPARE(f.result(), expectedResult(1601, 0));
        // For 1601 the Julian popup and the Julian texts again have equal counts, and the last
        // text belongs to 1601.
        QCOMPARE(f.julianPopup()->count(), f.window->JulianischeKirchensonntage().size());
        QVERIFY(f.window->JulianischeKirchensonntage().last().endsWith(QStringLiteral(" 1601")));
    }

    void refusedFirstYearLeavesThePopupDisabled() {
        Fixture f;
        // 0999 is refused as the window's first year, so no fill ever enabled the popup, unlike
        // after 2024 in the previous test.
        QTest::keyClicks(f.yearField(), QStringLiteral("0999"));
        QCOMPARE(f.prompts->notices(), (QStringList{refused, refused}));
        QCOMPARE(f.popup()->count(), 0);
        QVERIFY(!f.popup()->isEnabled());
    }

    // Creating a date value fails, or throws, at its n-th use while 2024 is filled. The uses in
    // order: Julian Easter, the Julian walk, Gregorian Easter, the Gregorian walk, the result.
    void dateCreationFails_data() {
        // Columns: which date creation fails, whether it throws bad_alloc instead of returning
        // nullopt, the prompts expected as kind:text, the rows left in each popup, and whether the
        // result shows row 0.
        QTest::addColumn<int>("failingUse");
        QTest::addColumn<bool>("throws");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<int>("gregorianRows");
        QTest::addColumn<int>("julianRows");
        QTest::addColumn<bool>("resultShown");

        const QString notice = QStringLiteral("notice:") + noMemory;
        const QString failure = QStringLiteral("failure:Fehler in der Routine >");
        // A failed Julian Easter is told twice and leaves the Julian popup with one row, while the
        // Gregorian fill still works. A failure at use 3 or 4 empties the Gregorian popup and
        // leaves the result at "="; a failure at use 5 only leaves the result at "=".
        QTest::newRow("Julian Easter: told twice, Julian list untouched")
            << 1 << false << QStringList{notice, notice} << 52 << 1 << true;
        QTest::newRow("Julian walk") << 2 << false << QStringList{notice} << 52 << 0 << true;
        QTest::newRow("Gregorian Easter") << 3 << false << QStringList{notice} << 0 << 53 << false;
        QTest::newRow("Gregorian walk") << 4 << false << QStringList{notice} << 0 << 53 << false;
        QTest::newRow("chosen row's date")
            << 5 << false << QStringList{notice} << 52 << 53 << false;
        // When bad_alloc is thrown, the failure prompt names the routine it reached; for Easter
        // the no-memory notice follows.
        QTest::newRow("failure in the Easter computation")
            << 1 << true
            << QStringList{failure + QStringLiteral("Kalenderfenster/OsternBerechnen"), notice}
            << 52 << 1 << true;
        QTest::newRow("failure in the Julian list")
            << 2 << true
            << QStringList{failure + QStringLiteral("Kalenderfenster/JulianischesPopupErzeugen")}
            << 52 << 0 << true;
        QTest::newRow("failure in the fill")
            << 4 << true
            << QStringList{failure + QStringLiteral("Kalenderfenster/Popuperzeugenneu")} << 0 << 53
            << false;
    }
    void dateCreationFails() {
        QFETCH(int, failingUse);
        QFETCH(bool, throws);
        Fixture f;
        int uses = 0;
        // uses is captured by reference, so the count runs across all creations made while 2024 is
        // filled. Only the failingUse-th call fails; the others return DateValue::now().
        f.window->churchCalendar().setDateFactory([&]() -> std::optional<DateValue> {
            if (++uses != failingUse)
                return DateValue::now();
            if (throws)
                throw std::bad_alloc();
            return std::nullopt;
        });
        QTest::keyClicks(f.yearField(), QStringLiteral("2024"));
        QTEST(f.shown(), "shown");
        QTEST(f.popup()->count(), "gregorianRows");
        QTEST(f.julianPopup()->count(), "julianRows");
        QFETCH(bool, resultShown);
        // When shown, the result is row 0 of 2024, the first Sunday.
        QCOMPARE(f.result(), resultShown ? expectedResult(2024, 0) : QStringLiteral("="));
    }

    void easterAndYearText() {
        Fixture f;
        // The second argument selects the calendar, j or g. The Julian date is compared through
        // its year, month and day: 22 April 2024.
        const std::optional<DateValue> julian = f.window->Osternberechnen(2024, "j");
        QVERIFY(julian);
        QCOMPARE(QDate(int(julian->year()), julian->month(), julian->day()), QDate(2024, 4, 22));
        const std::optional<DateValue> gregorian = f.window->Osternberechnen(2025, "g");
        QVERIFY(gregorian);
        QCOMPARE(gregorian->longText(), QStringLiteral("Sonntag, 20. April 2025"));
        QCOMPARE(f.window->GetYearString(gregorian), QStringLiteral("2025"));
        // Without a date, GetYearString gives an empty string.
        QCOMPARE(f.window->GetYearString(std::nullopt), QString());
        QVERIFY(f.prompts->shown.isEmpty());
    }
};

QTEST_MAIN(TestCalendarWindow)
#include "tst_calendarwindow.moc"
