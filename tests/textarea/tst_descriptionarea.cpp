/*
 * Tests DescriptionArea, a text-editing widget, mostly against the behaviour of Qt's QTextEdit:
 * keys, mouse selection, context menu, input methods, drops, accessibility, grapheme clusters,
 * right-to-left text and very long paragraphs. Each test builds a Fixture, which shows the area in
 * a window of its own and gives it the focus. The test then drives the area with QTest events, and
 * many tests repeat the same input on a QTextEdit and compare carets, texts or signals.
 * Accessibility events reach the tests through recordEvent, which
 * DescriptionAreaAccessible::setListener installs and which appends to the vector seenEvents
 * points at. Each test that installs it clears both again with a scope guard. Tests over
 * megabyte-sized paragraphs watch pieces() to check how much is laid out, and wait until it stops
 * settling.
 */
#include "textarea/descriptionarea.h"

#include "textarea/descriptionareaaccessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// An area of a fixed size in a window of its own, with a line field to take the focus.
struct Fixture {
    // Owns the area and the line field through parent links, so both are deleted with it.
    QWidget window;
    DescriptionArea* area = new DescriptionArea(&window);
    QLineEdit* other = new QLineEdit(&window);
    // The text is set before the window is shown. The focus then goes to the area, and the
    // constructor waits until the window is active, so key events the tests send reach a focused
    // area.
    explicit Fixture(const QString& text = {}) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(area);
        layout->addWidget(other);
        // A fixed 300 by 160 pixels keeps wrapping and page size the same on every run. Several
        // tests give a QTextEdit this same size to compare positions.
        area->setFixedSize(300, 160);
        area->setPlainText(text);
        window.show();
        window.activateWindow();
        area->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    // The centre of the caret rectangle at a text position, used as the point for mouse events on
    // the viewport.
    QPoint pointOf(int position) const { return area->cursorRect(position).center(); }
};

// A paragraph of words without a line feed.
QString paragraph(qsizetype size) {
    // Appends numbered "Blatt i getauft " groups until the text reaches size, then cuts it there.
    // For size 20 that gives "Blatt 0 getauft Blat". There is no line feed, so the whole text is
    // one paragraph.
    QString text;
    for (int i = 0; text.size() < size; ++i)
        text += QStringLiteral("Blatt %1 getauft ").arg(i);
    text.truncate(size);
    return text;
}
// The text events the area sends, as the accessibility update handler sees them.
struct SeenEvent {
    QAccessible::Event type;
    int position = -1; // the change's, the caret's, or the selection's start
    QString text;      // inserted or removed; the selection's end for a selection
    // Compares type, position and text, so an expected event must match all three.
    bool operator==(const SeenEvent&) const = default;
};
// Points at the running test's vector while its listener is installed. Null means recordEvent
// stores nothing.
std::vector<SeenEvent>* seenEvents = nullptr;

// Installed through DescriptionAreaAccessible::setListener. Events from any object other than a
// DescriptionArea are skipped, so a QTextEdit used for comparison adds nothing. Each text event is
// cast to the event subclass its type stands for.
void recordEvent(QAccessibleEvent* event) {
    if (!seenEvents || !qobject_cast<DescriptionArea*>(event->object()))
        return;
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        seenEvents->push_back(
            {event->type(), inserted->changePosition(), inserted->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        seenEvents->push_back({event->type(), removed->changePosition(), removed->textRemoved()});
        break;
    }
    case QAccessible::TextCaretMoved:
        seenEvents->push_back(
            {event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}});
        break;
    case QAccessible::TextSelectionChanged: {
        // The end goes into text as a decimal number: a selection from 2 to 3 is stored as
        // {TextSelectionChanged, 2, "3"}.
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        seenEvents->push_back({event->type(), selection->selectionStart(),
                               QString::number(selection->selectionEnd())});
        break;
    }
    // Every other event type is ignored.
    default:
        break;
    }
}
} // namespace

// QtTest runs each private slot as a test function. A slot named x_data supplies rows, and x runs
// once for each row.
class TestDescriptionArea : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void upAndDownKeepTheColumn_data();
    void upAndDownKeepTheColumn();
    void mouseSelects();
    void tabLeavesTheArea();
    void contextMenuHasTheToolkitsItems();
    void changesAreSignalled();
    void inputMethodComposes();
    void dropsComePlain();
    void longParagraphIsLaidOutWhereShown();
    void aNewWidthKeepsTheTextInView();
    void accessibleTextAndEditing();
    void accessibleEventsOnEveryChange();
    void clusters_data();
    void clusters();
    void typingRunsEndAtBoundaries();
    void wordDeletesAsTheToolkit_data();
    void wordDeletesAsTheToolkit();
    void accessibleUnitsAsTheToolkit_data();
    void accessibleUnitsAsTheToolkit();
    void accessibleEditsTellTheCaretAsTheToolkit_data();
    void accessibleEditsTellTheCaretAsTheToolkit();
    void disabledAreaTakesNoEditsAndSaysWhy();
    void rightToLeftAsTheToolkit_data();
    void rightToLeftAsTheToolkit();
    void caretFarIntoALongParagraphStaysInView();
    void boldFollowsTheTextWhenItsLineIsSplit();
};

// Each row gives a text, a selection as anchor and caret, one key with modifiers, and the text,
// anchor and caret expected afterwards. In two, the first line has 16 characters, the line feed
// sits at 16, the second line starts at 17, and the text ends at 29.
void TestDescriptionArea::keys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("anchorAfter");
    QTest::addColumn<int>("caretAfter");
    const QString two = QStringLiteral("Taufe des Kindes\nzweite Zeile");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int control = Qt::ControlModifier;
    const int both = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("Right") << two << 3 << 3 << int(Qt::Key_Right) << none << two << 4 << 4;
    QTest::newRow("Shift+Right selects")
        << two << 3 << 3 << int(Qt::Key_Right) << shift << two << 3 << 4;
    QTest::newRow("Left ends a selection at its start")
        << two << 2 << 6 << int(Qt::Key_Left) << none << two << 2 << 2;
    // Anchor 6 with caret 2 is a backward selection; Right collapses it to its right end, 6.
    QTest::newRow("Right ends a selection at its end")
        << two << 6 << 2 << int(Qt::Key_Right) << none << two << 6 << 6;
    QTest::newRow("Left at the start stays")
        << two << 0 << 0 << int(Qt::Key_Left) << none << two << 0 << 0;
    // From 20, in the second line, Home goes to that line's start, 17.
    QTest::newRow("Home: start of the line")
        << two << 20 << 20 << int(Qt::Key_Home) << none << two << 17 << 17;
    QTest::newRow("Shift+End: to the line's end")
        << two << 2 << 2 << int(Qt::Key_End) << shift << two << 2 << 16;
    // 29 is the end of the whole text.
    QTest::newRow("Control+End") << two << 2 << 2 << int(Qt::Key_End) << control << two << 29 << 29;
    QTest::newRow("Control+Shift+Home")
        << two << 20 << 20 << int(Qt::Key_Home) << both << two << 20 << 0;
    // From 1 inside "Taufe" to 6, the start of "des".
    QTest::newRow("Control+Right: the next word")
        << two << 1 << 1 << int(Qt::Key_Right) << control << two << 6 << 6;
    // From 8 inside "des" back to its start, 6, with the anchor kept at 8.
    QTest::newRow("Control+Shift+Left: the word before")
        << two << 8 << 8 << int(Qt::Key_Left) << both << two << 8 << 6;
    // Both lines fit in the 160-pixel-high area, so one page down reaches the end.
    QTest::newRow("PageDown in a short text: the end")
        << two << 2 << 2 << int(Qt::Key_PageDown) << none << two << 29 << 29;
    QTest::newRow("Shift+PageUp in a short text: to the start")
        << two << 20 << 20 << int(Qt::Key_PageUp) << shift << two << 20 << 0;
    QTest::newRow("Backspace") << "abc" << 2 << 2 << int(Qt::Key_Backspace) << none << "ac" << 1
                               << 1;
    QTest::newRow("Backspace at the start")
        << "abc" << 0 << 0 << int(Qt::Key_Backspace) << none << "abc" << 0 << 0;
    QTest::newRow("Delete") << "abc" << 1 << 1 << int(Qt::Key_Delete) << none << "ac" << 1 << 1;
    // The selection from 3 back to 1 covers "bc".
    QTest::newRow("Delete takes the selection")
        << "abcd" << 3 << 1 << int(Qt::Key_Delete) << none << "ad" << 1 << 1;
    // Removes "des" from 6 to 9 but not the blank before it, which leaves two blanks.
    QTest::newRow("Control+Backspace: the word before")
        << "Taufe des Kindes" << 9 << 9 << int(Qt::Key_Backspace) << control << "Taufe  Kindes" << 6
        << 6;
    // Removes "des " from 6 to 10, the word together with its trailing blank.
    QTest::newRow("Control+Delete: the word after")
        << "Taufe des Kindes" << 6 << 6 << int(Qt::Key_Delete) << control << "Taufe Kindes" << 6
        << 6;
    // Return inserts a line feed, and the caret lands after it.
    QTest::newRow("Enter: a line break")
        << "ab" << 1 << 1 << int(Qt::Key_Return) << none << "a\nb" << 2 << 2;
    // The selection from 1 to 3 ("bc") is replaced by "x", with the caret after it at 2.
    QTest::newRow("a letter replaces the selection")
        << "abcd" << 1 << 3 << int(Qt::Key_X) << none << "axd" << 2 << 2;
    // The emoji is one surrogate pair, two code units at 1 and 2; Backspace at 3 removes both.
    QTest::newRow("Backspace takes a character of two halves whole")
        << QString::fromUtf8("a😀") << 3 << 3 << int(Qt::Key_Backspace) << none << "a" << 1 << 1;
}

// setSelection takes the anchor and a signed length, caret - anchor. A caret before the anchor
// therefore gives a negative length and a backward selection.
void TestDescriptionArea::keys() {
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Fixture f(text);
    f.area->setSelection(anchor, caret - anchor);
    QTest::keyClick(f.area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(f.area->toPlainText(), "textAfter");
    QTEST(f.area->anchorPosition(), "anchorAfter");
    QTEST(f.area->caretPosition(), "caretAfter");
}

void TestDescriptionArea::upAndDownKeepTheColumn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QList<int>>("carets");
    // The first line has 16 characters. "ab" sits at 17 and 18, with a line feed at 19, and the
    // last line runs from 20 to 36.
    const QString lines = QStringLiteral("lange Zeile hier\nab\nlange Zeile hier");
    // From column 12, Down lands at 19, the end of "ab", and the next Down goes to 32, column 12
    // of the last line; Up and Up return through 19 to 12. In the second row, from 3, Up in the
    // first line stays at 3. Down goes to 19, then to 23, column 3 of the last line, and the last
    // Down stays there.
    QTest::newRow("down over a short line and on at the same place")
        << lines << 12 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Up, Qt::Key_Up}
        << QList<int>{19, 32, 19, 12};
    // As in the toolkit's text area: the caret stays.
    QTest::newRow("up in the first line and down in the last stay")
        << lines << 3 << QList<int>{Qt::Key_Up, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}
        << QList<int>{3, 19, 23, 23};
}

// Records the caret after each key, then feeds the same keys to a QTextEdit of the same size from
// the same start. It expects the same list from both, so the expected numbers are the toolkit's
// too.
void TestDescriptionArea::upAndDownKeepTheColumn() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(QList<int>, keys);
    QFETCH(QList<int>, carets);
    Fixture f(text);
    f.area->setCaretPosition(start);
    QList<int> seen;
    for (const int key : keys) {
        QTest::keyClick(f.area, Qt::Key(key));
        seen.append(f.area->caretPosition());
    }
    QCOMPARE(seen, carets);
    // The toolkit's own text area, given the same keys, stands at the same places.
    QTextEdit edit;
    edit.setPlainText(text);
    edit.resize(300, 160);
    edit.show();
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(start);
    edit.setTextCursor(cursor);
    QList<int> toolkit;
    for (const int key : keys) {
        QTest::keyClick(&edit, Qt::Key(key));
        toolkit.append(edit.textCursor().position());
    }
    QCOMPARE(toolkit, carets);
}

void TestDescriptionArea::mouseSelects() {
    Fixture f(QStringLiteral("Taufe des Kindes\nzweite Zeile"));
    QWidget* viewport = f.area->viewport();
    // A click places the caret without selecting.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, f.pointOf(7));
    QCOMPARE(f.area->caretPosition(), 7);
    QVERIFY(!f.area->hasSelection());
    // Shift+click extends from the caret at 7 to 20, keeping 7 as the anchor.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::ShiftModifier, f.pointOf(20));
    QCOMPARE(f.area->anchorPosition(), 7);
    QCOMPARE(f.area->caretPosition(), 20);
    // Dragging from a place outside the selection selects anew.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, f.pointOf(25));
    // The earlier click at 25 dropped the old selection. The drag goes from 2 to 12, positions 2
    // to 12 of the first line, which is "ufe des Ki".
    QTest::mousePress(viewport, Qt::LeftButton, {}, f.pointOf(2));
    // The move is sent straight to the viewport with the left button held, as a drag sends it.
    QMouseEvent move(QEvent::MouseMove, f.pointOf(12), viewport->mapToGlobal(f.pointOf(12)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.pointOf(12));
    QCOMPARE(f.area->selectedText(), QStringLiteral("ufe des Ki"));
    // A double click selects the word.
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, f.pointOf(19));
    // Position 19 lies in "zweite", which runs from 17 to 23.
    QCOMPARE(f.area->selectedText(), QStringLiteral("zweite"));
    // A third click selects the paragraph.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, f.pointOf(19));
    // A click right after the double click counts as a third click. It selects the whole second
    // line without its line feed.
    QCOMPARE(f.area->selectedText(), QStringLiteral("zweite Zeile"));
    // Dragging on from a double click selects whole words.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    // The wait before this lets the earlier clicks expire, so this press starts a new click count.
    // The double-click event at 7 then selects "des", from 6 to 9.
    QTest::mousePress(viewport, Qt::LeftButton, {}, f.pointOf(7));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.pointOf(7));
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, f.pointOf(7),
                            viewport->mapToGlobal(f.pointOf(7)), Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
    QApplication::sendEvent(viewport, &doubleClick);
    QCOMPARE(f.area->selectedText(), QStringLiteral("des"));
    // Moving on to 12 with the button still down extends by whole words, to the end of "Kindes" at
    // 16.
    QMouseEvent onward(QEvent::MouseMove, f.pointOf(12), viewport->mapToGlobal(f.pointOf(12)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &onward);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, f.pointOf(12));
    QCOMPARE(f.area->selectedText(), QStringLiteral("des Kindes"));
}

// Tab must move the focus to the line field instead of inserting a tab: both the text and
// textChanged stay untouched.
void TestDescriptionArea::tabLeavesTheArea() {
    Fixture f(QStringLiteral("Text"));
    QSignalSpy changes(f.area, &DescriptionArea::textChanged);
    QTest::keyClick(f.area, Qt::Key_Tab);
    QVERIFY(f.other->hasFocus());
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Text"));
    QCOMPARE(changes.count(), 0);
}

// The same commands, texts and states as the toolkit's own text area shows; with the toolkit's
// German catalogue where it is installed.
void TestDescriptionArea::contextMenuHasTheToolkitsItems() {
    // If the German Qt catalogue can't be loaded, the menu is only compared with the reference,
    // and the German label isn't checked.
    QTranslator translator;
    const bool german = translator.load(QStringLiteral("qtbase_de"),
                                        QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (german)
        QCoreApplication::installTranslator(&translator);
    // Lists each action as its text, as "-" for a separator, and with " (off)" after a disabled
    // action. It then deletes the menu, which the caller of createStandardContextMenu owns.
    const auto items = [](QMenu* menu) {
        QStringList result;
        for (QAction* action : menu->actions())
            result.append(action->isSeparator()
                              ? QStringLiteral("-")
                              : action->text() + (action->isEnabled() ? "" : " (off)"));
        delete menu;
        return result;
    };
    // Runs once without and once with a selection. The clipboard holds text only in the second
    // run, so the enabled state of Paste differs as well.
    for (const bool selected : {false, true}) {
        QApplication::clipboard()->setText(selected ? QStringLiteral("x") : QString());
        Fixture f(QStringLiteral("Kopf"));
        QTextEdit reference;
        reference.setUndoRedoEnabled(false);
        reference.setPlainText(QStringLiteral("Kopf"));
        if (selected) {
            f.area->setSelection(1, 2);
            QTextCursor cursor = reference.textCursor();
            cursor.setPosition(1);
            cursor.setPosition(3, QTextCursor::KeepAnchor);
            reference.setTextCursor(cursor);
        }
        // Both menus must list the same items, in the same order and with the same states.
        const QStringList own = items(f.area->createStandardContextMenu());
        QCOMPARE(own, items(reference.createStandardContextMenu()));
        if (german)
            QVERIFY2(own.join(u' ').contains(QStringLiteral("Alles auswählen")),
                     qPrintable(own.join(u' ')));
        // The commands do what they say.
        if (selected) {
            // Index 3 is Cut, as the entry order just matched against the reference confirms. With
            // "op" selected in "Kopf", cutting leaves "Kf" and puts "op" on the clipboard.
            QMenu* menu = f.area->createStandardContextMenu();
            menu->actions().at(3)->trigger(); // Cut
            delete menu;
            QCOMPARE(f.area->toPlainText(), QStringLiteral("Kf"));
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("op"));
        }
    }
    // Runs in both cases; removing a translator that was never installed has no effect.
    QCoreApplication::removeTranslator(&translator);
}

void TestDescriptionArea::changesAreSignalled() {
    // Ten characters: "Kopf", a line feed, "Rumpf".
    Fixture f(QStringLiteral("Kopf\nRumpf"));
    QList<QList<int>> changes;
    QStringList order;
    // Each contentsChange is recorded as position, removed count and added count. The order list
    // checks that it arrives before textChanged.
    connect(f.area, &DescriptionArea::contentsChange, f.area, [&](int at, int removed, int added) {
        changes.append({at, removed, added});
        order.append(QStringLiteral("contents"));
    });
    connect(f.area, &DescriptionArea::textChanged, f.area, [&] { order.append("text"); });
    f.area->setCaretPosition(4);
    // Typing "s" at 4 gives {4, 0, 1}, and the text grows to 11.
    QTest::keyClick(f.area, Qt::Key_S);
    f.area->setSelection(0, 2);
    // Pasting "ab\r\ncd" over the first two characters adds 5, not 6, because the carriage return
    // and line feed arrive as one line feed. The text is now 14 long.
    QApplication::clipboard()->setText(QStringLiteral("ab\r\ncd"));
    f.area->paste();
    f.area->setSelection(0, 1);
    // Cutting one character gives {0, 1, 0} and leaves 13.
    f.area->cut();
    f.area->setBold(0, 3); // a format change only
    // Replacing all 13 characters with 3 gives the last entry, {0, 13, 3}.
    f.area->setPlainText(QStringLiteral("neu"));
    const QList<QList<int>> expected{{4, 0, 1}, {0, 2, 5}, {0, 1, 0}, {0, 13, 3}};
    QCOMPARE(changes, expected);
    // Four pairs for four text changes; the bold change between them leaves no entry.
    QCOMPARE(order, (QStringList{"contents", "text", "contents", "text", "contents", "text",
                                 "contents", "text"}));
    // Text set from outside is plain.
    QVERIFY(!f.area->styledText().isBold(0));
}

void TestDescriptionArea::inputMethodComposes() {
    Fixture f(QStringLiteral("Kopf"));
    // The whole text is bold, so the format of the committed character can be checked.
    f.area->setBold(0, 4);
    f.area->setCaretPosition(4);
    // A picture taken before composing. The preedit "^" must change the drawing but not the text.
    const QImage before = f.area->viewport()->grab().toImage();
    QInputMethodEvent compose(QStringLiteral("^"), {});
    QApplication::sendEvent(f.area, &compose);
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopf")); // composing is no change yet
    QVERIFY(f.area->viewport()->grab().toImage() != before);
    QInputMethodEvent commit;
    // Committing inserts "ê" at the caret in place of the preedit.
    commit.setCommitString(QStringLiteral("ê"));
    QApplication::sendEvent(f.area, &commit);
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopfê"));
    QCOMPARE(f.area->caretPosition(), 5);
    QVERIFY(f.area->styledText().isBold(4)); // typed: the format at the caret
    QCOMPARE(f.area->inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("Kopfê"));
    QCOMPARE(f.area->inputMethodQuery(Qt::ImCursorPosition).toInt(), 5);

    // While composing, the candidate window goes to the caret inside the composed text, in the
    // area's own coordinates.
    const QRect caret = f.area->cursorRect().translated(f.area->viewport()->pos());
    // The caret rectangle in the area's coordinates: cursorRect() shifted by the viewport's offset
    // within the area.
    QCOMPARE(f.area->inputMethodQuery(Qt::ImCursorRectangle).toRect(), caret);
    // The input method hears of each move of the caret, inside the composed text too.
    QSignalSpy moved(QGuiApplication::inputMethod(), &QInputMethod::cursorRectangleChanged);
    // A preedit "abc" with its cursor attribute at 2 puts the caret inside it. The rectangle then
    // lies on the same line, right of the committed caret and left of the end of "abc", and the
    // input method gets exactly one cursorRectangleChanged.
    QInputMethodEvent longer(QStringLiteral("abc"),
                             {{QInputMethodEvent::Cursor, 2, 1, QVariant()}});
    QApplication::sendEvent(f.area, &longer);
    QCOMPARE(moved.count(), 1);
    const QRect inside = f.area->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QCOMPARE(inside.top(), caret.top());
    QVERIFY(inside.left() > caret.left());
    QVERIFY(inside.left() < caret.left() + QFontMetrics(f.area->font()).horizontalAdvance("abc"));
    // A click elsewhere ends the composing: nothing of it is drawn any more, and nothing moved
    // into the text.
    QTest::mouseClick(f.area->viewport(), Qt::LeftButton, {}, f.pointOf(0));
    // The click at 0 ends composing: the caret rectangle is reported again, now at position 0, and
    // "abc" is never committed.
    QVERIFY(moved.count() > 1);
    QCOMPARE(f.area->inputMethodQuery(Qt::ImCursorRectangle).toRect(),
             f.area->cursorRect(0).translated(f.area->viewport()->pos()));
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopfê"));
}

void TestDescriptionArea::dropsComePlain() {
    Fixture f(QStringLiteral("Kopf"));
    f.area->setBold(0, 4);
    QMimeData data;
    data.setText(QStringLiteral("xy"));
    // The drop point is position 2, between "Ko" and "pf".
    const QPoint at = f.pointOf(2);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(f.area->viewport(), &enter);
    // The area must accept the drag when it enters, before the drop is sent.
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(f.area->viewport(), &drop);
    // Dropped text is inserted plain, even inside bold text, and the bold around it stays: "p",
    // now at 4, is still bold.
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Koxypf"));
    QVERIFY(!f.area->styledText().isBold(2));
    QVERIFY(f.area->styledText().isBold(4));
}

void TestDescriptionArea::longParagraphIsLaidOutWhereShown() {
    // 1 << 20 is 1,048,576 characters in a single paragraph.
    const qsizetype size = 1 << 20;
    Fixture f(paragraph(size));
    const qsizetype limit = TextPieces::defaultPieceLimit;
    // Opening such a text lays out no more than two pieces' worth of characters.
    QVERIFY(f.area->pieces().laidOutCharacters() <= 2 * limit);
    // A key lays out the piece it changed, no more.
    f.area->setCaretPosition(100);
    // layoutsMade counts layouts; typing at 100 may add at most one.
    const qint64 made = f.area->pieces().layoutsMade();
    QTest::keyClick(f.area, Qt::Key_A);
    // size + 1 after the typed "a".
    QCOMPARE(f.area->styledText().size(), size + 1);
    QVERIFY(f.area->pieces().layoutsMade() - made <= 1);
    // The end is shown with the caret, and what lies between is still not laid out.
    QTest::keyClick(f.area, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f.area->caretPosition(), size + 1);
    QVERIFY(f.area->viewport()->rect().contains(f.area->cursorRect().center()));
    // Jumping to the end lays out text near the end, and still no more than five pieces' worth of
    // the million characters.
    QVERIFY(f.area->pieces().laidOutCharacters() <= 5 * limit);
    // The lines there come to wrap as in the whole paragraph soon after, the caret still shown.
    QTRY_VERIFY_WITH_TIMEOUT(!f.area->pieces().isSettling(), 30000);
    // Once settling stops, within 30 seconds, the caret is unchanged and still in view, and the
    // laid-out amount is still within five pieces.
    QCOMPARE(f.area->caretPosition(), size + 1);
    QVERIFY(f.area->viewport()->rect().contains(f.area->cursorRect().center()));
    QVERIFY(f.area->pieces().laidOutCharacters() <= 5 * limit);
    // Up across a piece boundary near the end and back down.
    const int piece = f.area->pieces().count() - 1;
    // The start of the last piece. From two characters into it, Up must cross into the piece
    // before, and Down must come back to the same column, 2 past the boundary.
    const int second = static_cast<int>(f.area->pieces().start(piece));
    f.area->setCaretPosition(second + 2);
    QTest::keyClick(f.area, Qt::Key_Up);
    QVERIFY(f.area->caretPosition() < second);
    QTest::keyClick(f.area, Qt::Key_Down);
    QCOMPARE(f.area->caretPosition(), second + 2);
    // Scrolled back to the top, the first line is shown again.
    QTest::keyClick(f.area, Qt::Key_Home, Qt::ControlModifier);
    // At the top, the caret's line starts at y 0, and the point 2 pixels down at the left edge is
    // position 0.
    QCOMPARE(f.area->cursorRect().top(), 0);
    QCOMPARE(f.area->positionAt(QPoint(0, 2)), 0);
    // PageDown moves the caret and the view by a page.
    QTest::keyClick(f.area, Qt::Key_PageDown);
    // PageDown moves the caret off 0, keeps it in view, and scrolls so the top line no longer
    // starts at position 0.
    QVERIFY(f.area->caretPosition() > 0);
    QVERIFY(f.area->viewport()->rect().contains(f.area->cursorRect().center()));
    QVERIFY(f.area->positionAt(QPoint(0, 2)) > 0);
}

void TestDescriptionArea::aNewWidthKeepsTheTextInView() {
    // 300000 characters; placing the caret in the middle scrolls the view there.
    Fixture f(paragraph(300000));
    f.area->setCaretPosition(150000);
    QTRY_VERIFY_WITH_TIMEOUT(!f.area->pieces().isSettling(), 30000);
    // The text position at the top-left of the view, read after settling. A value above 100000
    // shows the view has moved far down.
    const int top = f.area->positionAt(QPoint(0, 2));
    QVERIFY(top > 100000);
    // Wider, the lines above hold more: the text at the top and the caret stay in view.
    f.area->setFixedSize(500, 160);
    // After the wider layout settles, the line that holds the old top position must start within
    // one line height of the top edge.
    QTRY_VERIFY_WITH_TIMEOUT(!f.area->pieces().isSettling(), 30000);
    const QRect line = f.area->cursorRect(top);
    QVERIFY2(line.top() > -line.height() && line.top() < line.height(),
             qPrintable(QString::number(line.top())));
    QVERIFY(f.area->viewport()->rect().contains(f.area->cursorRect().center()));
}

// Runs each private slot in the order declared. The functions defined below still belong to the
// class declared above.
QTEST_MAIN(TestDescriptionArea)
#include "tst_descriptionarea.moc"

void TestDescriptionArea::accessibleTextAndEditing() {
    // 23 characters: "Kopf Zeile" (10), a line feed at 10, then "zweite Zeile" from 11 to 23.
    Fixture f(QStringLiteral("Kopf Zeile\nzweite Zeile"));
    f.area->setBold(0, 10);
    // The interfaces are fetched through QAccessible, the same way assistive technology reaches
    // them.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.area);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::EditableText);
    const QAccessible::State state = accessible->state();
    QVERIFY(state.editable);
    QVERIFY(state.multiLine);
    QVERIFY(state.focusable);
    QAccessibleTextInterface* text = accessible->textInterface();
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QVERIFY(text);
    QVERIFY(editable);

    QCOMPARE(text->characterCount(), 23);
    QCOMPARE(text->text(5, 10), QStringLiteral("Zeile"));
    int start = -1;
    int end = -1;
    // Formats the found text with its half-open range, for example "e [6,7)" for the character at
    // 6.
    const auto at = [&](int offset, QAccessible::TextBoundaryType type) {
        const QString found = text->textAtOffset(offset, type, &start, &end);
        return QStringLiteral("%1 [%2,%3)").arg(found).arg(start).arg(end);
    };
    QCOMPARE(at(6, QAccessible::CharBoundary), QStringLiteral("e [6,7)"));
    // A word carries its trailing blanks (here the line feed).
    QCOMPARE(at(6, QAccessible::WordBoundary), QStringLiteral("Zeile\n [5,11)"));
    // Offset 12 lies in the second line, which spans 11 to 23.
    QCOMPARE(at(12, QAccessible::LineBoundary), QStringLiteral("zweite Zeile [11,23)"));
    // The first paragraph, including its line feed.
    QCOMPARE(at(3, QAccessible::ParagraphBoundary), QStringLiteral("Kopf Zeile\n [0,11)"));
    QCOMPARE(text->textAfterOffset(3, QAccessible::ParagraphBoundary, &start, &end),
             QStringLiteral("zweite Zeile"));
    QCOMPARE(text->textBeforeOffset(13, QAccessible::ParagraphBoundary, &start, &end),
             QStringLiteral("Kopf Zeile\n"));
    // The word before the one at 7 ("Zeile") is "Kopf", with its blank.
    QCOMPARE(text->textBeforeOffset(7, QAccessible::WordBoundary, &start, &end),
             QStringLiteral("Kopf "));
    // A walk by words meets every word once and never a blank alone.
    QStringList words;
    // Starts at 0 and jumps to the start that textAfterOffset reports. The cap of 10 ends the loop
    // if no negative start ever comes, and the expected four words reject any other walk.
    for (int offset = 0; offset >= 0 && words.size() < 10;) {
        words.append(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end));
        text->textAfterOffset(offset, QAccessible::WordBoundary, &start, &end);
        offset = start;
    }
    QCOMPARE(words, (QStringList{"Kopf ", "Zeile\n", "zweite ", "Zeile"}));
    // The bold first line, and the plain rest.
    QVERIFY(text->attributes(2, &start, &end).contains(QLatin1String("font-weight:bold")));
    QCOMPARE(std::pair(start, end), std::pair(0, 10));
    QVERIFY(text->attributes(15, &start, &end).contains(QLatin1String("font-weight:normal")));
    QCOMPARE(std::pair(start, end), std::pair(10, 23));

    // A caret and a selection set through the interface land in the area and read back unchanged.
    text->setCursorPosition(3);
    QCOMPARE(f.area->caretPosition(), 3);
    QCOMPARE(text->cursorPosition(), 3);
    QCOMPARE(text->selectionCount(), 0);
    // Sets selection number 0 to the range 5..10, which is "Zeile".
    text->setSelection(0, 5, 10);
    QCOMPARE(f.area->selectedText(), QStringLiteral("Zeile"));
    QCOMPARE(text->selectionCount(), 1);
    text->selection(0, &start, &end);
    QCOMPARE(std::pair(start, end), std::pair(5, 10));
    text->removeSelection(0);
    QCOMPARE(text->selectionCount(), 0);

    // Edits through the area's own editing, each a step of undo of its own.
    QSignalSpy changes(f.area, &DescriptionArea::contentsChange);
    // Each of the three edits gives one contentsChange and one undoStepBoundary.
    QSignalSpy boundaries(f.area, &DescriptionArea::undoStepBoundary);
    // Inserting "!" at 4, deleting 4..5, then replacing 0..4 with "Haupt" leaves "Haupt
    // Zeile\nzweite Zeile".
    editable->insertText(4, QStringLiteral("!"));
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopf! Zeile\nzweite Zeile"));
    editable->deleteText(4, 5);
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopf Zeile\nzweite Zeile"));
    editable->replaceText(0, 4, QStringLiteral("Haupt"));
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Haupt Zeile\nzweite Zeile"));
    QCOMPARE(changes.count(), 3);
    QCOMPARE(boundaries.count(), 3);

    // A letter with its accent, and a flag, are one character to the reader.
    f.area->setPlainText(QStringLiteral("e\u0301\U0001F1E9\U0001F1EAx"));
    // "e" and its combining acute accent form one unit, [0,2). The two regional indicators, each a
    // surrogate pair, form one flag, [2,6), which is found from offset 3 inside it.
    QCOMPARE(at(0, QAccessible::CharBoundary), QStringLiteral("e\u0301 [0,2)"));
    QCOMPARE(at(3, QAccessible::CharBoundary), QStringLiteral("\U0001F1E9\U0001F1EA [2,6)"));
}

void TestDescriptionArea::accessibleEventsOnEveryChange() {
    std::vector<SeenEvent> seen;
    // The listener is installed before the fixture. The guard removes both the listener and the
    // pointer on every exit from the function, failed checks included.
    seenEvents = &seen;
    DescriptionAreaAccessible::setListener(recordEvent);
    const auto stop = qScopeGuard([] {
        DescriptionAreaAccessible::setListener(nullptr);
        seenEvents = nullptr;
    });
    Fixture f(QStringLiteral("abc"));
    f.area->setCaretPosition(3);
    // Drops the events from setting up, so only the key's events are compared.
    seen.clear();
    using A = QAccessible;
    // Typing "x" at 3 gives exactly an insertion at 3 and a caret move to 4, in that order.
    QTest::keyClick(f.area, Qt::Key_X);
    QCOMPARE(seen, (std::vector<SeenEvent>{{A::TextInserted, 3, QStringLiteral("x")},
                                           {A::TextCaretMoved, 4, {}}}));
    seen.clear();
    // Backspace may send other events too, so the removal is searched for and only the last event,
    // the caret at 3, is fixed.
    QTest::keyClick(f.area, Qt::Key_Backspace);
    QVERIFY(std::find(seen.begin(), seen.end(),
                      SeenEvent{A::TextRemoved, 3, QStringLiteral("x")}) != seen.end());
    QCOMPARE(seen.back(), (SeenEvent{A::TextCaretMoved, 3, {}}));
    seen.clear();
    // Shift+Left from 3 selects 2 to 3, recorded as {2, "3"}.
    QTest::keyClick(f.area, Qt::Key_Left, Qt::ShiftModifier);
    QVERIFY(std::find(seen.begin(), seen.end(),
                      SeenEvent{A::TextSelectionChanged, 2, QStringLiteral("3")}) != seen.end());
    // A long text: a key's events carry the key's character, not the text.
    f.area->setPlainText(QString(1 << 20, u'a'));
    f.area->setCaretPosition(1000);
    seen.clear();
    QTest::keyClick(f.area, Qt::Key_B);
    // In a text of a million characters, the first event after typing "b" at 1000 carries only
    // "b".
    QCOMPARE(seen.front(), (SeenEvent{A::TextInserted, 1000, QStringLiteral("b")}));
}

void TestDescriptionArea::clusters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");
    // "e" plus a combining mark (0..2), then "x".
    const QString accent = QStringLiteral("e\u0301x");
    // "a", then three emoji of two code units each joined by two zero-width joiners, 8 units from
    // 1 to 9, then "b".
    const QString family = QString::fromUcs4(U"a\U0001F468\u200D\U0001F469\u200D\U0001F467b");
    // Two regional indicators of two units each, from 0 to 4, then "x".
    const QString flag = QString::fromUcs4(U"\U0001F1E9\U0001F1EAx");
    const int none = Qt::NoModifier;
    // Each row names the starting caret, the key and modifiers, the caret expected afterwards and
    // the text expected afterwards.
    QTest::newRow("Right over a letter with its accent")
        << accent << 0 << int(Qt::Key_Right) << none << 2 << accent;
    QTest::newRow("Left over a letter with its accent")
        << accent << 2 << int(Qt::Key_Left) << none << 0 << accent;
    QTest::newRow("Right over a family")
        << family << 1 << int(Qt::Key_Right) << none << 9 << family;
    QTest::newRow("Left over a family") << family << 9 << int(Qt::Key_Left) << none << 1 << family;
    QTest::newRow("Right over a flag") << flag << 0 << int(Qt::Key_Right) << none << 4 << flag;
    QTest::newRow("Shift+Right selects the letter with its accent")
        << accent << 0 << int(Qt::Key_Right) << int(Qt::ShiftModifier) << 2 << accent;
    QTest::newRow("Delete takes the accent with its letter")
        << accent << 0 << int(Qt::Key_Delete) << none << 0 << QStringLiteral("x");
    QTest::newRow("Delete takes the whole flag")
        << flag << 0 << int(Qt::Key_Delete) << none << 0 << QStringLiteral("x");
    // Backspace at 2 removes only the combining mark at 1, leaving "ex" with the caret at 1.
    QTest::newRow("Backspace takes only the accent")
        << accent << 2 << int(Qt::Key_Backspace) << none << 1 << QStringLiteral("ex");
    // Backspace at 9 removes the last emoji, units 7 and 8, but keeps the joiner before it; the
    // caret goes to 7.
    QTest::newRow("Backspace takes the last emoji of a family, whole")
        << family << 9 << int(Qt::Key_Backspace) << none << 7
        << QString::fromUcs4(U"a\U0001F468\u200D\U0001F469\u200Db");
}

void TestDescriptionArea::clusters() {
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, caret);
    QFETCH(QString, after);
    Fixture f(text);
    f.area->setCaretPosition(start);
    QTest::keyClick(f.area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(f.area->caretPosition(), caret);
    QCOMPARE(f.area->toPlainText(), after);
    // With Shift, the anchor must stay at the starting position.
    if (modifiers & Qt::ShiftModifier)
        QCOMPARE(f.area->anchorPosition(), start);
}

void TestDescriptionArea::typingRunsEndAtBoundaries() {
    // The area tells where a step of undo begins; the owner's history cuts there.
    Fixture f(QStringLiteral("Kopf"));
    QSignalSpy boundaries(f.area, &DescriptionArea::undoStepBoundary);
    f.area->setCaretPosition(4);
    QTest::keyClicks(f.area, QStringLiteral("abc"));
    // Three typed letters form one run, so there is one boundary.
    QCOMPARE(boundaries.count(), 1);
    QTest::keyClick(f.area, Qt::Key_Backspace);
    QTest::keyClick(f.area, Qt::Key_Backspace);
    // The first Backspace starts a new step, and the second joins it.
    QCOMPARE(boundaries.count(), 2);
    QTest::keyClick(f.area, Qt::Key_Left);
    QTest::keyClick(f.area, Qt::Key_Delete);
    QTest::keyClick(f.area, Qt::Key_Delete);
    // Left alone adds no boundary. The first Delete starts a step, and the second joins it.
    QCOMPARE(boundaries.count(), 3);
    QTest::keyClicks(f.area, QStringLiteral("de"));
    // Typing after deleting starts another step.
    QCOMPARE(boundaries.count(), 4);
    f.area->selectAll();
    f.area->removeSelectedText();
    // Removing the selection is a step of its own.
    QCOMPARE(boundaries.count(), 5);
    f.area->insertText(QStringLiteral("eingefügt"), StyledText::Format::Plain);
    QTest::keyClicks(f.area, QStringLiteral("!"));
    // insertText and the "!" typed after it each start a step: two more, seven in all.
    QCOMPARE(boundaries.count(), 7);
    QCOMPARE(f.area->toPlainText(), QStringLiteral("eingefügt!"));
}

void TestDescriptionArea::wordDeletesAsTheToolkit_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    // "er sagte ", then „ at 9, "Zitat" from 10 to 15, “ at 15, a blank at 16, then "und ging...".
    const QString quote = QStringLiteral("er sagte \u201EZitat\u201C und ging...");
    const int back = Qt::Key_Backspace;
    const int forward = Qt::Key_Delete;
    QTest::newRow("back over a word and its blank") << QStringLiteral("Taufe im Dom") << 9 << back;
    QTest::newRow("back in the middle of a word") << QStringLiteral("Taufe im Dom") << 3 << back;
    // 16 is right after the closing quote.
    QTest::newRow("back over a quoted word") << quote << 16 << back;
    QTest::newRow("back over three dots") << quote << int(quote.size()) << back;
    // 12 is the start of "zweite", right after the line feed at 11.
    QTest::newRow("back at a line start") << QStringLiteral("erste Zeile\nzweite") << 12 << back;
    QTest::newRow("forward over a word") << QStringLiteral("Taufe im Dom") << 0 << forward;
    QTest::newRow("forward over a quoted word") << quote << 9 << forward;
    // 11 is the line feed at the end of "erste Zeile".
    QTest::newRow("forward at a line end")
        << QStringLiteral("erste Zeile\nzweite") << 11 << forward;
}

// There are no fixed expected values: after Ctrl plus the key, the area's text and caret must
// equal those of a QTextEdit given the same text, caret and key.
void TestDescriptionArea::wordDeletesAsTheToolkit() {
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(int, key);
    Fixture f(text);
    f.area->setCaretPosition(caret);
    QTest::keyClick(f.area, Qt::Key(key), Qt::ControlModifier);
    QTextEdit edit;
    edit.setPlainText(text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(caret);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(f.area->toPlainText(), edit.toPlainText());
    QCOMPARE(f.area->caretPosition(), edit.textCursor().position());
}

// Words and sentences as assistive technology reads them: a word from its start to the next
// word's start (its trailing blanks with it), where the toolkit's own text area has the same
// word starting at the same place, without the blanks; at the end of the text the same word
// and sentence as there.
void TestDescriptionArea::accessibleUnitsAsTheToolkit_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("words, punctuation and two blanks")
        << QStringLiteral("Kopf Zeile.  Zweiter Satz hier\nzweite Zeile ende. ");
    QTest::newRow("blanks before the first word") << QStringLiteral("  Kopf, Zeile.");
    QTest::newRow("ends in a word") << QStringLiteral("Satz eins. Satz zwei");
    QTest::newRow("an empty paragraph, a blank at the end") << QStringLiteral("a\n\nb ");
    QTest::newRow("umlauts and a number") << QStringLiteral("Gödel für 1750 Täufling");
}

void TestDescriptionArea::accessibleUnitsAsTheToolkit() {
    QFETCH(QString, text);
    Fixture f(text);
    QTextEdit edit;
    edit.setPlainText(text);
    QAccessibleTextInterface* own = QAccessible::queryAccessibleInterface(f.area)->textInterface();
    QAccessibleTextInterface* toolkit =
        QAccessible::queryAccessibleInterface(&edit)->textInterface();
    // Formats a unit as its text with its range, as in accessibleTextAndEditing.
    const auto unit = [](QAccessibleTextInterface* from, int offset,
                         QAccessible::TextBoundaryType type) {
        int start = -1;
        int end = -1;
        const QString found = from->textAtOffset(offset, type, &start, &end);
        return QStringLiteral("%1 [%2,%3)").arg(found).arg(start).arg(end);
    };
    // Covers every offset, including the end of the text.
    for (int offset = 0; offset <= text.size(); ++offset) {
        int start = -1;
        int end = -1;
        const QString word = own->textAtOffset(offset, QAccessible::WordBoundary, &start, &end);
        // The returned text must be exactly the range it reports.
        QCOMPARE(word, text.mid(start, end - start));
        // The blanks behind the word, and no more.
        QString bare = word;
        // bare is the word without its trailing whitespace, and it may not itself hold a blank or
        // a line feed.
        while (!bare.isEmpty() && bare.back().isSpace())
            bare.chop(1);
        QVERIFY2(!bare.contains(u' ') && !bare.contains(u'\n'), qPrintable(word));
        const QString expected = unit(toolkit, offset, QAccessible::WordBoundary);
        // The stripped word, from its start to its own end, must equal the toolkit's unit at the
        // same offset.
        QCOMPARE(QStringLiteral("%1 [%2,%3)").arg(bare).arg(start).arg(start + bare.size()),
                 expected);
        // From offset 1 on, a non-empty unit must not start on whitespace. Offset 0 is left out
        // because the text may begin with blanks, as in the second row.
        if (offset > 0 && !word.isEmpty())
            QVERIFY2(!text.at(start).isSpace(), qPrintable(QString::number(offset)));
    }
    const int size = static_cast<int>(text.size());
    QCOMPARE(unit(own, size, QAccessible::WordBoundary),
             unit(toolkit, size, QAccessible::WordBoundary));
    QCOMPARE(unit(own, size, QAccessible::SentenceBoundary),
             unit(toolkit, size, QAccessible::SentenceBoundary));
}

// An edit through the editable-text interface moves the caret and the selection with the text
// and tells of it as the toolkit's own text area does: a caret event when the caret moved, a
// selection event when the selection changed.
void TestDescriptionArea::accessibleEditsTellTheCaretAsTheToolkit_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("inserted");
    // The text is "Kopf Zeile hier", 15 characters. Deleting 0..5 ("Kopf ") moves a caret at 12 to
    // 7.
    QTest::newRow("deleteText before the caret") << 12 << 12 << 0 << 5 << QString();
    QTest::newRow("deleteText before a selection") << 6 << 9 << 0 << 5 << QString();
    QTest::newRow("deleteText over a selection") << 6 << 9 << 5 << 12 << QString();
    // Replacing 0..15 swaps the whole text for "neu".
    QTest::newRow("setTextContents with a selection") << 6 << 9 << 0 << 15 << "neu";
    QTest::newRow("insertText before the caret") << 2 << 2 << 0 << 0 << "ab";
    // Inserting at 5 lies behind the caret at 2, so the caret stays put.
    QTest::newRow("insertText behind the caret") << 2 << 2 << 5 << 5 << "ab";
    QTest::newRow("replaceText before the caret") << 12 << 12 << 0 << 4 << "X";
}

void TestDescriptionArea::accessibleEditsTellTheCaretAsTheToolkit() {
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QString, inserted);
    const QString text = QStringLiteral("Kopf Zeile hier");
    std::vector<SeenEvent> seen;
    seenEvents = &seen;
    DescriptionAreaAccessible::setListener(recordEvent);
    const auto stop = qScopeGuard([] {
        DescriptionAreaAccessible::setListener(nullptr);
        seenEvents = nullptr;
    });
    Fixture f(text);
    f.area->setSelection(anchor, caret - anchor);
    QTextEdit edit;
    edit.setPlainText(text);
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    // Spies on the reference's own signals, to compare them with the accessible events the area
    // sends.
    QSignalSpy caretMoved(&edit, &QTextEdit::cursorPositionChanged);
    QSignalSpy selectionChanged(&edit, &QTextEdit::selectionChanged);
    // Drops the area's setup events.
    seen.clear();
    // Picks the edit from the row: an empty inserted means deleteText, equal from and to mean
    // insertText, and anything else means replaceText.
    const auto edits = [&](QAccessibleEditableTextInterface* editable) {
        if (inserted.isEmpty())
            editable->deleteText(from, to);
        else if (from == to)
            editable->insertText(from, inserted);
        else
            editable->replaceText(from, to, inserted);
    };
    // The same edit is made on both widgets, area first. recordEvent ignores the reference, so
    // seen holds only the area's events.
    edits(QAccessible::queryAccessibleInterface(f.area)->editableTextInterface());
    edits(QAccessible::queryAccessibleInterface(&edit)->editableTextInterface());
    QCOMPARE(f.area->toPlainText(), edit.toPlainText());
    QCOMPARE(f.area->anchorPosition(), edit.textCursor().anchor());
    QCOMPARE(f.area->caretPosition(), edit.textCursor().position());
    const auto count = [&](QAccessible::Event type) {
        return std::count_if(seen.begin(), seen.end(),
                             [type](const SeenEvent& event) { return event.type == type; });
    };
    // Compares only whether any such event came, not how many.
    QCOMPARE(count(QAccessible::TextCaretMoved) > 0, caretMoved.count() > 0);
    QCOMPARE(count(QAccessible::TextSelectionChanged) > 0, selectionChanged.count() > 0);
    // When the caret moved, the area's last event must be the caret move to its final position.
    if (caretMoved.count() > 0)
        QCOMPARE(seen.back(),
                 (SeenEvent{QAccessible::TextCaretMoved, f.area->caretPosition(), {}}));
}

// A disabled area (the window disables it while no entry is chosen) takes no edits from
// assistive technology either, and shows why in its empty view.
void TestDescriptionArea::disabledAreaTakesNoEditsAndSaysWhy() {
    Fixture f;
    // A picture of the empty enabled area without a placeholder.
    const QImage empty = f.area->viewport()->grab().toImage();
    f.area->setPlaceholderText(QStringLiteral("Bitte zuerst einen Begriff wählen."));
    f.area->setEnabled(false);
    // Disabled and with a placeholder, the empty view changes.
    QVERIFY(f.area->viewport()->grab().toImage() != empty);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(f.area);
    QVERIFY(!accessible->state().editable);
    QVERIFY(accessible->state().readOnly);
    QSignalSpy changes(f.area, &DescriptionArea::textChanged);
    // Edits through assistive technology and typed keys are all ignored while the area is
    // disabled: the text stays empty and textChanged never fires.
    accessible->editableTextInterface()->insertText(0, QStringLiteral("frei"));
    accessible->editableTextInterface()->replaceText(0, 0, QStringLiteral("frei"));
    QTest::keyClicks(f.area, QStringLiteral("frei"));
    QCOMPARE(f.area->toPlainText(), QString());
    QCOMPARE(changes.count(), 0);
    // With text, the text is shown and not the reason.
    f.area->setEnabled(true);
    f.area->setPlainText(QStringLiteral("Kopf"));
    const QImage withText = f.area->viewport()->grab().toImage();
    f.area->setPlaceholderText(QString());
    // With text present, clearing the placeholder leaves the picture unchanged, which shows the
    // placeholder isn't drawn.
    QCOMPARE(f.area->viewport()->grab().toImage(), withText);
}

// A paragraph that begins with a right-to-left letter stands flush right, and the arrow keys go
// through it as in the toolkit's own text area with the same text.
void TestDescriptionArea::rightToLeftAsTheToolkit_data() {
    QTest::addColumn<int>("anchor");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    const int none = Qt::NoModifier;
    const int control = Qt::ControlModifier;
    const int shift = Qt::ShiftModifier;
    // Rows give the anchor, caret, key and modifiers; the expected result is whatever QTextEdit
    // does.
    QTest::newRow("Left at the start") << 0 << 0 << int(Qt::Key_Left) << none;
    QTest::newRow("Right in a word") << 2 << 2 << int(Qt::Key_Right) << none;
    QTest::newRow("Left in a word") << 2 << 2 << int(Qt::Key_Left) << none;
    QTest::newRow("Control+Left") << 2 << 2 << int(Qt::Key_Left) << control;
    QTest::newRow("Control+Right") << 5 << 5 << int(Qt::Key_Right) << control;
    QTest::newRow("Shift+Left selects") << 5 << 5 << int(Qt::Key_Left) << shift;
    QTest::newRow("Left ends a selection") << 2 << 4 << int(Qt::Key_Left) << none;
    QTest::newRow("Right ends a selection") << 2 << 4 << int(Qt::Key_Right) << none;
    // 13 is the end of the first paragraph, which is right-to-left.
    QTest::newRow("Left at the end of the paragraph") << 13 << 13 << int(Qt::Key_Left) << none;
    // 14 starts "abc def", a left-to-right paragraph.
    QTest::newRow("Left at the start of a left-to-right paragraph")
        << 14 << 14 << int(Qt::Key_Left) << none;
    // 26 lies inside "cd", a left-to-right run within the paragraph that starts at 22.
    QTest::newRow("Left in a left-to-right run of a right-to-left paragraph")
        << 26 << 26 << int(Qt::Key_Left) << none;
    QTest::newRow("Right in a left-to-right run of a right-to-left paragraph")
        << 26 << 26 << int(Qt::Key_Right) << none;
}

void TestDescriptionArea::rightToLeftAsTheToolkit() {
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    // Three paragraphs: a right-to-left one from 0 to 13, "abc def" from 14 to 21, and a mixed one
    // from 22 to 30 that begins right to left.
    const QString text = QString::fromUtf8("שלום עולם טוב\nabc def\nאב cd גד");
    Fixture f(text);
    QTextEdit edit;
    edit.setPlainText(text);
    // The same size as the area, so flush-right carets land at the same x.
    edit.setFixedSize(f.area->size());
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Flush right: each caret stands where the toolkit's stands.
    for (const int position : {0, 5, 13, 14, 22, 25, 29}) {
        QTextCursor place = edit.textCursor();
        place.setPosition(position);
        edit.setTextCursor(place);
        // At each listed position, the caret's x must be within one pixel of the toolkit's.
        QVERIFY2(std::abs(f.area->cursorRect(position).x() - edit.cursorRect().x()) <= 1,
                 qPrintable(QStringLiteral("%1: %2 %3")
                                .arg(position)
                                .arg(f.area->cursorRect(position).x())
                                .arg(edit.cursorRect().x())));
    }
    // setSelection with a signed length, as in keys().
    f.area->setSelection(anchor, caret - anchor);
    QTest::keyClick(f.area, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
    QTest::keyClick(&edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Both must end with the same anchor and caret.
    QCOMPARE(f.area->anchorPosition(), edit.textCursor().anchor());
    QCOMPARE(f.area->caretPosition(), edit.textCursor().position());
}

// Far into a paragraph of megabytes, the caret Ctrl+End showed stays wholly in view while the
// lines around it find their place in the paragraph, and the view does not slip.
void TestDescriptionArea::caretFarIntoALongParagraphStaysInView() {
    {
        // Down past the bottom of the view: the caret's line wholly in view, as in the toolkit's
        // own text area.
        QString lines;
        // Forty short lines, more than the 160-pixel view holds.
        for (int i = 0; i < 40; ++i)
            lines += QStringLiteral("Zeile %1\n").arg(i);
        Fixture f(lines);
        QTextEdit edit;
        edit.setPlainText(lines);
        edit.setFixedSize(f.area->size());
        edit.show();
        QVERIFY(QTest::qWaitForWindowExposed(&edit));
        // Twelve Downs in each widget. After every one, the caret's top must match the toolkit's,
        // so scrolling follows the caret in the same way.
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(f.area, Qt::Key_Down);
            QTest::keyClick(&edit, Qt::Key_Down);
            QCOMPARE(f.area->cursorRect().top(), edit.cursorRect().top());
        }
    }
    // 2 << 20 is 2,097,152 characters in one paragraph.
    const qsizetype size = 2 << 20;
    Fixture f(paragraph(size));
    QTest::keyClick(f.area, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(f.area->caretPosition(), size);
    // The whole caret rectangle, not only its centre, must lie in the viewport.
    const auto wholly = [&] { return f.area->viewport()->rect().contains(f.area->cursorRect()); };
    QVERIFY2(wholly(), qPrintable(QStringLiteral("caret %1..%2 in %3")
                                      .arg(f.area->cursorRect().top())
                                      .arg(f.area->cursorRect().bottom())
                                      .arg(f.area->viewport()->height())));
    // The caret's line keeps its place on screen but for the pixels its lines' new wrapping
    // moves it.
    const int caretTop = f.area->cursorRect().top();
    // The caret stays wholly in view and within one line height of where it first stood.
    const auto inPlace = [&] {
        return wholly() &&
               std::abs(f.area->cursorRect().top() - caretTop) < f.area->cursorRect().height();
    };
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms for at most 60 seconds while the pieces settle, checking the caret after
    // each wait.
    while (f.area->pieces().isSettling() && waited.elapsed() < 60000) {
        QTest::qWait(20);
        QVERIFY2(inPlace(), qPrintable(QStringLiteral("%1 ms: caret at %2")
                                           .arg(waited.elapsed())
                                           .arg(f.area->cursorRect().top())));
    }
    // The loop may end by the time limit, so settling is checked once more.
    QVERIFY(!f.area->pieces().isSettling());
    QVERIFY(inPlace());
}

// Return in the bold first line makes two lines: the display shows the bold where the text has
// it, as an area filled anew with the same text and bold shows it.
void TestDescriptionArea::boldFollowsTheTextWhenItsLineIsSplit() {
    Fixture f(QStringLiteral("Kopf Zeile\nRumpf"));
    // Bold from 0 to 10 is the whole first line.
    f.area->setBold(0, 10);
    f.area->setCaretPosition(4);
    QTest::keyClick(f.area, Qt::Key_Return);
    // Return at 4 splits the bold line after "Kopf".
    QCOMPARE(f.area->toPlainText(), QStringLiteral("Kopf\n Zeile\nRumpf"));
    // As the window's highlighting does after every change: the new first line bold.
    f.area->setBold(0, 4);
    // A second area with the same text, given bold run by run from the first area's styled text.
    Fixture fresh(f.area->toPlainText());
    for (const StyledText::Run& run : f.area->styledText().boldRuns())
        fresh.area->setBold(static_cast<int>(run.start), static_cast<int>(run.end));
    // Both without caret, in windows that are not active.
    f.other->setFocus();
    // Moves the focus to the line fields and activates another window, so neither area draws a
    // caret that could make the two pictures differ.
    fresh.other->setFocus();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    // The two views must match pixel for pixel.
    QCOMPARE(f.area->viewport()->grab().toImage(), fresh.area->viewport()->grab().toImage());
}
