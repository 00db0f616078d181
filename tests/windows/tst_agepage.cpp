#include "app/app.h"
#include "mainwindow/lexikon.h"
#include "support/scriptedprompts.h"
#include "windows/agepage.h"
#include "windows/kirchenkalender.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

class TestAgePage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // The Kirchenkalender's second page: the birth from an age and the age between two days,
    // answered with every keystroke, in the chosen reckoning, copied with Ctrl+C.
    void reckonsWithAges() {
        QTemporaryDir folder;
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        app.menuItem(QStringLiteral("KalenderKirchenkalender"))->trigger();
        Kirchenkalender* window = app.kirchenkalenderIfOpen();
        QVERIFY(window);
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("KalenderSeiten"));
        QVERIFY(pages);
        QCOMPARE(pages->count(), 2);
        QCOMPARE(pages->tabText(0), QStringLiteral("Tag und Jahr"));
        QCOMPARE(pages->tabText(1), QStringLiteral("Lebensalter"));
        // The first page keeps its controls, and typing goes to its field at once.
        QCOMPARE(pages->currentIndex(), 0);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget(),
                 pages->widget(0)->findChild<QLineEdit*>(QStringLiteral("KalenderEingabe")));
        pages->setCurrentIndex(1);
        auto* page = qobject_cast<AgePage*>(pages->currentWidget());
        QVERIFY(page);

        auto* stil = page->findChild<QComboBox*>(QStringLiteral("AlterStil"));
        auto* day = page->findChild<QLineEdit*>(QStringLiteral("AlterDatum"));
        auto* age = page->findChild<QLineEdit*>(QStringLiteral("AlterEingabe"));
        auto* birth = page->findChild<QLabel*>(QStringLiteral("AlterAntwort"));
        auto* earlier = page->findChild<QLineEdit*>(QStringLiteral("ZwischenVon"));
        auto* later = page->findChild<QLineEdit*>(QStringLiteral("ZwischenBis"));
        auto* span = page->findChild<QLabel*>(QStringLiteral("ZwischenAntwort"));
        QVERIFY(stil && day && age && birth && earlier && later && span);
        QCOMPARE(stil->count(), 3);
        for (QWidget* w :
             {static_cast<QWidget*>(stil), static_cast<QWidget*>(day), static_cast<QWidget*>(age),
              static_cast<QWidget*>(birth), static_cast<QWidget*>(earlier),
              static_cast<QWidget*>(later), static_cast<QWidget*>(span)})
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));

        // Typed key by key: nothing until both fields hold something, then the message for the
        // half-typed age, then the range, then the one day.
        QTest::keyClicks(day, QStringLiteral("15.3.1750"));
        QCOMPARE(birth->text(), QString());
        QTest::keyClicks(age, QStringLiteral("63 J"));
        QCOMPARE(birth->text(),
                 QStringLiteral("gregorianisch: geboren zwischen dem 16. März 1686 und dem "
                                "15. März 1687\n"
                                "  im julianischen Kalender: zwischen dem 6. März 1686 und dem "
                                "5. März 1687"));
        QTest::keyClicks(age, QStringLiteral(". 4 M. 12"));
        QCOMPARE(birth->text(), QStringLiteral("Bei der Zahl „12“ fehlt, ob Jahre, Monate, Wochen "
                                               "oder Tage gemeint sind."));
        QTest::keyClicks(age, QStringLiteral(" T."));
        QCOMPARE(birth->text(), QStringLiteral("gregorianisch: geboren am Sonntag, 3. November "
                                               "1686\n"
                                               "  im julianischen Kalender: 24. Oktober 1686"));
        // In the Protestant reckoning the birthday before 1700 is a Julian date.
        stil->setCurrentIndex(2);
        QCOMPARE(birth->text(), QStringLiteral("evangelisch: geboren am Mittwoch, 3. November "
                                               "1686\n"
                                               "  im gregorianischen Kalender: 13. November 1686"));

        // Ctrl+C in a field with nothing selected copies the whole answer.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        age->setFocus();
        age->deselect();
        QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), birth->text());
        // With text selected, the field copies its selection as usual.
        age->setSelection(0, 2);
        QTest::keyClick(age, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("63"));

        // The age between two days, and a message for a birth after the death.
        QTest::keyClicks(earlier, QStringLiteral("3.11.1686"));
        QTest::keyClicks(later, QStringLiteral("15.3.1750"));
        QCOMPARE(span->text(),
                 QStringLiteral("evangelisch: 63 Jahre, 4 Monate, 12 Tage; insgesamt 23132 Tage\n"
                                "  vom Mittwoch, 3. November 1686 bis Sonntag, 15. März 1750\n"
                                "  im gregorianischen Kalender: vom 13. November 1686 bis "
                                "15. März 1750"));
        later->setFocus();
        QTest::keyClick(later, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), span->text());
        later->clear();
        QCOMPARE(span->text(), QString());
        QTest::keyClicks(later, QStringLiteral("1.1.1680"));
        QCOMPARE(span->text(), QStringLiteral("Der erste Tag (3. November 1686) liegt nach dem "
                                              "zweiten (1. Januar 1680): zuerst den früheren Tag, "
                                              "etwa die Geburt, dann den späteren."));
    }

    // Opened for the first time, the page reckons as the day page does, and then keeps its own
    // choice; the list names the Protestant reckoning without years, as it is Julian before 1700
    // too.
    void followsTheDayPage() {
        QTemporaryDir folder;
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        app.menuItem(QStringLiteral("KalenderKirchenkalender"))->trigger();
        Kirchenkalender* window = app.kirchenkalenderIfOpen();
        QVERIFY(window);
        auto* pages = window->findChild<QTabWidget*>(QStringLiteral("KalenderSeiten"));
        auto* dayStil = window->findChild<QComboBox*>(QStringLiteral("KalenderStil"));
        auto* ageStil = window->findChild<QComboBox*>(QStringLiteral("AlterStil"));
        QVERIFY(pages && dayStil && ageStil);
        QCOMPARE(ageStil->itemText(2), QStringLiteral("evangelisch"));
        dayStil->setCurrentIndex(2);
        QCOMPARE(ageStil->currentIndex(), 0);
        pages->setCurrentIndex(1);
        QCOMPARE(ageStil->currentIndex(), 2);
        ageStil->setCurrentIndex(1);
        pages->setCurrentIndex(0);
        dayStil->setCurrentIndex(0);
        pages->setCurrentIndex(1);
        QCOMPARE(ageStil->currentIndex(), 1);
    }

    // A burial day given by its name is shown as the day it was read as; a plain date is not.
    void showsTheDayReadFromAName() {
        AgePage page;
        auto* day = page.findChild<QLineEdit*>(QStringLiteral("AlterDatum"));
        auto* age = page.findChild<QLineEdit*>(QStringLiteral("AlterEingabe"));
        QVERIFY(day && age);
        day->setText(QStringLiteral("Dominica Oculi 1750"));
        age->setText(QStringLiteral("12 Tage"));
        QCOMPARE(page.birthText(),
                 QStringLiteral("„Dominica Oculi 1750“ gelesen als Sonntag, 1. März 1750\n"
                                "gregorianisch: geboren am Dienstag, 17. Februar 1750\n"
                                "  im julianischen Kalender: 6. Februar 1750"));
        day->setText(QStringLiteral("1.3.1750"));
        QCOMPARE(page.birthText(),
                 QStringLiteral("gregorianisch: geboren am Dienstag, 17. Februar 1750\n"
                                "  im julianischen Kalender: 6. Februar 1750"));
    }
};

QTEST_MAIN(TestAgePage)
#include "tst_agepage.moc"
