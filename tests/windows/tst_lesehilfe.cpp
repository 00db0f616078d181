/*
 * Drives the reading aid window of a complete App and checks what it finds in a transcribed
 * record: terms of the lexicon, unknown words and dates, each marked in the text with its own
 * underline and listed in a table. Each test gets a fresh App from init, built over one temporary
 * folder that lives as long as the test object and is rewritten with the same two-entry lexicon
 * every time. The scripted prompts the App creates are reached through m_prompts, which is set by
 * the factory that init gives to the App. Tests call finishReading before they inspect the table
 * or the marks. cleanup destroys the App and then clears the settings file, so that nothing a test
 * stored there reaches the next test.
 */
#include "app/app.h"
#include "lexicon/lexicontable.h"
#include "lexicon/termlookup.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/scriptedprompts.h"
#include "windows/kirchenkalender.h"
#include "windows/lesehilfe.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QUndoStack>

namespace {
// Records are "#"-separated fields: term, explanation, category and a last field left empty here;
// Hüfner's explanation carries a "<br>", and the tests only check for the text before it.
const QByteArray smallLexicon = lexiconFileHeader +
                                "\n\n"
                                "Hüfner#Besitzer einer ganzen Hufe<br>zweite Zeile#Beruf#\n"
                                "Kossät#Kleinbauer mit Haus und Garten#Beruf#\n";

// A record as a transcriber types it: a term, an unknown word and a date.
const QString record =
    QStringLiteral("Der Hüfner starb an der Quabbelich und ist am 12.3.1724 begraben.");

// The row of the table whose "Im Text" column shows the text.
int rowOf(QTableView* table, const QString& written) {
    // Matches on column 1, the written word; -1 when no row has it, which the tests use to check
    // that a word was hidden.
    for (int row = 0; row < table->model()->rowCount(); ++row)
        if (table->model()->index(row, 1).data().toString() == written)
            return row;
    return -1;
}

// Types the text key by key, as a keyboard does (also the letters beyond ASCII).
void type(QWidget* widget, const QString& text) {
    // Key code 0 with the character as the event text, so each letter, umlauts included, reaches
    // the field through its text alone.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(character));
        QApplication::sendEvent(widget, &release);
    }
}

// Aims at column 2 of the row; the first click selects the row, and the second press arrives as
// the double click.
void doubleClick(QTableView* table, int row) {
    // A real double click: a click, then the second press as a double click.
    const QPoint at = table->visualRect(table->model()->index(row, 2)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
}

// The mark the text's layout draws at a position: its underline style, or none.
QTextCharFormat::UnderlineStyle underlineAt(QPlainTextEdit* text, int position) {
    // Reads the extra formats of the block's layout rather than the document's character formats,
    // so it sees the marks as drawn; the position is made relative to the block first.
    const QTextBlock block = text->document()->findBlock(position);
    const int inBlock = position - block.position();
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
        if (range.start <= inBlock && inBlock < range.start + range.length)
            return range.format.underlineStyle();
    return QTextCharFormat::NoUnderline;
}
} // namespace

class TestLesehilfe : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Points into the prompts owned by m_app; valid only while that App lives, and set anew each
    // time init builds one.
    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<App> m_app;

    // Opens the window through its menu action, as the user does; null if the action opened
    // nothing.
    Lesehilfe* openWindow() {
        m_app->menuItem(QStringLiteral("ExtrasLesehilfe"))->trigger();
        return m_app->lesehilfeIfOpen();
    }

private slots:
    void initTestCase() {
        Q_INIT_RESOURCE(resources);
        // Test mode points QStandardPaths at test folders, so the settings written and cleared
        // here are never the user's own.
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() {
        // Written before the App is built, so each test starts with the same two terms even after
        // a test that added one.
        writeFile(m_folder.filePath(QStringLiteral("Lexikon.LEX")), smallLexicon);
        m_app = std::make_unique<App>(
            [this] {
                auto prompts = std::make_unique<ScriptedPrompts>();
                m_prompts = prompts.get();
                return prompts;
            },
            m_folder.path());
        // The result is not used; the call only reaches the main window once before the test runs.
        m_app->lexikon();
    }
    void cleanup() {
        // The App goes first, so the settings file is cleared only after it is gone.
        m_app.reset();
        QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                      QStringLiteral("/Veltra.conf"),
                  QSettings::IniFormat)
            .clear();
    }

    // Typed text is marked by kind, each with its own underline; a double-click shows a term in
    // the main window and a date in the Kirchenkalender, and takes an unknown word over into
    // the lexicon as one step that undo takes back.
    void markDoubleClickTakeOverUndo() {
        Lesehilfe* window = openWindow();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        auto* table = window->findChild<QTableView*>(QStringLiteral("LesehilfeFunde"));
        auto* message = window->findChild<QLabel*>(QStringLiteral("LesehilfeMeldung"));
        QVERIFY(text && table && message);
        QVERIFY(!text->accessibleName().isEmpty());
        QVERIFY(!table->accessibleName().isEmpty());

        type(text, record);
        window->finishReading();
        const int term = rowOf(table, QStringLiteral("Hüfner"));
        const int unknown = rowOf(table, QStringLiteral("Quabbelich"));
        const int date = rowOf(table, QStringLiteral("am 12.3.1724"));
        // Record order is Hüfner, Quabbelich, the date, so the rows must be sorted by their place
        // in the text.
        QVERIFY(term >= 0 && unknown > term && date > unknown); // in text order
        // Column 0 is the line, counted from 1; column 3 is the kind of finding, "genau" for a
        // term the lexicon holds.
        QCOMPARE(table->model()->index(term, 0).data().toInt(), 1);
        QCOMPARE(table->model()->index(term, 3).data().toString(), QStringLiteral("genau"));
        QVERIFY(table->model()->index(term, 2).data().toString().contains(
            QStringLiteral("Besitzer einer ganzen Hufe")));
        // Each kind has its own mark: a term single, an unknown word wavy, a date dashed; plain
        // words such as "begraben" have none.
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("Hüfner")))),
                 QTextCharFormat::SingleUnderline);
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("Quabbelich")))),
                 QTextCharFormat::WaveUnderline);
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("12.3")))),
                 QTextCharFormat::DashUnderline);
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("begraben")))),
                 QTextCharFormat::NoUnderline);

        // Ctrl+C: the selected findings, tab-separated.
        table->setFocus();
        table->selectRow(term);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        // A copied line starts with the line number and the written word, separated by tabs.
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("1\tHüfner\t")));

        Lexikon& main = m_app->lexikon();
        auto* list = main.findChild<QTableView*>(QStringLiteral("ListBox1"));
        doubleClick(table, term);
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Hüfner"));

        // The date is given to the Kirchenkalender in the written form "12.03.1724", with leading
        // zeros added to the typed "12.3.1724".
        doubleClick(table, date);
        Kirchenkalender* kalender = m_app->kirchenkalenderIfOpen();
        QVERIFY(kalender && kalender->isVisible());
        QCOMPARE(kalender->findChild<QLineEdit*>(QStringLiteral("KalenderEingabe"))->text(),
                 QStringLiteral("12.03.1724"));

        LexiconTable& lexicon = main.table();
        const qint64 rowsBefore = lexicon.count();
        // Taking the unknown word over appends it at index rowsBefore, selects it in the main list
        // and makes one undo step named "Als Begriff übernehmen".
        doubleClick(table, unknown);
        QCOMPARE(lexicon.count(), rowsBefore + 1);
        QCOMPARE(lexicon.cell(rowsBefore, 0), QStringLiteral("Quabbelich"));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Quabbelich"));
        QCOMPARE(main.history().stack().undoText(), QStringLiteral("Als Begriff übernehmen"));
        // The findings change only after another reading: the word is now a term, "genau", single
        // underline.
        window->finishReading();
        const int takenOver = rowOf(table, QStringLiteral("Quabbelich"));
        QVERIFY(takenOver >= 0);
        QCOMPARE(table->model()->index(takenOver, 3).data().toString(), QStringLiteral("genau"));
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("Quabbelich")))),
                 QTextCharFormat::SingleUnderline);

        // Undo removes the row, and after the next reading the word is "Unbekannt" with its wavy
        // mark again.
        main.undoStep();
        QCOMPARE(lexicon.count(), rowsBefore);
        window->finishReading();
        QCOMPARE(
            table->model()->index(rowOf(table, QStringLiteral("Quabbelich")), 3).data().toString(),
            QStringLiteral("Unbekannt"));
        QCOMPARE(underlineAt(text, int(record.indexOf(QStringLiteral("Quabbelich")))),
                 QTextCharFormat::WaveUnderline);
    }

    // A screen reader hears the marks as the text's attributes, and reads the field by unit.
    void marksAreTextAttributes() {
        Lesehilfe* window = openWindow();
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        text->setPlainText(record);
        window->finishReading();
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(text);
        QVERIFY(field && field->textInterface() && field->editableTextInterface());
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Abschrift"));
        QAccessibleTextInterface* reader = field->textInterface();
        const int unknown = int(record.indexOf(QStringLiteral("Quabbelich")));
        int start = -1;
        int end = -1;
        // Offset unknown + 3 lies inside "Quabbelich"; the run it reports spans the whole word, 10
        // characters, from its start to start + 10.
        const QString attributes = reader->attributes(unknown + 3, &start, &end);
        QVERIFY2(attributes.contains(QStringLiteral("text-underline-style:wave;")),
                 qPrintable(attributes));
        QVERIFY(attributes.contains(QStringLiteral("invalid:spelling;")));
        QCOMPARE(start, unknown);
        QCOMPARE(end, unknown + 10);
        // "Der" carries no mark: the attributes are empty and the run reaches from 0 up to where
        // "Hüfner" starts.
        QCOMPARE(reader->attributes(0, &start, &end), QString()); // "Der" is no finding
        QCOMPARE(start, 0);
        QCOMPARE(end, int(record.indexOf(QStringLiteral("Hüfner"))));
        QCOMPARE(reader->textAtOffset(unknown + 3, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("Quabbelich"));
        QCOMPARE(reader->characterCount(), int(record.size()));
    }

    // Marks follow typing before the reading does, and the reading catches up with the entry.
    void typingMovesTheMarks() {
        Lesehilfe* window = openWindow();
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        text->setPlainText(record);
        window->finishReading();
        // A fresh cursor stands at position 0, so the seven characters of "Heute: " move every
        // later word by 7.
        QTextCursor cursor(text->document());
        cursor.insertText(QStringLiteral("Heute: "));
        const int hufner = int(record.indexOf(QStringLiteral("Hüfner"))) + 7;
        // Before any reading: the mark moved along with the words.
        QCOMPARE(underlineAt(text, hufner), QTextCharFormat::SingleUnderline);
        // Position 0 lies in the inserted text, which has no mark.
        QCOMPARE(underlineAt(text, 0), QTextCharFormat::NoUnderline);
        window->finishReading();
        QCOMPARE(underlineAt(text, hufner), QTextCharFormat::SingleUnderline);
    }

    // A page pasted is read on the worker; its marks are there once the reading is done.
    void largePasteIsReadWhole() {
        Lesehilfe* window = openWindow();
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        QString page;
        // Each round adds the record and an empty line, until the page holds at least 20000
        // characters.
        while (page.size() < 20000)
            page += record + QStringLiteral("\n\n");
        // Reading the empty text first leaves the inserted page as the only pending reading.
        window->finishReading(); // of the empty text
        QTextCursor(text->document()).insertText(page);
        QVERIFY(!window->findings().empty());
        QCOMPARE(window->findings().back().line, int(page.count(u'\n')) - 1);
        const int last = int(page.lastIndexOf(QStringLiteral("Hüfner")));
        QCOMPARE(underlineAt(text, last), QTextCharFormat::SingleUnderline);
    }

    // "Nicht mehr zeigen" hides the word now and in every later window.
    void hiddenWordsAreKept() {
        Lesehilfe* window = openWindow();
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        auto* table = window->findChild<QTableView*>(QStringLiteral("LesehilfeFunde"));
        auto* hide = window->findChild<QPushButton*>(QStringLiteral("LesehilfeNichtZeigen"));
        text->setPlainText(record);
        window->finishReading();
        const int unknown = rowOf(table, QStringLiteral("Quabbelich"));
        QVERIFY(unknown >= 0);
        // The hide button works on the current row; the test checks that it is enabled before
        // clicking.
        table->setCurrentIndex(table->model()->index(unknown, 0));
        QVERIFY(hide->isEnabled());
        QTest::mouseClick(hide, Qt::LeftButton);
        QCOMPARE(rowOf(table, QStringLiteral("Quabbelich")), -1);
        window->finishReading();
        QCOMPARE(rowOf(table, QStringLiteral("Quabbelich")), -1);

        m_app.reset();
        // init is called without cleanup, so the settings outlive the first App; the lowercase
        // "quabbelich" then stays hidden as well, which leaves only "Kossät".
        init();
        window = openWindow();
        text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        table = window->findChild<QTableView*>(QStringLiteral("LesehilfeFunde"));
        text->setPlainText(QStringLiteral("quabbelich und Kossät"));
        window->finishReading();
        QCOMPARE(table->model()->rowCount(), 1);
        QCOMPARE(table->model()->index(0, 1).data().toString(), QStringLiteral("Kossät"));
    }

    // Rows that a secondary window adds (a word taken over, a family tree's terms) hold only
    // what a pasted cell may: no "#", and line breaks only in the explanation.
    void addedRowsAreCleanedAsPasted() {
        Lexikon& main = m_app->lexikon();
        const qint64 count = main.table().count();
        // Trace: "Hof#meister\nalt" becomes "Hofmeister alt", "a#b\nc" keeps its break as "ab\nc",
        // "Be#ruf\r\nalt" becomes "Beruf alt" with the CR LF as one space, and "#" becomes empty.
        main.appendRows(QStringLiteral("Als Begriff übernehmen"),
                        {{QStringLiteral("Hof#meister\nalt"), QStringLiteral("a#b\nc"),
                          QStringLiteral("Be#ruf\r\nalt"), QStringLiteral("#")}});
        QCOMPARE(main.table().count(), count + 1);
        // Sorted in among the terms, as an import sorts its rows.
        const qint64 row = rowOfTerm(main.table(), QStringLiteral("Hofmeister alt"));
        QVERIFY(row >= 0);
        QCOMPARE(main.table().cell(row, 1), QStringLiteral("ab\nc"));
        QCOMPARE(main.table().cell(row, 2), QStringLiteral("Beruf alt"));
        QCOMPARE(main.table().cell(row, 3), QString());
    }

    // "Öffnen..." reads UTF-8 and Windows-1252; "Als Text sichern..." writes the text with its
    // glossary, and a target that cannot be written is told.
    void openAndSaveText() {
        Lesehilfe* window = openWindow();
        auto* text = window->findChild<QPlainTextEdit*>(QStringLiteral("LesehilfeText"));
        const QString old = m_folder.filePath(QStringLiteral("alt.txt"));
        // Raw bytes that are not UTF-8, ending in CR LF; the expected text holds the umlauts and a
        // single "\n".
        writeFile(old, "Der H\xFC"
                       "fner und der Koss\xE4t\r\n");
        // The scripted prompt answers the next file dialog with this path.
        m_prompts->openAnswers.enqueue(old);
        window->openTextFile();
        QCOMPARE(text->toPlainText(), QStringLiteral("Der Hüfner und der Kossät\n"));
        QCOMPARE(window->findings().size(), size_t(2));

        // Reading a missing file fails: the notice names only the file's name, and the text shown
        // before stays.
        m_prompts->openAnswers.enqueue(m_folder.filePath(QStringLiteral("fehlt.txt")));
        window->openTextFile();
        QCOMPARE(m_prompts->notices().constLast(),
                 QStringLiteral("Die Datei „fehlt.txt“ konnte nicht gelesen werden."));
        QCOMPARE(text->toPlainText(), QStringLiteral("Der Hüfner und der Kossät\n"));

        const QString saved = m_folder.filePath(QStringLiteral("mit Erklärungen.txt"));
        // The queued answer decides where the text is written; the name proposed in the save
        // prompt is built from the opened file, "alt" followed by " mit Erklärungen.txt".
        m_prompts->saveFileAnswers.enqueue(saved);
        window->saveAsText();
        QCOMPARE(m_prompts->texts(QStringLiteral("save")).constLast(),
                 m_folder.filePath(QStringLiteral("alt mit Erklärungen.txt")));
        const QString written = QString::fromUtf8(readFile(saved));
        // The text comes first, then an empty line, the heading "Erklärungen" and one line per
        // finding in the form "Zeile N: word – explanation".
        QVERIFY2(written.startsWith(QStringLiteral("Der Hüfner und der Kossät\n\nErklärungen\n"
                                                   "Zeile 1: Hüfner – ")),
                 qPrintable(written));
        QVERIFY(written.contains(QStringLiteral("\nZeile 1: Kossät – ")));

        // The folder "kein" does not exist, so writing fails, and the notice names only the file's
        // name.
        m_prompts->saveFileAnswers.enqueue(m_folder.filePath(QStringLiteral("kein/Ordner.txt")));
        window->saveAsText();
        QCOMPARE(m_prompts->notices().constLast(),
                 QStringLiteral("Die Datei „Ordner.txt“ konnte nicht gesichert werden."));
    }
};

QTEST_MAIN(TestLesehilfe)
#include "tst_lesehilfe.moc"
