// Ways a user's lexicon could be lost, each tried on real files through the window: a file that
// could not be read becoming the save target, a stray byte garbling the umlauts of a whole file,
// a change made by another program being overwritten, a pipe or device replaced by a save, a
// failure report rendering lexicon text as markup, running out of memory while adding a row, a
// program folder whose name is not UTF-8.

#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/programfolder.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <cstdlib>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Allocations through operator new of at least this many bytes fail while it is set: running out
// of memory where it matters, without taking the machine's memory away.
static std::atomic<std::size_t> failAllocationsFrom{static_cast<std::size_t>(-1)};

// Fails with std::bad_alloc for any request at or above failAllocationsFrom. By default that is
// the largest size_t, so nothing fails until an OutOfMemoryFrom guard lowers it; below the
// threshold the block comes from malloc.
void* operator new(std::size_t size) {
    if (size >= failAllocationsFrom.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    // malloc(0) may return a null pointer, but operator new must return a distinct non-null
    // pointer even for zero bytes, so zero is asked for as one byte.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
// Blocks from every replaced form of new come from malloc or aligned_alloc, so each delete here
// hands them back to free.
void operator delete(void* p) noexcept {
    std::free(p);
}
// The sized form ignores the size, since free needs none.
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
// Every other form too, so that nothing allocated here is freed by another allocator (the
// sanitizer's, which keeps the forms this file does not replace).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return ::operator new(size);
    } catch (...) {
        return nullptr;
    }
}
// Array allocations go through the scalar form, so a large array request fails at the same
// threshold.
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return ::operator new(size, tag);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
// The threshold is tested against the requested size, before any rounding.
void* operator new(std::size_t size, std::align_val_t alignment) {
    const auto align = static_cast<std::size_t>(alignment);
    if (size >= failAllocationsFrom.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    // aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up:
    // 10 bytes at alignment 64 give (10 + 63) / 64 * 64 = 64.
    if (void* p = std::aligned_alloc(align, (size + align - 1) / align * align))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

// First line of every lexicon file built here; the files add an empty line after it before their
// rows, as in header + "\n...".
const QByteArray header = "Quarzlindhain - Lexikondatei\n";
// Start of each failure report the tests check; the routine's name follows it.
const QString failurePrefix = QStringLiteral("Fehler in der Routine >");


// Column 0 of each row, in the table's current order.
QStringList terms(Lexikon& window) {
    QStringList result;
    for (qint64 r = 0; r < window.table().count(); ++r)
        result.append(window.table().cell(r, 0));
    return result;
}

// A lexicon file of so many rows that reading it needs allocations of more than a megabyte.
QByteArray largeLexicon(int rows) {
    // Each row holds four cells separated by '#'. A row is at most 34 bytes, so 100000 rows come
    // to over 3 MB, and reading them needs blocks above the 1 << 20 limit the tests set.
    QByteArray bytes = header + "\n";
    for (int r = 0; r < rows; ++r)
        bytes += "Begriff " + QByteArray::number(r) + "#Erklärung#Art#term\n";
    return bytes;
}

// Lowers the threshold for its lifetime and lifts it again on destruction. Guards do not nest: the
// first to end lifts the limit for all.
struct OutOfMemoryFrom {
    explicit OutOfMemoryFrom(std::size_t bytes) { failAllocationsFrom = bytes; }
    ~OutOfMemoryFrom() { failAllocationsFrom = static_cast<std::size_t>(-1); }
};

} // namespace

class TestDataLoss : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void unreadableFileIsNeverTheSaveTarget_data();
    void unreadableFileIsNeverTheSaveTarget();
    void eachLineIsDecodedOnItsOwn_data();
    void eachLineIsDecodedOnItsOwn();
    void changesByAnotherProgramAreNotOverwrittenSilently_data();
    void changesByAnotherProgramAreNotOverwrittenSilently();
    void onlyRegularFilesAreWritten_data();
    void onlyRegularFilesAreWritten();
    void messagesShowLexiconTextAsPlainText_data();
    void messagesShowLexiconTextAsPlainText();
    void runningOutOfMemoryIsReported_data();
    void runningOutOfMemoryIsReported();
    void programFolderWithANameThatIsNotUtf8();
};

// Qt's test mode moves the writable locations to a test-only folder; removing AppDataLocation
// there leaves nothing from an earlier run.
void TestDataLoss::initTestCase() {
    // No recovery file of another test, or of the user, is offered here.
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

// Each row names a situation. termsAfter is the table after it, fileAfter says which path the
// window should hold as its current file, and told says which prompt, if any, reports it.
void TestDataLoss::unreadableFileIsNeverTheSaveTarget_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QStringList>("termsAfter");
    QTest::addColumn<QString>("fileAfter"); // "" empty, "before", "default"
    QTest::addColumn<QString>("told");      // "notice" or "failure" or ""

    // The terms of the default lexicon the window reads at start-up, in the situations that open a
    // file afterwards.
    const QStringList loaded{"Ahn", "Pate"};
    QTest::newRow("open dialog cancelled") << "cancelled" << loaded << ""
                                           << "";
    QTest::newRow("chosen file refused (a family-tree export)") << "refused" << loaded << "before"
                                                                << "notice";
    QTest::newRow("chosen file unreadable (a pipe)") << "pipe" << loaded << "before"
                                                     << "failure";
    QTest::newRow("chosen file unreadable (out of memory)") << "out of memory" << loaded << "before"
                                                            << "failure";
    // Start-up rows have no file loaded before, so the table stays empty. A current file remains
    // only when the default lexicon was simply missing.
    QTest::newRow("start-up: default lexicon refused (wrong first line)")
        << "default refused" << QStringList{} << ""
        << "notice";
    QTest::newRow("start-up: default lexicon refused (UTF-16)")
        << "default UTF-16" << QStringList{} << ""
        << "notice";
    QTest::newRow("start-up: default lexicon unreadable (a pipe)")
        << "default pipe" << QStringList{} << ""
        << "failure";
    QTest::newRow("start-up: default lexicon unreadable (out of memory)")
        << "default out of memory" << QStringList{} << ""
        << "failure";
    QTest::newRow("start-up: no default lexicon") << "default missing" << QStringList{} << "default"
                                                  << "";
}

// The folder is passed to the window as its program folder. Lexikon.LEX there is the default
// lexicon read while the window is constructed; Stammbaum.ged is the file later chosen in the open
// dialog.
void TestDataLoss::unreadableFileIsNeverTheSaveTarget() {
    QFETCH(QString, situation);
    QFETCH(QStringList, termsAfter);
    QFETCH(QString, fileAfter);
    QFETCH(QString, told);

    QTemporaryDir folder;
    const QString defaultPath = folder.filePath("Lexikon.LEX");
    const QString chosen = folder.filePath("Stammbaum.ged");
    const QByteArray gedcom = "0 HEAD\n1 SOUR Ahnenprogramm\n0 @I1@ INDI\n1 NAME Anna /Huber/\n";
    const QByteArray lexicon = header + "\nAhn#Vorfahr\nPate#Taufzeuge\n";
    QByteArray defaultBefore = lexicon;
    // Situations starting with "default" test only the window's construction; the others open the
    // chosen file afterwards.
    const bool atStartUp = situation.startsWith("default");
    if (situation == "default refused")
        defaultBefore = gedcom;
    else if (situation == "default UTF-16") {
        // A byte order mark followed by the text's UTF-16 code units as they lie in memory.
        const QString text = QStringLiteral("Quarzlindhain - Lexikondatei\n\nAhn#x\n");
        defaultBefore = QByteArray("\xFF\xFE") +
                        QByteArray(reinterpret_cast<const char*>(text.utf16()), 2 * text.size());
    } else if (situation == "default out of memory")
        defaultBefore = largeLexicon(100000);
    // A named pipe takes the default lexicon's place; "default missing" writes nothing at all.
    if (situation == "default pipe")
        QVERIFY(::mkfifo(QFile::encodeName(defaultPath).constData(), 0644) == 0);
    else if (situation != "default missing")
        writeFile(defaultPath, defaultBefore);
    if (situation == "refused")
        writeFile(chosen, gedcom);
    else if (situation == "pipe")
        QVERIFY(::mkfifo(QFile::encodeName(chosen).constData(), 0644) == 0);
    else if (situation == "out of memory")
        writeFile(chosen, largeLexicon(100000));

    // The window takes ownership of the prompts; the raw pointer stays usable as long as the
    // window lives.
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    std::unique_ptr<Lexikon> window;
    {
        // The guard lives only in this block, so only the reading during construction runs out of
        // memory and the checks below allocate freely.
        std::optional<OutOfMemoryFrom> outOfMemory;
        if (situation == "default out of memory")
            outOfMemory.emplace(1 << 20);
        window = std::make_unique<Lexikon>(std::move(scripted), folder.path());
    }
    // The current file after start-up; the "before" rows expect the failed open to leave it
    // unchanged.
    const QString before = window->LexikonDatei();
    if (!atStartUp) {
        QCOMPARE(terms(*window), termsAfter);
        // For "cancelled" no answer is queued for the open dialog.
        if (situation != "cancelled")
            prompts->openAnswers.enqueue(chosen);
        // Here the limit covers only the open command.
        std::optional<OutOfMemoryFrom> outOfMemory;
        if (situation == "out of memory")
            outOfMemory.emplace(1 << 20);
        window->openLexicon();
    }

    QCOMPARE(terms(*window), termsAfter);
    // fileAfter turned into a path: "before" keeps the start-up file, "default" is the default
    // path, and anything else means no current file.
    const QString expectedFile =
        fileAfter == "before" ? before : (fileAfter == "default" ? defaultPath : QString());
    QCOMPARE(window->LexikonDatei(), expectedFile);
    // At most one of the two prompts appears, and only the one the row names.
    QCOMPARE(prompts->notices().size(), told == "notice" ? 1 : 0);
    QCOMPARE(prompts->failures().size(), told == "failure" ? 1 : 0);
    // A read failure must be reported by the loading routine, LexikonLaden.
    if (told == "failure")
        QVERIFY2(prompts->failures().first().startsWith(failurePrefix + "Lexikon/LexikonLaden"),
                 qPrintable(prompts->failures().first()));

    // The first save, as the user would make it, leaves the unreadable file alone: with no
    // current file it asks for one (here the dialog is cancelled).
    window->table().appendRow(QStringLiteral("Neu"));
    // The flag, set by hand, marks the new row as unsaved, so the save below either writes or
    // asks.
    window->setLexChanged(true);
    window->saveLexicon(false);
    // A save dialog is asked for exactly when no current file remains, so the unreadable file is
    // never the target of a silent write.
    const bool asked = !prompts->texts("save").isEmpty();
    QCOMPARE(asked, expectedFile.isEmpty());
    // The refused export keeps its bytes.
    if (situation == "refused")
        QCOMPARE(readFile(chosen), gedcom);
    // A default lexicon that was a regular file, but was refused or too large to read, keeps its
    // bytes too.
    if (atStartUp && situation != "default pipe" && situation != "default missing")
        QCOMPARE(readFile(defaultPath), defaultBefore);
    // The pipe is still not a regular file: the save did not replace it.
    if (situation == "default pipe" || situation == "pipe")
        QVERIFY(QFileInfo(situation == "pipe" ? chosen : defaultPath).isFile() == false);
    // Where a current file remains, the row was written there as "Neu" followed by three empty
    // cells.
    if (!expectedFile.isEmpty())
        QVERIFY(readFile(expectedFile).contains("Neu###"));
}

// Each row gives the file's bytes, whether it is merged or opened, the terms expected and the
// notices the user gets.
void TestDataLoss::eachLineIsDecodedOnItsOwn_data() {
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("termsAfter");
    QTest::addColumn<QStringList>("notices");

    // The middle line holds bytes that are not valid UTF-8, between two UTF-8 lines; only that
    // line is read as Windows-1252.
    const QByteArray mixed = header + "\nMüller#Berufsname\nGr\xFC\xDF"
                                      "e#Anrede\nStraße#Weg\n";
    const QString one = QStringLiteral(
        "1 Zeile der Datei war nicht in UTF-8 geschrieben und wurde als Windows-1252 gelesen. "
        "Beim nächsten Sichern wird sie in UTF-8 geschrieben.");
    QTest::newRow("one stray line, opened")
        << false << mixed << QStringList{"Müller", "Grüße", "Straße"} << QStringList{one};
    // A merge sorts the terms, while an open keeps the file's order.
    QTest::newRow("one stray line, merged")
        << true << mixed << QStringList{"Grüße", "Müller", "Straße"} << QStringList{one};
    // Three lines are not UTF-8, and the last is the same term as the third, written in UTF-8. The
    // CR LF ends stay out of the terms, and the notice counts three lines.
    QTest::newRow("three lines, CR LF line ends")
        << false << header + "\r\n\xC4gypten#x\r\n\x84Zitat\x93#y\r\nK\xF6ln#z\r\nK\xC3\xB6ln#z\r\n"
        << QStringList{"Ägypten", "„Zitat“", "Köln", "Köln"}
        << QStringList{QStringLiteral(
               "3 Zeilen der Datei waren nicht in UTF-8 geschrieben und wurden als "
               "Windows-1252 gelesen. Beim nächsten Sichern werden sie in UTF-8 geschrieben.")};
    // A file entirely in UTF-8 brings no notice.
    QTest::newRow("all UTF-8: no notice") << false << header + "\nMüller#x\n"
                                          << QStringList{"Müller"} << QStringList{};
}

void TestDataLoss::eachLineIsDecodedOnItsOwn() {
    QFETCH(bool, merge);
    QFETCH(QByteArray, file);
    QFETCH(QStringList, termsAfter);
    QFETCH(QStringList, notices);

    WindowFixture f;
    writeFile(f.path("alt.lex"), file);
    // The scripted open dialog answers with this path.
    f.prompts->openAnswers.enqueue(f.path("alt.lex"));
    if (merge)
        f.window->mergeLexicon();
    else
        f.window->openLexicon();
    QCOMPARE(terms(*f.window), termsAfter);
    QCOMPARE(f.prompts->notices(), notices);

    // Saved, every line is UTF-8 and reads back the same.
    f.window->setLexikonDatei(f.path("neu.lex"));
    f.window->saveLexicon(false);
    const QByteArray saved = readFile(f.path("neu.lex"));
    QVERIFY(isValidUtf8(saved));
    // Parsing the saved bytes finds no line that had to be read as Windows-1252.
    QCOMPARE(parseLexicon(saved, ReadMode::Open).reencodedLines, 0);
}

// answer is a Prompts::ChangedAnswer stored as an int. termsOnDisk are the file's terms after the
// save, and changedAfter is the window's unsaved flag.
void TestDataLoss::changesByAnotherProgramAreNotOverwrittenSilently_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QStringList>("termsOnDisk");
    QTest::addColumn<bool>("changedAfter");

    using A = Prompts::ChangedAnswer;
    // The window's rows after adding Neu, their union with the other program's Vetter, and the
    // other program's file alone; all are in term order.
    const QStringList mine{"Ahn", "Neu", "Pate"};
    const QStringList merged{"Ahn", "Neu", "Pate", "Vetter"};
    const QStringList theirs{"Ahn", "Pate", "Vetter"};
    QTest::newRow("unchanged: no question") << "none" << -1 << mine << false;
    QTest::newRow("another program wrote it, overwrite")
        << "rewritten" << int(A::Overwrite) << mine << false;
    QTest::newRow("another program wrote it, merge and save")
        << "rewritten" << int(A::MergeAndSave) << merged << false;
    // Cancel writes nothing: the file stays theirs and the window's change stays unsaved.
    QTest::newRow("another program wrote it, cancel")
        << "rewritten" << int(A::Cancel) << theirs << true;
    QTest::newRow("another window saved it, merge and save")
        << "other window" << int(A::MergeAndSave) << merged << false;
    // Size and modification time match what the window read, so only the bytes show the change.
    QTest::newRow("same size, same time, other bytes")
        << "same size and time" << int(A::Cancel) << QStringList{"Ahn", "Xate"} << true;
    // The file is a new one under the old name, with size and times set as before.
    QTest::newRow("an editor replaced it (new file, same size and time)")
        << "replaced" << int(A::Cancel) << QStringList{"Ahn", "Xate"} << true;
}

void TestDataLoss::changesByAnotherProgramAreNotOverwrittenSilently() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(QStringList, termsOnDisk);
    QFETCH(bool, changedAfter);

    const QByteArray original = header + "\nAhn#Vorfahr\nPate#Taufzeuge\n";
    // The test relies on the fixture's window having loaded original from Lexikon.LEX in its
    // folder; the added Neu makes the save below write.
    WindowFixture f(original);
    const QString path = f.path("Lexikon.LEX");
    f.window->table().appendRow(QStringLiteral("Neu"));
    f.window->setLexChanged(true);

    const QByteArray theirs = header + "\nAhn#Vorfahr\nPate#Taufzeuge\nVetter#Cousin\n";
    if (change == "rewritten") {
        writeFile(path, theirs);
    } else if (change == "other window") {
        // A second window on the same folder saves the file with Vetter, so the change comes from
        // the program's own save.
        auto otherPrompts = std::make_unique<ScriptedPrompts>();
        Lexikon other(std::move(otherPrompts), f.folder.path());
        other.table().appendRow(QStringLiteral("Vetter"));
        other.saveLexicon(false);
        QVERIFY(readFile(path).contains("Vetter"));
    } else if (change == "same size and time" || change == "replaced") {
        // Written within the clock's step after the read: size and time as before, other bytes.
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(path).constData(), &before) == 0);
        QByteArray other = original;
        other.replace("Pate#", "Xate#");
        // Pate and Xate are of equal length, so the size is unchanged.
        QCOMPARE(other.size(), original.size());
        if (change == "replaced") { // a new file renamed over the old one
            writeFile(path + ".neu", other);
            QVERIFY(::rename(QFile::encodeName(path + ".neu").constData(),
                             QFile::encodeName(path).constData()) == 0);
        } else {
            writeFile(path, other);
        }
        // Access and modification times are set back to those read before, so a check by size and
        // time alone finds nothing.
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
    }
    // An answer is queued only where a question is expected.
    if (answer >= 0)
        f.prompts->changedAnswers.enqueue(Prompts::ChangedAnswer(answer));

    f.window->saveLexicon(false);

    // The question comes once with exactly this text, or not at all.
    QCOMPARE(f.prompts->texts("askChanged"),
             answer < 0 ? QStringList{}
                        : QStringList{QStringLiteral(
                              "Die Datei wurde inzwischen von einem anderen Programm geändert.\n\n"
                              "„Hinzufügen und sichern“ nimmt die Einträge der Datei wieder auf, "
                              "auch solche, die Sie gelöscht oder geändert haben.")});
    LexiconTable onDisk;
    // The file is read back apart from the window, through parseLexicon into a table of its own.
    onDisk.replaceAll(std::move(parseLexicon(readFile(path), ReadMode::Open).block));
    QStringList diskTerms;
    for (qint64 r = 0; r < onDisk.count(); ++r)
        diskTerms.append(onDisk.cell(r, 0));
    QCOMPARE(diskTerms, termsOnDisk);
    QCOMPARE(f.window->LexChanged(), changedAfter);
    // No answer, Cancel included, is reported as a failure.
    QVERIFY(f.prompts->failures().isEmpty());

    // What was just saved is the file as the window knows it: the next save asks nothing.
    if (!changedAfter) {
        f.window->table().appendRow(QStringLiteral("Zweite"));
        f.window->saveLexicon(false);
        // The count of questions stays as it was: the second save finds the file as the window
        // wrote it.
        QCOMPARE(f.prompts->texts("askChanged").size(), answer < 0 ? 0 : 1);
        // Zweite is in the file, so the second save took place.
        QVERIFY(readFile(path).contains("Zweite###"));
    }
}

// Kinds ending in fifo or device put a special file, or a link to one, at the lexicon path; the
// other link kinds end at a regular file that must be written through.
void TestDataLoss::onlyRegularFilesAreWritten_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to a pipe") << "link to fifo";
    QTest::newRow("a device node") << "device";
    QTest::newRow("a link to a device node") << "link to device";
    QTest::newRow("a link to a regular file (written, link kept)") << "link to file";
    QTest::newRow("a link to a link to a regular file") << "link to link";
}

void TestDataLoss::onlyRegularFilesAreWritten() {
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString target = folder.filePath("Ziel");
    const QString path = folder.filePath("Lexikon.LEX");
    const QByteArray old = header + "\nAlt#bleibt\n";
    // The raw path for the POSIX calls.
    const QByteArray t = QFile::encodeName(target);
    if (kind.endsWith("fifo")) {
        QVERIFY(::mkfifo(t.constData(), 0666) == 0);
    } else if (kind.endsWith("device")) {
        // A node of the null device in the test's own folder: a save that replaced it would
        // replace only this node.
        if (::mknod(t.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("device nodes cannot be made here (not the superuser)");
    } else {
        writeFile(target, old);
    }
    // The special file itself is moved to the lexicon path; the link kinds leave the target under
    // Ziel and link the path to it.
    if (kind == "fifo" || kind == "device") {
        QVERIFY(QFile::rename(target, path));
    } else if (kind == "link to link") {
        QVERIFY(QFile::link(target, folder.filePath("Zwischen")));
        QVERIFY(QFile::link(QStringLiteral("Zwischen"), path)); // relative, as ln -s makes it
    } else {
        QVERIFY(QFile::link(target, path));
    }
    // The node whose type and device are compared: the special file at the path, or the link's
    // final target.
    const QString node = kind == "fifo" || kind == "device" ? path : target;
    struct stat before {};
    QVERIFY(::stat(QFile::encodeName(node).constData(), &before) == 0);

    WindowFixture f;
    f.window->table().appendRow(QStringLiteral("Neu"));
    f.window->setLexikonDatei(path);
    f.window->setLexChanged(true);
    // Saved through the button, as a user would.
    QTest::mouseClick(ui::sichern(*f.window), Qt::LeftButton);

    struct stat after {};
    QVERIFY(::stat(QFile::encodeName(node).constData(), &after) == 0);
    // The node's file type is the same after the save: nothing was put in its place.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    // Links stay links, so any write went through them.
    if (kind != "fifo" && kind != "device")
        QVERIFY(QFileInfo(path).isSymLink());
    // Links to regular files are written through, with no failure and nothing left unsaved.
    if (kind.startsWith("link to") && (kind.endsWith("file") || kind.endsWith("link"))) {
        QVERIFY(f.prompts->failures().isEmpty());
        QVERIFY(readFile(target).contains("Neu###"));
        QVERIFY(!f.window->LexChanged());
    } else {
        // The device number is unchanged, the save failed at Fehlerstelle 4.2 of LexikonSichern,
        // and the change stays unsaved.
        QCOMPARE(after.st_rdev, before.st_rdev);
        QCOMPARE(f.prompts->failures().size(), 1);
        QVERIFY2(f.prompts->failures().first().startsWith(
                     failurePrefix + "Lexikon/LexikonSichern, Fehlerstelle: 4.2;"),
                 qPrintable(f.prompts->failures().first()));
        QVERIFY(f.window->LexChanged());
    }
    // No temporary or backup file stays in the folder: only the special file, or the target and
    // its link, plus the intermediate link in the last case.
    QCOMPARE(QDir(folder.path())
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System | QDir::Hidden)
                 .size(),
             kind == "fifo" || kind == "device" ? 1 : (kind == "link to link" ? 3 : 2));
}

void TestDataLoss::messagesShowLexiconTextAsPlainText_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("notice") << "notice";
    QTest::newRow("failure report") << "failure";
    QTest::newRow("close prompt") << "askSave";
    QTest::newRow("changed on disk") << "askChanged";
    QTest::newRow("recovery") << "askRecover";
}

void TestDataLoss::messagesShowLexiconTextAsPlainText() {
    QFETCH(QString, kind);
    // The failure report ends with the line being written: lexicon text.
    const QString text = QStringLiteral("Fehler in der Routine >Lexikon/LexikonSichern, "
                                        "Fehlerstelle: 12; i=3; bis=9; Zeile=<b>Taufe</b>#<a "
                                        "href=\"https://example.org\">Link</a><img "
                                        "src=\"/dev/zero\">##");
    QWidget parent;
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Looks at the dialog once it is up, then answers it.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // A modal dialog runs its own event loop, in which this timer keeps firing until the box
        // is visible.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        // The main label's format, replaced by the informative label's when that one is not plain.
        format = box->textFormat();
        // The close prompt's explanation has a label of its own.
        if (auto* info = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            if (info->textFormat() != Qt::PlainText)
                format = info->textFormat();
        shown = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        // Clicking the first button closes the box, so the prompt call below returns.
        box->buttons().first()->click();
    });
    poll.start();
    // The real dialogs, not the scripted ones.
    SystemPrompts prompts;
    // askSave gets the text in both arguments, so both of its labels are checked.
    if (kind == "notice")
        prompts.notice(&parent, text);
    else if (kind == "failure")
        prompts.failure(&parent, text);
    else if (kind == "askSave")
        prompts.askSave(&parent, text, text);
    else if (kind == "askChanged")
        prompts.askChangedOnDisk(&parent, text);
    else
        prompts.askRecover(&parent, text);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(shown, text);
}

// label is the routine the failure report must name.
void TestDataLoss::runningOutOfMemoryIsReported_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("label");
    QTest::newRow("Neue Zeile (button)") << "button"
                                         << "Lexikon/neu/Action";
    QTest::newRow("Neue Zeile (Edit menu's handler)") << "menu"
                                                      << "Lexikon/neu/Action";
    QTest::newRow("merge") << "merge"
                           << "Lexikon/LexikonHinzu";
}

void TestDataLoss::runningOutOfMemoryIsReported() {
    QFETCH(QString, command);
    QFETCH(QString, label);
    // A table whose row list is full (whole chunks of 65,536 rows), so that one more row needs
    // a large allocation.
    constexpr int rows = 3 * 65536;
    WindowFixture f(largeLexicon(rows));
    QCOMPARE(f.window->table().count(), rows);
    // Its bytes stay far below the limit, so in the merge it is the table's growth that fails.
    writeFile(f.path("mehr.lex"), largeLexicon(1000));
    f.prompts->openAnswers.enqueue(f.path("mehr.lex"));
    {
        // Only the command itself runs under the limit.
        OutOfMemoryFrom outOfMemory(1 << 20);
        if (command == "button")
            QTest::mouseClick(ui::neu(*f.window), Qt::LeftButton);
        else if (command == "menu")
            f.window->neu_Action();
        else
            f.window->mergeLexicon();
    }
    // Exactly one report, naming the routine and the exception.
    QCOMPARE(f.prompts->failures(),
             QStringList{failurePrefix + label + "(Fehlermeldung: OutOfMemoryException)"});
    // The table and its view are whole, and the program goes on: the same command now works.
    QCOMPARE(f.window->table().count(), rows);
    QCOMPARE(ui::ListBox1(*f.window)->model()->rowCount(), rows);
    // Queued again for the second merge.
    f.prompts->openAnswers.enqueue(f.path("mehr.lex"));
    if (command == "merge")
        f.window->mergeLexicon();
    else
        f.window->neu_Action();
    // The merged rows equal rows the table already holds, so a successful merge leaves the count
    // at rows, while a new row adds one.
    QCOMPARE(f.window->table().count(), command == "merge" ? rows : rows + 1);
    QVERIFY(f.window->LexChanged());
    // The second run reports nothing.
    QCOMPARE(f.prompts->failures().size(), 1);
}

void TestDataLoss::programFolderWithANameThatIsNotUtf8() {
    QTemporaryDir top;
    // The folder's name holds a byte that is not valid UTF-8, so it is made through byte paths.
    const QByteArray folder = QFile::encodeName(top.path()) + "/Ahnenforschung \xE4lter";
    QVERIFY(::mkdir(folder.constData(), 0755) == 0);
    const QByteArray file = folder + "/Lexikon.LEX";
    {
        // POSIX calls on the byte path, since a QString path would not reach the folder, as the
        // next check shows.
        const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        const QByteArray bytes = header + "\nAhn#Vorfahr\n";
        QCOMPARE(::write(fd, bytes.constData(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    // Decoded the usual way, the name loses its byte and names a folder that does not exist.
    QVERIFY(!QFileInfo::exists(QFile::decodeName(file)));

    // usableFolderPath must give a path string that reaches the folder.
    const QString usable = usableFolderPath(folder);
    QVERIFY(!usable.isEmpty());
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    // The window reads the folder's Lexikon.LEX when constructed, as the check of its terms shows.
    Lexikon window(std::move(scripted), usable);
    QCOMPARE(terms(window), QStringList{"Ahn"});
    window.table().appendRow(QStringLiteral("Neu"));
    window.saveLexicon(false);
    QVERIFY(prompts->notices().isEmpty());
    QVERIFY(prompts->failures().isEmpty());
    // No save dialog appeared, because the current file was known.
    QVERIFY(prompts->texts("save").isEmpty());
    // The file in the real folder holds the new row, and nothing was written anywhere else.
    QByteArray saved(4096, '\0');
    const int fd = ::open(file.constData(), O_RDONLY);
    QVERIFY(fd >= 0);
    saved.truncate(::read(fd, saved.data(), saved.size()));
    ::close(fd);
    QVERIFY(saved.contains("Neu###"));
    // No file of that name appeared in the working directory.
    QVERIFY(!QFileInfo::exists(QStringLiteral("Lexikon.LEX")));

    // The program's own folder is found by its real bytes too.
    QCOMPARE(QFileInfo(programFolderPath()).canonicalFilePath(),
             QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath());
}

QTEST_MAIN(TestDataLoss)
#include "tst_dataloss.moc"
