/*
 * Tests the main window's own Control-key handling in the search field, the year field and the
 * description area. Each case builds a WindowFixture whose scripted prompts report Control as
 * held. pressWithControl then puts a text and selection into the named control and presses one
 * key, and the test compares text, caret, selection and clipboard afterwards. Other cases check
 * the notice shown when the clipboard holds only an image, and that keys are typed normally when
 * the prompts report no modifier.
 */
#include "mainwindow/lexikon.h"
#include "support/controlkeys.h"
#include "support/lexikoncontrols.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

// The program's own Control keys in the search field, the year field and the description area.
class TestClipboardKeys : public QObject {
    Q_OBJECT
private slots:
    void keys_data();
    void keys();
    void pasteWithoutTextShowsTheNotice_data();
    void pasteWithoutTextShowsTheNotice();
    void keysWithoutControlAreLeftToTheControl();
};

void TestClipboardKeys::keys_data() {
    // Columns: the control's object name, its starting text and selection, the key, and the
    // clipboard before; then the expected text, caret, selected text and clipboard after.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<int>("caretAfter");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("clipboardAfter");

    const QString threeLines = QStringLiteral("eins\nzwei\ndrei");
    // Control+Left and Control+Right jump to the start and end of the whole text, not of the line:
    // 14 is the three four-letter lines plus their two breaks.
    QTest::newRow("Control+Left in the text area goes to the very start")
        << "EditField2" << threeLines << 7 << 0 << int(Qt::Key_Left) << "x" << threeLines << 0 << ""
        << "x";
    QTest::newRow("Control+Right in the text area goes to the very end")
        << "EditField2" << threeLines << 2 << 0 << int(Qt::Key_Right) << "x" << threeLines << 14
        << ""
        << "x";
    QTest::newRow("Control+A in the search field selects all")
        << "EditField1"
        << "Oculi" << 2 << 0 << int(Qt::Key_A) << "x"
        << "Oculi" << 5 << "Oculi"
        << "x";
    // Copying with nothing selected still writes the clipboard, replacing x with empty text.
    QTest::newRow("Control+C with nothing selected empties the clipboard")
        << "EditField1"
        << "Oculi" << 2 << 0 << int(Qt::Key_C) << "x"
        << "Oculi" << 2 << ""
        << "";
    // The selection from 1 with length 4, "farr" of Pfarrer, is replaced by "at", giving Pater;
    // the caret ends at 3, after the paste.
    QTest::newRow("Control+V replaces the selection and selects the pasted text")
        << "EditField1"
        << "Pfarrer" << 1 << 4 << int(Qt::Key_V) << "at"
        << "Pater" << 3 << "at"
        << "at";
    // The # signs are dropped, so only "12" is inserted after a, and the caret ends at 3.
    QTest::newRow("a pasted # never reaches the description")
        << "EditField2"
        << "ab" << 1 << 0 << int(Qt::Key_V) << "#1#2"
        << "a12b" << 3 << "12"
        << "#1#2";
    // The text area keeps one break for a CR LF pair: exactly the inserted text is selected.
    const QChar lineBreak = u'\n'; // a break as a selection reports it
    // x CR LF y arrives as three characters after a, so the caret ends at 1 + 3 = 4.
    QTest::newRow("Control+V of CR LF lines selects exactly the pasted text")
        << "EditField2"
        << "ab" << 1 << 0 << int(Qt::Key_V) << "x\r\ny"
        << "ax\nyb" << 4 << QString("x" + QString(lineBreak) + "y") << "x\r\ny";
    // Two CR LF pairs become two breaks: 2 + 4 puts the caret at 6.
    QTest::newRow("Control+V at the very end selects the pasted text")
        << "EditField2"
        << "ab" << 2 << 0 << int(Qt::Key_V) << "x\r\ny\r\n"
        << "abx\ny\n"
        << 6 << QString("x" + QString(lineBreak) + "y" + QString(lineBreak)) << "x\r\ny\r\n";
    // The year field rejects a paste that would bring letters or a fifth digit; the text and caret
    // stay, and the clipboard is untouched.
    QTest::newRow("the year field takes no letters by pasting")
        << "TextField1"
        << "18" << 2 << 0 << int(Qt::Key_V) << "ab"
        << "18" << 2 << ""
        << "ab";
    QTest::newRow("the year field takes no fifth digit")
        << "TextField1"
        << "1818" << 4 << 0 << int(Qt::Key_V) << "1"
        << "1818" << 4 << ""
        << "1";
}

namespace {
struct Fixture : WindowFixture {
    // The prompts answer that Control is held, so the window takes its Control-key path.
    Fixture() { prompts->modifiers = Qt::ControlModifier; }
};
} // namespace

void TestClipboardKeys::keys() {
    QFETCH(QString, control);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, key);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, textAfter);
    QFETCH(int, caretAfter);
    QFETCH(QString, selectedAfter);
    QFETCH(QString, clipboardAfter);
    Fixture f;
    // The clipboard is set before the key, so the copy and paste cases start from a known content.
    QApplication::clipboard()->setText(clipboardBefore);
    // Controls are found by the object names given in the data rows.
    QWidget* widget = f.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    const TextState after =
        pressWithControl(widget, text, selectionStart, selectionLength, Qt::Key(key));
    QCOMPARE(after.text, textAfter);
    QCOMPARE(after.caret, caretAfter);
    QCOMPARE(after.selected, selectedAfter);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    // No case may show a notice or mark the lexicon changed, the pastes into the description
    // included.
    QVERIFY(f.prompts->notices().isEmpty());
    QVERIFY(!f.window->LexChanged());
}

void TestClipboardKeys::pasteWithoutTextShowsTheNotice_data() {
    QTest::addColumn<QString>("control");
    QTest::newRow("search field") << "EditField1";
    QTest::newRow("year field") << "TextField1";
    QTest::newRow("description") << "EditField2";
}

void TestClipboardKeys::pasteWithoutTextShowsTheNotice() {
    QFETCH(QString, control);
    Fixture f;
    // The clipboard takes ownership of the mime data, which holds an image and no text.
    auto* image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_RGB32));
    QApplication::clipboard()->setMimeData(image);
    QWidget* widget = f.window->findChild<QWidget*>(control);
    // The two fields are line edits and the description is a DescriptionArea, so each is filled
    // and read back in its own way.
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        field->setText("12");
    else
        qobject_cast<DescriptionArea*>(widget)->setPlainText("12");
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    // The paste is refused with one notice, and the control keeps "12".
    QCOMPARE(f.prompts->notices(), QStringList{"Kein Text zum Einfügen verfügbar."});
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        QCOMPARE(field->text(), QStringLiteral("12"));
    else
        QCOMPARE(qobject_cast<DescriptionArea*>(widget)->toPlainText(), QStringLiteral("12"));
}

void TestClipboardKeys::keysWithoutControlAreLeftToTheControl() {
    Fixture f;
    // With the prompts reporting no modifier, a and v are typed as plain letters, not taken as
    // select-all and paste.
    f.prompts->modifiers = Qt::NoModifier; // the keyboard says Control is up
    QTest::keyClicks(ui::EditField1(*f.window), "av");
    QCOMPARE(ui::EditField1(*f.window)->text(), QStringLiteral("av"));
}

QTEST_MAIN(TestClipboardKeys)
#include "tst_clipboardkeys.moc"
