/*
 * Qt Test suite for the Lexikon main window. It checks each named control's design-size geometry
 * and how that geometry follows a resize by its anchored edges, as well as captions, fonts, focus
 * order and off-screen controls. It also covers the grip Canvas1, which trades height between the
 * table and the text area by hoeheanpassen or by a mouse drag, the Timer1 tick that swaps button
 * captions and shows the row count, and Escape closing with a save prompt. Each test builds a
 * fresh Window helper, whose ScriptedPrompts supplies modifier keys and save answers and reports
 * what the window asked.
 */
#include "lexicon/lexicontable.h"
#include "mainwindow/canvas.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"

#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Without these declarations QTest::addColumn and QFETCH cannot carry Qt::Edges and
// Prompts::SaveAnswer values in data rows.
Q_DECLARE_METATYPE(Qt::Edges)
Q_DECLARE_METATYPE(Prompts::SaveAnswer)

namespace {
// One-letter edge names keep the geometry rows short; they are combined with | into the anchor set
// of each row.
constexpr Qt::Edges L = Qt::LeftEdge, T = Qt::TopEdge, R = Qt::RightEdge, B = Qt::BottomEdge;

// Where a control anchored to the given edges goes when the content grows by (dw, dh).
QRect followed(QRect rect, Qt::Edges edges, int dw, int dh) {
    // A control anchored left and right stretches, one anchored only right moves with the edge,
    // and one anchored left only (or to neither side) keeps its x and width. For example, Canvas1
    // {238, 341, 175, 21} with L | R | B and (130, 90) becomes {238, 431, 305, 21}.
    if ((edges & L) && (edges & R))
        rect.setWidth(rect.width() + dw);
    else if (edges & R)
        rect.translate(dw, 0);
    if ((edges & T) && (edges & B))
        rect.setHeight(rect.height() + dh);
    else if (edges & B)
        rect.translate(0, dh);
    return rect;
}
} // namespace

class TestLayout : public QObject {
    Q_OBJECT

    struct Window {
        // Member order matters: folder is built before window, which reads its path, and window is
        // destroyed before folder removes the directory.
        QTemporaryDir folder;
        // Ownership passes to the window through the unique_ptr below; this raw alias stays valid
        // as long as window lives and lets tests script modifiers and save answers.
        ScriptedPrompts* prompts = new ScriptedPrompts;
        Lexikon window{std::unique_ptr<Prompts>(prompts), folder.path()};

        Window() {
            window.show();
            // Waiting for exposure lets the layout and initial focus settle before any test reads
            // geometry or focus.
            QVERIFY(QTest::qWaitForWindowExposed(&window));
        }
        QWidget* content() { return window.centralWidget(); }
        template <class T = QWidget> T* control(const QString& name) {
            return window.findChild<T*>(name);
        }
        // Resizes the window so that its content area grows by (dw, dh).
        void growContent(int dw, int dh) {
            const QSize before = content()->size();
            window.resize(window.size() + QSize(dw, dh));
            // Growing the window by (dw, dh) is expected to grow the content area by exactly the
            // same amount. QTRY_COMPARE polls because the platform may apply the resize later.
            QTRY_COMPARE(content()->size(), before + QSize(dw, dh));
        }
    };

    // The controls that the grip moves, with their geometry, to compare before and after a step.
    static QList<QRect> gripControls(Lexikon& w) {
        return {ui::Canvas1(w)->geometry(), ui::ListBox1(w)->geometry(), ui::Label2(w)->geometry(),
                ui::Label3(w)->geometry(), ui::EditField2(w)->geometry()};
    }

private slots:
    // Registers the resource bundle named resources so resource paths resolve before any window is
    // built.
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // Each row gives a control's rect at the 650×600 design content size and the edges it is
    // anchored to.
    void geometry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<Qt::Edges>("edges");
        const auto row = [](const char* name, QRect rect, Qt::Edges edges) {
            QTest::newRow(name) << QString::fromLatin1(name) << rect << edges;
        };
        row("neu", {20, 511, 100, 20}, L | B);
        row("loeschen", {137, 511, 105, 20}, L | B);
        row("sichern", {510, 511, 120, 20}, R | B);
        row("EditField1", {262, 20, 275, 22}, L | T | R);
        row("PushButton1", {358, 511, 135, 20}, R | B);
        row("Canvas1", {238, 341, 175, 21}, L | R | B);
        row("ListBox1", {20, 80, 610, 254}, L | T | R | B);
        row("Label2", {20, 341, 100, 15}, L | B);
        row("EditField2", {20, 374, 610, 119}, L | R | B);
        row("Label3", {25, 352, 605, 22}, L | R | B);
        row("SuchenButton", {549, 20, 80, 22}, T | R);
        row("Canvas2", {20, 20, 230, 48}, L | T);
        // Canvas3 sits at negative coordinates, and PopupMenu2 and julianLabel lie below the
        // 600-pixel height, so they are out of view at design size.
        row("Canvas3", {-142, -97, 64, 64}, L | T);
        row("StaticText3", {262, 46, 183, 22}, T | R);
        row("Separator3", {20, 543, 610, 4}, L | R | B);
        row("StaticText4", {325, 567, 212, 21}, L | B);
        row("StaticText7", {29, 549, 103, 18}, L | B);
        row("StaticText6", {337, 550, 50, 13}, L | B);
        row("StaticText5", {279, 550, 50, 13}, L | B);
        row("PopupMenu1", {23, 566, 230, 21}, L | B);
        row("TextField1", {266, 565, 50, 22}, L | B);
        row("PopupMenu2", {12, 627, 230, 21}, L | B);
        row("julianLabel", {12, 606, 230, 18}, L | B);
        // The grip lines, in content coordinates; they ride on the grip.
        row("Sep", {244, 349, 63, 4}, L | R | B);
        row("Separator1", {244, 352, 63, 4}, L | R | B);
        row("Separator2", {244, 346, 63, 4}, L | R | B);
    }

    void geometry() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(Qt::Edges, edges);
        Window w;
        QWidget* control = w.control(name);
        QVERIFY(control);
        // Grip lines are children of Canvas1, so their geometry() is relative to the grip; placed
        // maps their origin into content coordinates to compare with the table.
        const bool gripLine = control->parentWidget() == ui::Canvas1(w.window);
        const auto placed = [&] {
            return gripLine ? QRect(control->mapTo(w.content(), QPoint(0, 0)), control->size())
                            : control->geometry();
        };
        QCOMPARE(w.content()->size(), QSize(650, 600));
        QCOMPARE(placed(), rect);

        // The content grows to 780×690, then shrinks by (-200, -150) to a net (-70, -60), 580×540,
        // which is still above the 550×64 minimum. ListBox1 then ends as {20, 80, 540, 194}.
        w.growContent(130, 90);
        // A grip line sits in the grip at a fixed place: it moves but never stretches.
        const QRect grown = followed(rect, edges, 130, 90);
        // For a grip line only the position follows its edges, so Sep {244, 349, 63, 4} grown by
        // (130, 90) is expected at (244, 439) and still 63×4.
        QCOMPARE(placed(), gripLine ? QRect(grown.topLeft(), rect.size()) : grown);

        w.growContent(-200, -150);
        const QRect shrunk = followed(rect, edges, -70, -60);
        QCOMPARE(placed(), gripLine ? QRect(shrunk.topLeft(), rect.size()) : shrunk);
    }

    void windowSettings() {
        Window w;
        QCOMPARE(w.window.windowTitle(), QStringLiteral("Veltra"));
        // This minimum bounds the shrink step in geometry(); content smaller than 550 wide would
        // break its expected rects.
        QCOMPARE(w.content()->minimumSize(), QSize(550, 64));
        QCOMPARE(w.content()->maximumSize(), QSize(32000, 32000));
        QVERIFY(!ui::Canvas2(w.window)->backdrop().isNull());
        QVERIFY(!ui::Canvas3(w.window)->backdrop().isNull());
        QCOMPARE(ui::Canvas3(w.window)->backdrop().size(), QSize(64, 64));
        // Canvas3 and PopupMenu2 lie outside the visible content.
        QVERIFY(!w.content()->rect().intersects(ui::Canvas3(w.window)->geometry()));
        // These two controls are placed below the visible area by position alone; controlSettings
        // still requires them to be visible to the window.
        QVERIFY(ui::PopupMenu2(w.window)->y() >= w.content()->height());
        QVERIFY(w.control(QStringLiteral("julianLabel"))->y() >= w.content()->height());
        QCOMPARE(ui::Canvas1(w.window)->focusPolicy(), Qt::NoFocus);
        QCOMPARE(ui::Canvas2(w.window)->focusPolicy(), Qt::NoFocus);
    }

    void controlSettings_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("enabled");
        // enabled defaults to true, so only the two popup rows pass false; text is read as UTF-8.
        const auto row = [](const char* name, const char* text, int size, bool enabled = true) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << size
                                << enabled;
        };
        row("neu", "Neue Zeile", 12);
        row("sichern", "Lexikon sichern", 12);
        row("EditField1", "", 13);
        row("PushButton1", "Lexikon laden", 12);
        row("SuchenButton", "Suchen", 12);
        row("StaticText3", "Soundexcode =", 13);
        row("StaticText4", "=", 13);
        row("StaticText7", "Bezeichnung:", 10);
        row("StaticText6", "Datum:", 10);
        row("StaticText5", "Jahr:", 10);
        row("PopupMenu1", "Pfingstsonntag (Pentecoste)", 13, false);
        row("TextField1", "", 13);
        row("PopupMenu2", "Ostersonntag (Pascha)", 13, false);
    }

    void controlSettings() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(int, pixelSize);
        QFETCH(bool, enabled);
        Window w;
        QWidget* control = w.control(name);
        QVERIFY(control);
        QString shown;
        // The shown text comes from whichever accessor fits the control's type; a control of any
        // other type leaves shown empty.
        if (auto* button = qobject_cast<QPushButton*>(control))
            shown = button->text();
        else if (auto* label = qobject_cast<QLabel*>(control))
            shown = label->text();
        else if (auto* field = qobject_cast<QLineEdit*>(control))
            shown = field->text();
        else if (auto* popup = qobject_cast<QComboBox*>(control))
            shown = popup->currentText();
        QCOMPARE(shown, text);
        QCOMPARE(control->font().pixelSize(), pixelSize);
        QCOMPARE(control->isEnabled(), enabled);
        QVERIFY(control->isVisibleTo(&w.window));
    }

    void focusOrderAndDefaultButton() {
        Window w;
        QCOMPARE(w.window.focusWidget(), ui::EditField1(w.window));
        QList<QWidget*> order;
        QWidget* next = ui::EditField1(w.window);
        // Starting from EditField1, which holds the initial focus, each pass records the current
        // widget and then advances along the focus chain, skipping widgets without Tab focus or
        // not visible to the window. The last advance is never recorded.
        for (int i = 0; i < 8; ++i) {
            order.append(next);
            do
                next = next->nextInFocusChain();
            while (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(&w.window));
        }
        const QList<QWidget*> expected{ui::EditField1(w.window),  ui::SuchenButton(w.window),
                                       ui::ListBox1(w.window),    ui::EditField2(w.window),
                                       ui::neu(w.window),         ui::loeschen(w.window),
                                       ui::PushButton1(w.window), ui::sichern(w.window)};
        QCOMPARE(order, expected);
        QVERIFY(ui::SuchenButton(w.window)->isDefault());
        // The year field accepts at most four characters.
        QCOMPARE(ui::TextField1(w.window)->maxLength(), 4);
    }

    void gripPointer() {
        Window w;
        Canvas* grip = ui::Canvas1(w.window);
        // The hover signals are emitted directly instead of moving a real pointer, so the test
        // does not depend on the platform's enter and leave events.
        emit grip->mouseEntered();
        QCOMPARE(grip->cursor().shape(), Qt::SplitVCursor);
        emit grip->mouseExited();
        QCOMPARE(grip->cursor().shape(), Qt::ArrowCursor);
    }

    // At design size the grip's top is 341 and the text area 119 high.
    void gripStep_data() {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("accepted");
        // The grip top must stay above 150: a step of -191 puts it at exactly 150 and is rejected,
        // and -190 gives 151 and is accepted.
        QTest::newRow("grip top would be 150") << -191 << false;
        QTest::newRow("grip top 151") << -190 << true;
        // The text area must stay above 50 pixels: 119 - 69 = 50 is rejected, and 119 - 68 = 51 is
        // accepted.
        QTest::newRow("text area would be 50 high") << 69 << false;
        QTest::newRow("text area 51 high") << 68 << true;
        // A step of 120 would put the grip top at 461, which is 139 above the 600-pixel bottom,
        // and would leave the text area -1 high.
        QTest::newRow("grip beyond 150 above the bottom edge") << 120 << false;
        QTest::newRow("small step up") << -5 << true;
    }

    void gripStep() {
        QFETCH(int, step);
        QFETCH(bool, accepted);
        Window w;
        Lexikon& x = w.window;
        const QList<QRect> before = gripControls(x);
        // A rejected step leaves all five controls untouched. An accepted step moves the grip and
        // both labels by d, grows the table by d and moves the text area's top by d, so its height
        // shrinks by d. For d = -5 that gives grip y 336, table height 249 and text area top 369
        // with height 124.
        x.hoeheanpassen(step);
        if (!accepted) {
            QCOMPARE(gripControls(x), before);
            return;
        }
        const int d = step;
        const QList<QRect> expected{before[0].translated(0, d), before[1].adjusted(0, 0, 0, d),
                                    before[2].translated(0, d), before[3].translated(0, d),
                                    before[4].adjusted(0, d, 0, 0)};
        QCOMPARE(gripControls(x), expected);
        QCOMPARE(ui::EditField2(x)->height(), 119 - d);
    }

    void gripLimitAfterResize() {
        // A taller window gives the grip room: the limit near the top stays 150 pixels and the
        // text area's limit moves with the bottom edge.
        Window w;
        Lexikon& x = w.window;
        // Content becomes 650×800: the table stretches by 200, while the grip moves to 541 and the
        // text area keeps its 119 height lower down.
        w.growContent(0, 200);
        const QList<QRect> before = gripControls(x);
        // 541 - 391 = 150, so the top limit stays at 150 regardless of window height.
        x.hoeheanpassen(-391); // grip top would be 150
        QCOMPARE(gripControls(x), before);
        x.hoeheanpassen(68);
        QCOMPARE(ui::EditField2(x)->height(), 51);
        // One more pixel would leave 50, so the text area limit holds after the resize as well.
        x.hoeheanpassen(1);
        QCOMPARE(ui::EditField2(x)->height(), 51);
    }

    void dragMovesGripWithPointer() {
        Window w;
        Lexikon& x = w.window;
        const int tableHeight = ui::ListBox1(x)->height();
        QTest::mousePress(ui::Canvas1(x), Qt::LeftButton, {}, QPoint(50, 10));
        // Pressing stores the pointer's y inside the grip; each move then steps by the pointer's
        // local y minus this stored 10.
        QCOMPARE(x.alty(), 10);
        QTest::mouseMove(ui::Canvas1(x), QPoint(50, 40));
        // The first move is at local y 40 on a grip at 341, so the step is 30 and the grip lands
        // at 371.
        QCOMPARE(ui::Canvas1(x)->y(), 371);
        QCOMPARE(ui::ListBox1(x)->height(), tableHeight + 30);
        // The pointer stays at the same place in the grip, so the next step is measured afresh.
        QTest::mouseMove(ui::Canvas1(x), QPoint(50, 0));
        // Local y 0 on the grip now at 371 gives a step of 0 - 10 = -10, so the grip lands at 361.
        QCOMPARE(ui::Canvas1(x)->y(), 361);
        QTest::mouseRelease(ui::Canvas1(x), Qt::LeftButton, {}, QPoint(50, 0));
        QCOMPARE(x.alty(), 10);

        // After a drag, a resize again changes only the table's height.
        const QList<QRect> before = gripControls(x);
        w.growContent(0, 40);
        // EditField2 is translated rather than adjusted, so the text area keeps the height set by
        // the drag and only the table absorbs the extra 40 pixels.
        QCOMPARE(gripControls(x),
                 (QList<QRect>{before[0].translated(0, 40), before[1].adjusted(0, 0, 0, 40),
                               before[2].translated(0, 40), before[3].translated(0, 40),
                               before[4].translated(0, 40)}));
    }

    void timer_data() {
        QTest::addColumn<bool>("altDown");
        QTest::addColumn<QString>("loadCaptionBefore");
        QTest::addColumn<QString>("saveCaptionBefore");
        QTest::addColumn<QString>("loadCaptionAfter");
        QTest::addColumn<QString>("saveCaptionAfter");
        QTest::addColumn<bool>("rowCountShown");
        QTest::addColumn<bool>("modalDialogOpen");
        // With Alt and normal captions, a tick swaps both captions and does not touch the row
        // count.
        QTest::newRow("Alt pressed: merge and save-as captions") << true << "Lexikon laden"
                                                                 << "Lexikon sichern"
                                                                 << "Lexikon hinzu"
                                                                 << "Sichern als" << false << false;
        // When the captions are already swapped, a tick with Alt held shows the row count instead.
        QTest::newRow("Alt still held: row count") << true << "Lexikon hinzu"
                                                   << "Sichern als"
                                                   << "Lexikon hinzu"
                                                   << "Sichern als" << true << false;
        // The uppercase caption is still treated as swapped, since the row count is shown and the
        // captions are left as they are.
        QTest::newRow("Alt held, caption in other case: row count")
            << true << "LEXIKON HINZU"
            << "Sichern als"
            << "LEXIKON HINZU"
            << "Sichern als" << true << false;
        QTest::newRow("Alt released: captions back") << false << "Lexikon hinzu"
                                                     << "Sichern als"
                                                     << "Lexikon laden"
                                                     << "Lexikon sichern" << false << false;
        QTest::newRow("no Alt: row count") << false << "Lexikon laden"
                                           << "Lexikon sichern"
                                           << "Lexikon laden"
                                           << "Lexikon sichern" << true << false;
        // The save caption "Sortiere" with the load caption swapped is reset on a tick without
        // Alt, and no count is shown.
        QTest::newRow("no Alt, save button in its step caption: both reset")
            << false << "Lexikon hinzu"
            << "Sortiere"
            << "Lexikon laden"
            << "Lexikon sichern" << false << false;
        // A modal dialog suspends the window's other events, the timer's ticks included.
        QTest::newRow("Alt pressed while a modal dialog is open: nothing")
            << true << "Lexikon laden"
            << "Lexikon sichern"
            << "Lexikon laden"
            << "Lexikon sichern" << false << true;
        QTest::newRow("no Alt while a modal dialog is open: no row count")
            << false << "Lexikon laden"
            << "Lexikon sichern"
            << "Lexikon laden"
            << "Lexikon sichern" << false << true;
    }

    void timer() {
        QFETCH(bool, altDown);
        QFETCH(QString, loadCaptionBefore);
        QFETCH(QString, saveCaptionBefore);
        QFETCH(QString, loadCaptionAfter);
        QFETCH(QString, saveCaptionAfter);
        QFETCH(bool, rowCountShown);
        QFETCH(bool, modalDialogOpen);
        Window w;
        Lexikon& x = w.window;
        // Stopping the timer keeps real ticks from changing captions between setup and the
        // explicit Timer1_Action call below.
        ui::Timer1(x)->stop(); // ticks are driven by hand here
        QDialog dialog(&x);
        dialog.setWindowModality(Qt::ApplicationModal);
        // The dialog is built for every row but shown only in the modal rows, so it blocks the
        // window only there.
        if (modalDialogOpen)
            dialog.show();
        // One row makes the expected count "1"; presetting Label2 to "-" makes any write of the
        // count visible.
        x.table().appendRow(QStringLiteral("Abusus"));
        ui::PushButton1(x)->setText(loadCaptionBefore);
        ui::sichern(x)->setText(saveCaptionBefore);
        ui::Label2(x)->setText(QStringLiteral("-"));
        // The tick reads the modifier state through the scripted prompts rather than the real
        // keyboard, so each row fixes the state here.
        w.prompts->modifiers = altDown ? Qt::AltModifier : Qt::NoModifier;
        x.Timer1_Action();
        QCOMPARE(ui::PushButton1(x)->text(), loadCaptionAfter);
        QCOMPARE(ui::sichern(x)->text(), saveCaptionAfter);
        QCOMPARE(ui::Label2(x)->text(), rowCountShown ? QStringLiteral("1") : QStringLiteral("-"));
        // The scripted prompts must report no failure, for example a prompt that was not scripted.
        QVERIFY(w.prompts->failures().isEmpty());
    }

    void timerRunsOnItsOwn() {
        Window w;
        Lexikon& x = w.window;
        // Timer1 ticks every 100 ms on its own, so each one-second wait below covers several ticks
        // and returns after the first.
        QCOMPARE(ui::Timer1(x)->interval(), 100);
        QVERIFY(ui::Timer1(x)->isActive());
        QSignalSpy ticks(ui::Timer1(x), &QTimer::timeout);

        w.prompts->modifiers = Qt::AltModifier;
        QVERIFY(ticks.wait(1000));
        // The first tick with Alt swaps both captions.
        QCOMPARE(ui::PushButton1(x)->text(), QStringLiteral("Lexikon hinzu"));
        QCOMPARE(ui::sichern(x)->text(), QStringLiteral("Sichern als"));
        w.prompts->modifiers = Qt::NoModifier;
        QVERIFY(ticks.wait(1000));
        // With Alt released, the next tick restores the load caption.
        QCOMPARE(ui::PushButton1(x)->text(), QStringLiteral("Lexikon laden"));

        // The row count follows an added and a deleted row within one tick.
        x.table().appendRow(QStringLiteral("Abusus"));
        x.table().appendRow(QStringLiteral("Oculi"));
        QVERIFY(ticks.wait(1000));
        // The captions are back to normal and Alt is up, so a tick now writes the row count: two
        // appended rows give "2".
        QCOMPARE(ui::Label2(x)->text(), QStringLiteral("2"));
        x.table().removeRow(0);
        QVERIFY(ticks.wait(1000));
        QCOMPARE(ui::Label2(x)->text(), QStringLiteral("1"));
    }

    void escape_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Prompts::SaveAnswer>("answer");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("asked");
        // Unchanged content closes on Escape without asking. Changed content asks once, and Cancel
        // keeps the window open while DontSave closes it.
        QTest::newRow("unchanged, from the search field")
            << "EditField1" << false << Prompts::SaveAnswer::Cancel << true << false;
        QTest::newRow("unchanged, from the table")
            << "ListBox1" << false << Prompts::SaveAnswer::Cancel << true << false;
        QTest::newRow("changed, cancelled in the text area")
            << "EditField2" << true << Prompts::SaveAnswer::Cancel << false << true;
        QTest::newRow("changed, not saved, from the year field")
            << "TextField1" << true << Prompts::SaveAnswer::DontSave << true << true;
    }

    void escape() {
        QFETCH(QString, focus);
        QFETCH(bool, changed);
        QFETCH(Prompts::SaveAnswer, answer);
        QFETCH(bool, closes);
        QFETCH(bool, asked);
        Window w;
        w.window.setLexChanged(changed);
        // The answer is queued even for rows that never ask; asked checks that it went unused
        // there.
        w.prompts->saveAnswers.enqueue(answer);
        QWidget* control = w.control(focus);
        // Escape goes to the control that should have focus in each row, so closing must work from
        // the search field, the table, the text area and the year field alike.
        QTest::keyClick(control, Qt::Key_Escape);
        QCOMPARE(w.window.isVisible(), !closes);
        // askSave must be asked exactly once when the content is changed, and never otherwise.
        QCOMPARE(w.prompts->texts(QStringLiteral("askSave")).size(), asked ? 1 : 0);
    }

    void otherKeysDoNotClose() {
        Window w;
        // F5 on the table and Q on the window itself must leave the window open; only Escape
        // closes it.
        QTest::keyClick(ui::ListBox1(w.window), Qt::Key_F5);
        QTest::keyClick(&w.window, Qt::Key_Q);
        QVERIFY(w.window.isVisible());
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs every private slot. The
// moc include is needed because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
