/*
 * Checks the about window through Qt Test: its fixed size and centred place on the primary screen,
 * the geometry, fonts and texts of each named child control, the colours of its two link labels,
 * what a click on a link hands on, and which keys close it. Each test builds a fresh Window, which
 * shows the dialog with scripted prompts and waits until it is exposed, so that geometry and key
 * events apply to a window on screen. A link click is seen only in the "url" calls the scripted
 * prompts record, and closing is seen when the QPointer turns null.
 */
#include "app/aboutme.h"
#include "app/linklabel.h"
#include "mainwindow/canvas.h"
#include "support/scriptedprompts.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cmath>

class TestAboutme : public QObject {
    Q_OBJECT

    struct Window {
        // Declared before the window so that it is built first; the window is handed these prompts
        // when it is made.
        ScriptedPrompts prompts;
        // A QPointer, so that it turns null when the window deletes itself on closing, which
        // returnClosesAndShowsMainWindow waits for.
        QPointer<aboutme> about = new aboutme(prompts);

        Window() {
            about->show();
            [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(about);
        }
        // Runs before the members are destroyed, so the window goes while its prompts still exist;
        // if closing has already deleted it, data() is null and deleting it does nothing.
        ~Window() { delete about.data(); }
    };

    // The link labels are checked by this palette colour, which changes while a link is pressed.
    static QColor textColour(const QLabel* label) {
        return label->palette().color(QPalette::WindowText);
    }

private slots:
    // Makes the compiled-in resources available, such as the images the two canvases show.
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void window() {
        Window w;
        aboutme& about = *w.about;
        QCOMPARE(about.windowTitle(), QStringLiteral("Über Veltra"));
        QCOMPARE(about.size(), QSize(400, 450));
        QCOMPARE(about.minimumSize(), QSize(400, 450));
        QCOMPARE(about.maximumSize(), QSize(400, 450));
        QCOMPARE(about.windowModality(), Qt::ApplicationModal);
        // Min equals max and there are no close, minimise or maximise buttons, so the dialog can
        // be left only through its own controls.
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(about.windowFlags() & Qt::WindowMinMaxButtonsHint));
        QVERIFY(about.windowFlags() & Qt::WindowTitleHint);
        QVERIFY(about.AboutOK->isDefault());

        // Expected centring, for example on a 1920×1080 screen at the origin: top = trunc(540 −
        // 225) = 315, left = trunc(960 − 200) = 760; for an odd height of 1081, 540.5 − 225 =
        // 315.5 is cut to 315.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(about.geometry().top(),
                 screen.top() + int(std::trunc(screen.height() / 2.0 - 450 / 2.0)));
        QCOMPARE(about.geometry().left(),
                 screen.left() + int(std::trunc(screen.width() / 2.0 - 400 / 2.0)));
    }

    // One row per child control, found by object name: its geometry, its font's pixel size (0
    // skips that check) and its text (an empty text skips the check on a label).
    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QString>("text");
        const auto row = [](const char* name, QRect rect, int size, const QString& text) {
            QTest::newRow(name) << QString::fromLatin1(name) << rect << size << text;
        };
        row("Canvas1", {20, 306, 128, 128}, 0, {});
        row("Versionsdatum", {174, 306, 200, 16}, 14, QStringLiteral("Version vom 02.05.2019"));
        row("AboutOK", {314, 410, 60, 20}, 12, QStringLiteral("OK"));
        row("StaticText3", {161, 368, 205, 20}, 14, aboutme::mailAddress);
        row("StaticText4", {161, 353, 50, 15}, 12, QStringLiteral("eMail:"));
        row("StaticText1", {20, 82, 360, 224}, 13, {});
        row("StaticText5", {20, 126, 360, 20}, 13, aboutme::webAddress);
        row("Canvas2", {78, 20, 224, 50}, 0, {});
    }

    void controls() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(int, pixelSize);
        QFETCH(QString, text);
        Window w;
        QWidget* control = w.about->findChild<QWidget*>(name);
        QVERIFY(control);
        QCOMPARE(control->geometry(), rect);
        if (pixelSize)
            QCOMPARE(control->font().pixelSize(), pixelSize);
        // Every label must stay out of the focus chain and not be selectable, so that clicks reach
        // the link handling.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
            QVERIFY(!(label->textInteractionFlags() & Qt::TextSelectableByMouse));
            if (!text.isEmpty())
                QCOMPARE(label->text(), text);
        }
        // A button's text is compared even when the row's text is empty.
        if (auto* button = qobject_cast<QPushButton*>(control))
            QCOMPARE(button->text(), text);
    }

    void appearance() {
        Window w;
        aboutme& about = *w.about;
        QCOMPARE(textColour(about.StaticText3), QColor(0, 0, 255));
        QCOMPARE(textColour(about.StaticText5), QColor(0, 0, 255));
        QVERIFY(about.StaticText3->font().underline());
        QVERIFY(about.StaticText5->font().underline());
        QCOMPARE(textColour(about.StaticText1), QColor(Qt::black));
        QCOMPARE(textColour(about.StaticText4), QColor(Qt::black));
        QVERIFY(about.StaticText1->alignment() & Qt::AlignHCenter);
        QVERIFY(about.StaticText5->alignment() & Qt::AlignHCenter);
        QCOMPARE(about.Canvas1->backdrop().size(), QSize(128, 128));
        QVERIFY(!about.Canvas2->backdrop().isNull());
        // Canvas2's image must exist and fit its 224-pixel-wide control.
        QVERIFY(about.Canvas2->backdrop().width() <= 224);

        // The notice names the family product and leaves three empty lines after its first
        // sentence, where the web link lies over it.
        const QString notice = about.StaticText1->text();
        QVERIFY(notice.contains(QStringLiteral("Quarzlindhain")));
        const QStringList lines = notice.split(QLatin1Char('\n'));
        // More than five lines makes lines[0] to lines[4] safe to index below.
        QVERIFY(lines.size() > 5);
        QVERIFY(!lines[0].isEmpty());
        QVERIFY(lines[1].isEmpty() && lines[2].isEmpty() && lines[3].isEmpty());
        QVERIFY(!lines[4].isEmpty());
        QVERIFY(about.StaticText1->geometry().contains(about.StaticText5->geometry()));
        // A later child paints over an earlier sibling, so StaticText5 must come after StaticText1
        // to stay visible over the notice's empty lines.
        QVERIFY(about.children().indexOf(about.StaticText5) >
                about.children().indexOf(about.StaticText1)); // drawn over it
    }

    // The third row releases the button outside the label and still expects the link to be
    // followed, so the release point does not decide it.
    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::newRow("mail link")
            << "StaticText3"
            << "mailto:" + aboutme::mailAddress + "?subject=Veltra" << QPoint(10, 10);
        QTest::newRow("web link") << "StaticText5" << aboutme::webAddress << QPoint(180, 10);
        QTest::newRow("mail link released off the link")
            << "StaticText3"
            << "mailto:" + aboutme::mailAddress + "?subject=Veltra" << QPoint(-100, 60);
    }

    void links() {
        QFETCH(QString, link);
        QFETCH(QString, url);
        QFETCH(QPoint, releasedAt);
        Window w;
        auto* label = w.about->findChild<LinkLabel*>(link);
        QVERIFY(label);
        // The press turns the link red and sends nothing yet; only the release sends exactly one
        // URL, and the colour returns to blue.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(textColour(label), QColor(255, 0, 0));
        QVERIFY(w.prompts.texts(QStringLiteral("url")).isEmpty());
        QTest::mouseRelease(label, Qt::LeftButton, {}, releasedAt);
        QCOMPARE(textColour(label), QColor(0, 0, 255));
        QCOMPARE(w.prompts.texts(QStringLiteral("url")), QStringList{url});
        QVERIFY(w.about->isVisible());
    }

    void returnClosesAndShowsMainWindow() {
        Window w;
        QSignalSpy mainWindowWanted(w.about.data(), &aboutme::showMainWindow);
        // Escape is ignored: the window stays and no main window is asked for.
        QTest::keyClick(w.about, Qt::Key_Escape);
        QVERIFY(w.about->isVisible());
        QCOMPARE(mainWindowWanted.size(), 0);

        // Return presses the default OK button, which asks once for the main window and then
        // closes.
        QTest::keyClick(w.about, Qt::Key_Return);
        QCOMPARE(mainWindowWanted.size(), 1);
        // QTRY_VERIFY keeps processing events until the QPointer turns null, since the window may
        // go only after the event loop runs.
        QTRY_VERIFY(!w.about); // closing ends this instance
    }
};

QTEST_MAIN(TestAboutme)
#include "tst_aboutme.moc"
