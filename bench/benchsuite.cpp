/*
 * Holds both sides of the benchmark. In a child, runChild chooses a sub-command. Each sub-command
 * builds an offscreen main window through Session: a BenchPrompts queue answers its file dialogs,
 * and each operation prints SAMPLE, NOTE or CHECK lines through measure, sample and check. In the
 * parent, runSuite generates lexicon files for every size, smallest first. For each size it runs
 * children through runAndCollect into one Samples, deletes the files, and describes each operation
 * as a Row. printTable then prints all of them. Failed checks count in failures in a child and in
 * parentFailures in the parent.
 */
#include "bench/benchsuite.h"
#include "bench/benchprotocol.h"
#include "bench/benchreport.h"
#include "bench/benchsupport.h"
#include "bench/gedcomgenerator.h"
#include "bench/lexicongenerator.h"
#include "calendar/recordphrase.h"
#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"
#include "reading/textreading.h"
#include "gedcom/gedcomreader.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "lexicon/recoveryfile.h"
#include "lexicon/textfold.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "search/containment.h"
#include "search/positioning.h"
#include "search/similarterms.h"
#include "search/soundex.h"
#include "tests/support/lexikoncontrols.h"
#include "gedcom/termstatus.h"
#include "windows/aehnlichebegriffe.h"
#include "windows/familytreeterms.h"
#include "windows/kirchenkalender.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUndoStack>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <tuple>
#include <unistd.h>

// The pictures of the windows live in the gui library; outside any namespace, as Qt needs it.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace bench {
namespace {

// What a redo is compared by: the row count and the first rows' terms.
struct Rows {
    // The number of rows after the step, compared in full.
    qint64 count = 0;
    // At most the first 50 terms, in row order, so a redo that leaves the count right but the
    // order wrong is still caught.
    QStringList first;
    // Equal only when both the count and every listed term match.
    bool operator==(const Rows&) const = default;
};
Rows rowCount(const LexiconTable& table) {
    Rows rows{table.count(), {}};
    // A table of 30 rows gives all 30 terms; one of a million gives the first 50.
    for (qint64 r = 0; r < std::min<qint64>(table.count(), 50); ++r)
        rows.first.append(table.cell(r, 0));
    return rows;
}

// The main window with a lexicon, as the user sees it (offscreen).
struct Session {
    // Removed when the session ends. The members are destroyed in reverse order, so the window is
    // gone before its folder disappears.
    QTemporaryDir programFolder; // without a "Lexikon.LEX": the window starts empty
    // Owned by the window from the constructor on. The session keeps this pointer to queue dialog
    // answers and read messages, and it is valid only while the window lives.
    BenchPrompts* prompts = new BenchPrompts;
    std::unique_ptr<Lexikon> window;

    Session() {
        // The prompts are handed over as the window's Prompts, so every dialog the window opens
        // takes its answer from the queues instead of waiting for a user.
        window = std::make_unique<Lexikon>(std::unique_ptr<Prompts>(prompts), programFolder.path());
        // The window is shown and painted before any operation is timed, so a first paint does not
        // fall into a measured region.
        showAndWait(window.get());
    }
    LexiconTable& table() { return window->table(); }

    // The queued path answers the open dialog. Settling the list's viewport makes the open include
    // the paint of the rows it shows.
    void open(const QString& path) {
        prompts->openAnswers.enqueue(path);
        window->openLexicon();
        settle(ui::ListBox1(*window)->viewport());
    }
    // Like open, but the queued file is merged into the rows already open.
    void merge(const QString& path) {
        prompts->openAnswers.enqueue(path);
        window->mergeLexicon();
        settle(ui::ListBox1(*window)->viewport());
    }
    // An import ends with a notice of what came in ("… Einträge übernommen."): expected, once.
    void takeImportNotice() {
        const qsizetype before = prompts->messages.size();
        // Takes out every import notice, whichever of the two forms it has, so reportMessages no
        // longer sees them.
        prompts->messages.removeIf([](const QString& message) {
            return message.endsWith(QStringLiteral(" übernommen.")) ||
                   message.contains(QStringLiteral(" übernommen, "));
        });
        // Exactly one must have been removed: none means the import said nothing, two means it
        // reported twice.
        check(before - prompts->messages.size() == 1, QStringLiteral("no notice of the import"));
    }
    // Every message still queued is unexpected, because an operation that succeeds shows none.
    // Clearing them stops a later call from reporting the same message again.
    void reportMessages() {
        for (const QString& message : prompts->messages)
            check(false, QStringLiteral("message shown: ") + message);
        prompts->messages.clear();
    }
};

// An empty array when the file cannot be opened. Used as the baseline read and to take a saved
// file's bytes.
QByteArray readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Runs in a fresh process, so the time includes reading, the table's build and the view's first
// paint without any cache from an earlier open. Returns the failed checks as the exit status.
int childOpen(const QString& path, qint64 rows) {
    Session s;
    measure(QStringLiteral("open"), [&] { s.open(path); });
    check(s.table().count() == rows,
          QStringLiteral("open: %1 rows, expected %2").arg(s.table().count()).arg(rows));
    s.reportMessages();
    return failures;
}

int childReadAll(const QString& region, const QStringList& paths) {
    Session s; // the same process state as the operation it is the baseline of
    // Summed only so the check can see that something was read; this also keeps the reads from
    // being skipped.
    qint64 bytes = 0;
    measure(region, [&] {
        for (const QString& path : paths) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                bytes += file.readAll().size();
        }
    });
    check(bytes > 0, QStringLiteral("readAll read nothing"));
    return failures;
}

// Reading a family tree's terms, as "Begriffe eines Stammbaums..." does before its window opens.
int childGedcom(const QString& path, qint64 persons) {
    // Needs no window: only the family-tree reader is timed, and its person count is checked
    // against the generated one.
    GedcomTree tree;
    measure(QStringLiteral("gedcom"), [&] { tree = readGedcomFile(path); });
    check(tree.problem == GedcomProblem::None && tree.persons == persons && !tree.terms.empty(),
          QStringLiteral("gedcom: %1 persons, expected %2").arg(tree.persons).arg(persons));
    return failures;
}

// The second file repeats half of the first one's entries, so the merged table must end with more
// rows than one file and fewer than two. For 1000 rows that means 1001 to 1999.
int childMerge(const QString& first, const QString& second, qint64 rows) {
    Session s;
    // The memory of the whole: the open lexicon and the merged one.
    const qint64 before = residentBytes();
    // The peak is reset before the first open, so the sample's memory covers both lexicons held
    // together, while the time covers only the merge.
    resetPeakResident();
    s.open(first);
    Region timer(QStringLiteral("merge"));
    s.merge(second);
    const double ms = timer.stop();
    sample(QStringLiteral("merge"), ms, peakResidentBytes() - before);
    check(s.table().count() > rows && s.table().count() < 2 * rows,
          QStringLiteral("merge: %1 rows from twice %2").arg(s.table().count()).arg(rows));
    s.reportMessages();
    return failures;
}

// A session on the lexicon in a fresh process, as a user has it: open, save at once, sort by the
// explanation, "Suchen" without a match, "Entferne doppelte Einträge". Its peak memory is what
// the lexicon needs at most beside the file; the saved file is compared by the parent.
int childWorkflow(const QString& path, qint64 rows, const QString& savedPath) {
    // The steps run in one timed region, in the order a user would take them. The memory sample is
    // the peak of all of them against the process as it was before the open.
    Session s;
    Lexikon& w = *s.window;
    const qint64 before = residentBytes();
    resetPeakResident();
    Region timer(QStringLiteral("workflow"));
    s.open(path);
    check(s.table().count() == rows,
          QStringLiteral("workflow: %1 rows, expected %2").arg(s.table().count()).arg(rows));
    // The save goes to the parent's path, not over the generated file, so the parent can compare
    // the two line by line.
    w.setLexikonDatei(savedPath);
    check(w.LexikonSichern(), QStringLiteral("workflow: save failed"));
    // Through the history, as an undoable step, and by column 1.
    w.history().sort(QStringLiteral("Sortieren"), 1, Qt::AscendingOrder);
    settle(ui::ListBox1(w)->viewport());
    // A text that the generated terms are not expected to contain, so the search runs through
    // every row without stopping.
    ui::EditField1(w)->setText(QStringLiteral("xqvx"));
    w.setSuchstart(0);
    ui::SuchenButton(w)->click();
    settle(ui::ListBox1(w)->viewport());
    // The generated lexicon must contain duplicate entries; otherwise the check below fails.
    w.removeDuplicates(LexiconTable::Duplicate::Entry);
    settle(ui::ListBox1(w)->viewport());
    const double ms = timer.stop();
    sample(QStringLiteral("workflow"), ms, peakResidentBytes() - before);
    check(s.table().count() < rows, QStringLiteral("workflow: no duplicates removed"));
    s.reportMessages();
    return failures;
}

// Counted from the start of this process by timeStartup. The folder holds either a copied lexicon
// under the default name or nothing.
int childStartup(const QString& folder) {
    // Needed here because runChild returns for start-up before its own call to initResources.
    initResources();
    Lexikon window(std::make_unique<BenchPrompts>(), folder);
    showAndWait(&window);
    // The marker timeStartup waits for, followed by the row count that was loaded.
    out() << "SHOWN " << window.table().count() << '\n';
    out().flush();
    return 0;
}

// The comparison keys of a column exactly as the table's sort computes them, for the baseline
// that sorts precomputed keys.
struct ColumnKeys {
    // Every row's key in one array, side by side; the spans give each key's offset and length.
    // Keys "AB" and "C" become "ABC" with spans {0, 2} and {2, 1}.
    QByteArray bytes;
    std::vector<std::pair<qint64, qint64>> spans;

    QByteArrayView key(qint64 row) const {
        // A view into bytes: valid only while the ColumnKeys lives and its bytes are not appended
        // to.
        return QByteArrayView(bytes.constData() + spans[row].first, spans[row].second);
    }
};

// Built before the baseline's measured region, so the baseline times only the comparisons and
// moves of a sort.
ColumnKeys columnKeys(const LexiconTable& table, int column) {
    ColumnKeys keys;
    keys.spans.resize(table.count());
    for (qint64 r = 0; r < table.count(); ++r) {
        const qint64 start = keys.bytes.size();
        keys.bytes.append(asciiUpperKeyUtf8(table.cellUtf8(r, column)));
        keys.spans[r] = {start, keys.bytes.size() - start};
    }
    return keys;
}

// Compares each row's key with the row above it; a table of zero or one row counts as sorted.
bool sortedByColumn(const LexiconTable& table, int column) {
    for (qint64 r = 1; r < table.count(); ++r)
        if (compareKeys(asciiUpperKeyUtf8(table.cellUtf8(r - 1, column)),
                        asciiUpperKeyUtf8(table.cellUtf8(r, column))) > 0)
            return false;
    // No pair out of order.
    return true;
}

// A key code is set only for A to Z; any other character, such as "ä" or a digit, goes as
// Key_unknown with its text. For example "b" becomes "B", so Key_A + 1, which is Key_B.
void typeCharacter(QWidget* field, QChar ch) {
    const QChar upper = ch.toUpper();
    const int key = upper.unicode() >= 'A' && upper.unicode() <= 'Z'
                        ? Qt::Key_A + (upper.unicode() - 'A')
                        : Qt::Key_unknown;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
    // Press and release are both sent synchronously, so the field has handled the character when
    // this returns; repaints it posts still wait for the event loop.
    QApplication::sendEvent(field, &press);
    QApplication::sendEvent(field, &release);
}

struct SessionOptions {
    QString path;
    qint64 rows = 0;
    // Replaced by the run count that runChild reads from the arguments.
    int runs = 5;
    // Names such as "sort0" or "keystroke", taken from a comma-separated argument.
    QStringList only; // empty: every operation
};

// Opens the lexicon once and runs each wanted section in the order below, all in the same process
// and window. Sections that change the rows reopen the file first; the others work on the table as
// the previous section left it.
int childSession(const SessionOptions& o) {
    Session s;
    Lexikon& w = *s.window;
    LexiconTable& table = s.table();
    // With no list, every section runs; otherwise a section runs only when its name is listed
    // exactly.
    const auto wanted = [&](const char* op) {
        return o.only.isEmpty() || o.only.contains(QLatin1String(op));
    };
    // Reopening through the window restores the rows as generated. It also resets the view, which
    // ends older selections.
    const auto reopen = [&] {
        s.open(o.path);
        check(table.count() == o.rows, QStringLiteral("reopen: %1 rows").arg(table.count()));
    };
    reopen();

    // The baseline that the search, duplicate and delete rows are compared with: reading the whole
    // file into memory.
    if (wanted("readall"))
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("readall"), [&] { readWhole(o.path); });

    if (wanted("save")) {
        QTemporaryDir folder;
        const QString saved = folder.filePath(QStringLiteral("saved.lex"));
        const QString copied = folder.filePath(QStringLiteral("copied.lex"));
        // Each write starts with nothing of the one before still waiting for the disk: a file of
        // gigabytes would otherwise slow the next write down by its own flushing. In a virtual
        // machine whichever first writes into memory the system has not used yet pays for it,
        // and so does the first write that replaces a file of that size. Two rounds of a save
        // and a copy go unmeasured (without them, the baseline's first runs at 1,000,000 rows
        // took up to 4 times as long as its later ones); then the two take turns at going first.
        const auto save = [&](bool timed) {
            // Set again before each save, so every save writes the same file.
            w.setLexikonDatei(saved);
            bool written = false;
            ::sync();
            // Only the save itself is in the region; the sync before it is not.
            const auto write = [&] { written = w.LexikonSichern(); };
            if (timed)
                measure(QStringLiteral("save"), write);
            else
                write();
            check(written, QStringLiteral("save failed"));
        };
        const auto copy = [&](bool timed) {
            // Read before the timed write, so the copy's baseline is only writing these bytes
            // through QSaveFile.
            const QByteArray bytes = readWhole(saved); // written by the first save
            ::sync();
            const auto write = [&] {
                QSaveFile file(copied);
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
                file.commit();
            };
            if (timed)
                measure(QStringLiteral("save-base"), write);
            else
                write();
            // The copy goes at once, and with it its pages in memory: at gigabytes they would
            // otherwise push the saved file out of the page cache, and the next save, which reads
            // it back to see whether another program changed it, would read it from the disk.
            QFile::remove(copied);
        };
        // Even runs save first and odd runs copy first, so neither side is always the one that
        // pays for going first.
        for (int round = 0; round < 2; ++round) {
            save(false);
            copy(false);
        }
        for (int run = 0; run < o.runs; ++run) {
            if (run % 2 == 0) {
                save(true);
                copy(true);
            } else {
                copy(true);
                save(true);
            }
        }
        // A file less than half the size of the opened one means the save wrote too little.
        check(QFileInfo(saved).size() > QFileInfo(o.path).size() / 2,
              QStringLiteral("saved file too small"));
    }

    if (wanted("spreadsheet")) {
        QTemporaryDir folder;
        const QString csv = folder.filePath(QStringLiteral("export.csv"));
        const QString xlsx = folder.filePath(QStringLiteral("export.xlsx"));
        // The whole lexicon: several selected rows would export only those.
        ui::ListBox1(w)->selectionModel()->clearSelection();
        for (int run = 0; run < o.runs; ++run) {
            ::sync();
            // Answers the export dialog, so the exported rows go to export.csv in the temporary
            // folder.
            s.prompts->exportAnswers.enqueue(csv);
            measure(QStringLiteral("csv-export"), [&] { w.exportSpreadsheet(); });
            // At least half the size of the opened file; the CSV holds the same text in another
            // form.
            check(QFileInfo(csv).size() > QFileInfo(o.path).size() / 2,
                  QStringLiteral("CSV export too small"));
            // Into an empty lexicon, as a glossary is taken over: reading, the rows, the sort by
            // term and the duplicates removed, up to the view showing them.
            Session empty;
            // A new window each run, built outside the measured region, so each import starts into
            // an empty table.
            empty.prompts->openAnswers.enqueue(csv);
            measure(QStringLiteral("csv-import"), [&] {
                empty.window->importSpreadsheet();
                settle(ui::ListBox1(*empty.window)->viewport());
            });
            // The import removes duplicates, so it need only bring back more than half the rows.
            check(empty.table().count() > table.count() / 2,
                  QStringLiteral("CSV import: %1 rows").arg(empty.table().count()));
            empty.takeImportNotice();
            empty.reportMessages();
        }
        // The workbook once: its compression sets the pace.
        s.prompts->exportAnswers.enqueue(xlsx);
        // Measured once, unlike the CSV export, and exported from the same open lexicon.
        measure(QStringLiteral("xlsx-export"), [&] { w.exportSpreadsheet(); });
        check(QFileInfo(xlsx).size() > 0, QStringLiteral("workbook not written"));
        s.reportMessages();
        // That workbook into an empty lexicon: unzipping, its cells as text, the rows, the sort
        // and the duplicates removed, up to the view showing them.
        for (int run = 0; run < o.runs; ++run) {
            ::sync();
            Session empty;
            empty.prompts->openAnswers.enqueue(xlsx);
            measure(QStringLiteral("xlsx-import"), [&] {
                empty.window->importSpreadsheet();
                settle(ui::ListBox1(*empty.window)->viewport());
            });
            check(empty.table().count() > table.count() / 2,
                  QStringLiteral("workbook import: %1 rows").arg(empty.table().count()));
            empty.takeImportNotice();
            empty.reportMessages();
        }
    }

    if (wanted("recovery")) {
        // What the window does on the GUI thread when the recovery file is due: take a snapshot
        // of the rows and hand it to a writer thread. The writing itself is waited for outside,
        // but for the first edit while it runs, which makes the table copy its rows.
        for (int run = 0; run < o.runs; ++run) {
            // Changes column 2 of one row per run, so the snapshot has something new to write.
            table.setCell(run % table.count(), 2, QStringLiteral("geändert %1").arg(run));
            w.setLexChanged(true);
            // Waits for an earlier write, so the measured update starts with no writer thread
            // running.
            w.recovery().wait();
            // Measures only the GUI thread's part: taking the snapshot and starting the writer.
            measure(QStringLiteral("recovery"), [&] { w.updateRecovery(); });
            // The first edit while the writer holds the snapshot; it is the one that makes the
            // table copy its rows.
            measure(QStringLiteral("recovery-edit"), [&] {
                table.setCell((run + 1) % table.count(), 2, QStringLiteral("während %1").arg(run));
            });
            w.recovery().wait();
            check(w.recovery().exists(), QStringLiteral("recovery file not written"));
        }
        // Removes the recovery file and marks the lexicon as saved, so later sections do not start
        // with a write pending.
        w.recovery().discard();
        w.setLexChanged(false);
    }

    // Column 0 is sorted as "sort0" and column 1 as "sort1", each with its own baseline region.
    for (int column : {0, 1}) {
        const QString op = QStringLiteral("sort%1").arg(column);
        if (!wanted(op.toLatin1().constData()))
            continue;
        for (int run = 0; run < o.runs; ++run) {
            // Reopened so each run sorts the rows in their generated order, not rows already
            // sorted.
            reopen();
            {
                // In an inner block, so the keys and indices are freed before the table's own sort
                // is measured and add nothing to its peak memory.
                const ColumnKeys keys = columnKeys(table, column);
                std::vector<qint64> indices(table.count());
                // Row numbers 0 to n-1, sorted by the precomputed keys. The sort is stable, as the
                // table's is.
                std::iota(indices.begin(), indices.end(), 0);
                measure(op + QStringLiteral("-base"), [&] {
                    std::stable_sort(indices.begin(), indices.end(), [&](qint64 a, qint64 b) {
                        return compareKeys(keys.key(a), keys.key(b)) < 0;
                    });
                });
            }
            measure(op, [&] {
                table.sortByColumn(column, Qt::AscendingOrder);
                settle(ui::ListBox1(w)->viewport());
            });
        }
        // Checked once, after the last run's sort.
        check(sortedByColumn(table, column), op + QStringLiteral(": not sorted"));
    }

    if (wanted("keystroke")) {
        // Positioning is measured on the table sorted by term, and only sorted again when it is
        // not already.
        if (!sortedByColumn(table, 0))
            table.sortByColumn(0, Qt::AscendingOrder);
        settle(ui::ListBox1(w)->viewport());
        // A term a third of the way down; its first letters are typed one by one.
        const QString typed = table.cell(table.count() / 3, 0).left(4);
        // The prefixes a user has typed after each key: a term "Taufe" gives "T", "Ta", "Tau" and
        // "Tauf".
        QStringList texts;
        for (int length = 1; length <= typed.size(); ++length)
            texts.append(typed.left(length));
        // Phonetic code and positioning alone, averaged over many calls.
        for (int run = 0; run < o.runs; ++run) {
            // 2000 calls in one region; the sample is their average per call, with no memory
            // figure.
            constexpr int calls = 2000;
            // Collects every result, so the calls cannot be dropped, and must end non-zero for the
            // check.
            qint64 sink = 0;
            const double ms = [&] {
                Region timer(QStringLiteral("position"));
                for (int i = 0; i < calls; ++i) {
                    const QString& text = texts[i % texts.size()];
                    sink += soundexCode(text).size();
                    sink += positionInColumn(table, 0, text);
                }
                return timer.stop();
            }();
            sample(QStringLiteral("position"), ms / calls, 0);
            check(sink != 0, QStringLiteral("position: nothing found"));
        }
        // The keystroke in the window: the text-change handling, then the repaint.
        ui::EditField1(w)->setFocus();
        ui::EditField1(w)->clear();
        settle(ui::ListBox1(w)->viewport());
        typeCharacter(ui::EditField1(w), typed[0]);
        settle(ui::ListBox1(w)->viewport());
        // The main window's handler writes the code into this label. If the first typed character
        // has not put it there, the benchmark wires its own handler.
        const bool wired = ui::StaticText3(w)->text().startsWith(QStringLiteral("Soundexcode = "));
        if (!wired) {
            // The note puts an asterisk on the row in the table, so the fallback does not pass for
            // the window's own handling.
            note(QStringLiteral("keystroke"), QStringLiteral("search field not wired yet: the "
                                                             "benchmark does its handling"));
            QObject::connect(
                ui::EditField1(w), &QLineEdit::textChanged, &w, [&](const QString& text) {
                    ui::StaticText3(w)->setText(QStringLiteral("Soundexcode = ") +
                                                soundexCode(text));
                    // Positions only on a match; a negative row leaves the current row as it was.
                    const qint64 row = positionInColumn(table, 0, text);
                    if (row >= 0) {
                        const QModelIndex index = table.index(static_cast<int>(row), 0);
                        ui::ListBox1(w)->selectionModel()->setCurrentIndex(
                            index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                        ui::ListBox1(w)->scrollTo(index, QAbstractItemView::PositionAtTop);
                    }
                });
        }
        // Each character is a region of its own. processEvents within it takes in the repaint that
        // the text change posted.
        for (int run = 0; run < o.runs; ++run) {
            ui::EditField1(w)->clear();
            settle(ui::ListBox1(w)->viewport());
            for (QChar ch : typed)
                measure(QStringLiteral("keystroke"), [&] {
                    typeCharacter(ui::EditField1(w), ch);
                    QCoreApplication::processEvents(); // the posted repaint
                });
        }
        // After the last run the current row's term must begin with the typed prefix, whatever its
        // case.
        const QModelIndex current = ui::ListBox1(w)->currentIndex();
        check(current.isValid() &&
                  table.cell(current.row(), 0).startsWith(typed, Qt::CaseInsensitive),
              QStringLiteral("keystroke: positioned on \"%1\" for \"%2\"")
                  .arg(current.isValid() ? table.cell(current.row(), 0) : QString(), typed));
    }

    if (wanted("suchen")) {
        const QString absent = QStringLiteral("xqvx");
        // Checked first, so every measured search walks all rows and ends without a match.
        check(findContaining(table, 0, absent) < 0, QStringLiteral("suchen: text occurs"));
        ui::EditField1(w)->setText(absent);
        settle(ui::ListBox1(w)->viewport());
        w.setSuchstart(0);
        // A search without a match beeps. If the click adds a beep, the button is wired and each
        // run clicks it; otherwise the benchmark calls findContaining itself.
        const int beeps = s.prompts->beeps;
        ui::SuchenButton(w)->click();
        const bool wired = s.prompts->beeps > beeps;
        if (!wired)
            note(QStringLiteral("suchen"), QStringLiteral("button not wired yet: measured "
                                                          "findContaining over all rows"));
        for (int run = 0; run < o.runs; ++run) {
            // Each run starts from row 0, since a finished search may have moved the start.
            w.setSuchstart(0);
            measure(QStringLiteral("suchen"), [&] {
                if (wired)
                    ui::SuchenButton(w)->click();
                else if (findContaining(table, w.Suchstart(), absent) < 0)
                    s.prompts->beep();
                settle(ui::ListBox1(w)->viewport());
            });
        }
    }

    if (wanted("similar")) {
        // "Ähnliche Begriffe": a term a third of the way down, spelled as an old record might
        // ("ue" for "ü", "ss" for "ß"), typed into the window letter by letter.
        const QString term = table.cell(table.count() / 3, 0);
        // The same term a third of the way down as in the keystroke section, rewritten with "ae",
        // "oe", "ue" and "ss".
        QString record = term;
        record.replace(QStringLiteral("ä"), QStringLiteral("ae"))
            .replace(QStringLiteral("ö"), QStringLiteral("oe"))
            .replace(QStringLiteral("ü"), QStringLiteral("ue"))
            .replace(QStringLiteral("ß"), QStringLiteral("ss"));
        // Codes and keys of every term, computed once: time, and the memory they are held in
        // (against the file).
        for (int run = 0; run < o.runs; ++run) {
            // A new index each run. Its memory is the bytes it reports holding, not the process's
            // peak.
            SimilarTermsIndex index(table);
            Region timer(QStringLiteral("similar-build"));
            index.build();
            sample(QStringLiteral("similar-build"), timer.stop(), index.heldBytes());
        }
        // The other way: every row's code and key computed afresh for each question.
        for (int run = 0; run < std::min(o.runs, 2); ++run)
            measure(QStringLiteral("similar-scan"), [&] { similarTerms(table, record); });
        AehnlicheBegriffe window(
            table, [](const QString&) { return true; }, [] { return QString(); });
        showAndWait(&window);
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("AehnlicheBegriffeEingabe"));
        auto* list = window.findChild<QTableView*>(QStringLiteral("AehnlicheBegriffeListe"));
        input->setFocus();
        // Unmeasured: the first question builds the window's codes and keys, which the later keys
        // then reuse.
        typeCharacter(input, record[0]); // the first question computes the codes and keys
        settle(list->viewport());
        for (int run = 0; run < o.runs; ++run) {
            input->clear();
            settle(list->viewport());
            // At most twelve characters, each timed with the repaint it posted.
            for (QChar ch : record.left(12))
                measure(QStringLiteral("similar-key"), [&] {
                    typeCharacter(input, ch);
                    QCoreApplication::processEvents(); // the posted repaint
                });
        }
        // The whole rewritten term at once, then its original must be among the terms listed in
        // column 0.
        input->setText(record);
        bool found = false;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            found = found || list->model()->index(row, 0).data().toString() == term;
        check(found, QStringLiteral("similar: \"%1\" did not find \"%2\"").arg(record, term));
        // An edit of a term while the window is open: the index follows it.
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("similar-edit"),
                    [&] { table.setCell(run, 0, QStringLiteral("Köthner %1").arg(run)); });
    }

    // The term pass compares only terms and the entry pass compares whole entries; each is timed
    // as a bare pass and as the window's command.
    for (auto kind : {LexiconTable::Duplicate::Term, LexiconTable::Duplicate::Entry}) {
        const QString op = kind == LexiconTable::Duplicate::Term ? QStringLiteral("dedupe-term")
                                                                 : QStringLiteral("dedupe-entry");
        if (!wanted(op.toLatin1().constData()))
            continue;
        for (int run = 0; run < o.runs; ++run) {
            // Sorted by term outside the measured region, because the pass removes only duplicates
            // that stand next to each other.
            reopen();
            table.sortByColumn(0, Qt::AscendingOrder);
            settle(ui::ListBox1(w)->viewport());
            qint64 removed = 0;
            measure(op, [&] {
                removed = table.removeAdjacentDuplicates(kind);
                settle(ui::ListBox1(w)->viewport());
            });
            // The generated rows must contain duplicates of this kind.
            check(removed > 0, op + QStringLiteral(": nothing removed"));
        }
        // The whole command from the context menu, sort included, on the lexicon as opened.
        for (int run = 0; run < o.runs; ++run) {
            // Not sorted beforehand: the command's region includes its own sort.
            reopen();
            settle(ui::ListBox1(w)->viewport());
            measure(op + QStringLiteral("-cmd"), [&] {
                if (kind == LexiconTable::Duplicate::Term)
                    w.removeDuplicates(LexiconTable::Duplicate::Term);
                else
                    w.removeDuplicates(LexiconTable::Duplicate::Entry);
                settle(ui::ListBox1(w)->viewport());
            });
            check(table.count() < o.rows, op + QStringLiteral(" command: nothing removed"));
        }
    }

    if (wanted("delete")) {
        // Every tenth row, up to 10,000. For 1,000,000 rows, k is 10,000 and step is 100, so rows
        // 50, 150, … up to 999,950 are chosen.
        const qint64 k = std::min<qint64>(10000, o.rows / 10);
        const qint64 step = o.rows / k;
        // Selects each chosen row across all columns in one selection and settles the view, all
        // outside the measured region.
        const auto selectRows = [&](const std::vector<qint64>& rows) {
            QItemSelection selection;
            for (qint64 row : rows)
                selection.select(table.index(static_cast<int>(row), 0),
                                 table.index(static_cast<int>(row), LexiconTable::ColumnCount - 1));
            ui::ListBox1(w)->selectionModel()->select(
                selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            settle(ui::ListBox1(w)->viewport());
        };
        // Whether the button deletes yet; otherwise the table's own removal is measured.
        reopen();
        // A probe: two rows are selected and the delete button is clicked. Only if exactly two
        // rows are gone does the button delete.
        selectRows({0, 2});
        ui::loeschen(w)->click();
        // When false, each run calls the table's removeRowSet with the same rows instead of
        // clicking.
        const bool wired = table.count() == o.rows - 2;
        if (!wired)
            note(QStringLiteral("delete"), QStringLiteral("button not wired yet: measured "
                                                          "LexiconTable::removeRowSet"));
        std::vector<qint64> rows;
        // The middle of each step-sized block: step / 2, then step * 1.5, and so on.
        for (qint64 i = 0; i < k; ++i)
            rows.push_back(i * step + step / 2);
        for (int run = 0; run < o.runs; ++run) {
            reopen();
            selectRows(rows);
            measure(QStringLiteral("delete"), [&] {
                if (wired)
                    ui::loeschen(w)->click();
                else
                    table.removeRowSet(rows);
                settle(ui::ListBox1(w)->viewport());
            });
            // Exactly k rows must be gone in each run.
            check(table.count() == o.rows - k,
                  QStringLiteral("delete: %1 rows left").arg(table.count()));
        }
    }
    if (wanted("undo")) {
        // Each bulk step, then its undo and its redo through the window, as Ctrl+Z and
        // Ctrl+Shift+Z do them; the history's memory after deleting, sorting and a duplicate
        // pass together.
        const qint64 k = std::min<qint64>(10000, o.rows / 10);
        // Chosen like the delete section's rows: k spread evenly with the same step.
        const qint64 step = o.rows / k;
        // Built anew after each opening: a selection holds persistent indexes, which a reset ends.
        const auto selectRows = [&] {
            // Built from the current table, so it must run after each reopen; an older selection
            // would have ended with the reset.
            QItemSelection selection;
            for (qint64 i = 0; i < k; ++i) {
                const int row = static_cast<int>(i * step + step / 2);
                selection.select(table.index(row, 0),
                                 table.index(row, LexiconTable::ColumnCount - 1));
            }
            ui::ListBox1(w)->selectionModel()->select(
                selection, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        };
        // Runs one step, its undo and its redo, each timed with the view's settling. The state
        // after the step is kept so the redo can be compared with it.
        const auto undoRedo = [&](const QString& op, const std::function<void()>& command,
                                  const std::function<void()>& prepare = {}) {
            reopen();
            // Only the delete needs a selection before its step.
            if (prepare)
                prepare();
            settle(ui::ListBox1(w)->viewport());
            measure(op, [&] {
                command();
                settle(ui::ListBox1(w)->viewport());
            });
            // Taken after the step's region, so the comparison costs nothing in the timing.
            const Rows after = rowCount(table);
            measure(QStringLiteral("undo-") + op, [&] {
                w.undoStep();
                settle(ui::ListBox1(w)->viewport());
            });
            // Only the delete must lower the row count; sorting or removing duplicates may keep
            // it.
            check(after.count < o.rows || op != QLatin1String("step-delete"),
                  op + QStringLiteral(": nothing deleted"));
            // The undo must give back every row of the opened file.
            check(table.count() == o.rows,
                  op + QStringLiteral(": undo left %1 rows").arg(table.count()));
            measure(QStringLiteral("redo-") + op, [&] {
                w.redoStep();
                settle(ui::ListBox1(w)->viewport());
            });
            check(rowCount(table) == after, op + QStringLiteral(": redo differs"));
        };
        for (int run = 0; run < o.runs; ++run) {
            undoRedo(
                QStringLiteral("step-delete"), [&] { ui::loeschen(w)->click(); }, selectRows);
            undoRedo(QStringLiteral("step-sort"), [&] { w.sortByTerm(); });
            undoRedo(QStringLiteral("step-dedupe"),
                     [&] { w.removeDuplicates(LexiconTable::Duplicate::Entry); });
        }
        // The three kinds of step together: one delete, one sort through the history and one
        // duplicate pass. The history must hold exactly these three.
        reopen();
        selectRows();
        ui::loeschen(w)->click();
        check(table.count() == o.rows - k, QStringLiteral("history: rows not deleted"));
        w.history().sort(QStringLiteral("Sortieren"), 1, Qt::AscendingOrder);
        w.removeDuplicates(LexiconTable::Duplicate::Term);
        check(w.history().stack().count() == 3,
              QStringLiteral("history: %1 steps, not three").arg(w.history().stack().count()));
        // No time; the memory is what the history reports it holds, measured against the file size
        // in the table.
        sample(QStringLiteral("history-memory"), 0, w.history().heldBytes());
    }

    if (wanted("writeback")) {
        // The model's side of a keystroke in a long explanation: the range it changes written
        // back (half the keys at the end, half in the middle), against the whole text written
        // back; and what 1,000 such keys cost in memory. The text area's own work is in "long".
        // Any lexicon will do (no reopening: at 13.5M rows that costs more than the section).
        for (const auto& [name, bytes] : {std::pair{QStringLiteral("1MB"), qint64(1) << 20},
                                          std::pair{QStringLiteral("10MB"), qint64(10) << 20}}) {
            // The text is built as the "long" section builds it: numbered sentences, with a line
            // break whenever the length falls within 60 characters past a multiple of 2000.
            QString text;
            text.reserve(bytes + 2000); // the keys below go in without moving it
            for (qint64 i = 0; text.size() < bytes; ++i) {
                text += QStringLiteral("Abschrift Blatt %1: getauft wurde das Kind des ").arg(i);
                if (text.size() % 2000 < 60)
                    text += QChar(u'\n');
            }
            // Cut to exactly bytes characters, so 1MB is 1,048,576 characters.
            text.truncate(bytes);
            // No reopening: row 1's explanation is replaced with the built text directly.
            table.setCell(1, 1, text);
            // Emptied first, so the step count checked below counts only the typing in this
            // section.
            w.history().clear();
            const QString step = QStringLiteral("Beschreibung bearbeiten");
            // 1000 keys into 1 MB, but only 100 into 10 MB.
            const int keys = bytes <= (1 << 20) ? 1000 : 100;
            const qint64 before = residentBytes();
            resetPeakResident();
            double total = 0;
            for (int key = 0; key < keys; ++key) {
                const QString typed(QChar(u'a' + key % 26));
                // Even keys go at the end and odd keys in the middle; key 1 goes at half the
                // current length.
                const qint64 position = key % 2 ? text.size() / 2 : text.size();
                Region timer(QStringLiteral("writeback-") + name);
                // Writes back only the changed range: at the position, zero characters replaced by
                // the one typed.
                w.history().replaceInCell(step, 1, 1, position, 0, typed,
                                          LexiconStep::Typing::Description);
                const double ms = timer.stop();
                sample(QStringLiteral("writeback-") + name, ms, 0);
                total += ms;
                // The same insertion into the local copy, which the cell must equal afterwards.
                text.insert(position, typed);
            }
            // The sum of all keys' times, with the peak memory they added together.
            sample(QStringLiteral("writeback-keys-") + name, total, peakResidentBytes() - before);
            check(table.cell(1, 1) == text, name + QStringLiteral(": range writes differ"));
            // The whole text written back, as each key did before.
            for (int key = 0; key < 20; ++key) {
                text.insert(text.size() / 2, QChar(u'b'));
                measure(QStringLiteral("writeback-whole-") + name, [&] {
                    w.history().setCell(step, 1, 1, text, LexiconStep::Typing::Description);
                });
            }
            // All these writes share one step name and typing kind; they must have been merged
            // into a single undo step.
            check(w.history().stack().count() == 1, name + QStringLiteral(": typing not one step"));
            w.history().clear();
            // Row 1's explanation is emptied again, so later sections find it short.
            table.setCell(1, 1, QString());
        }
    }

    if (wanted("phrase")) {
        // The church calendar reads what is pasted into its field: 100 KB of register text
        // that is no phrase (refused, naming a word), a chain of relative phrases and one long
        // word. Reading must take time in proportion to the text.
        const auto repeated = [](const QString& head, const QString& part, const QString& tail) {
            QString text = head;
            while (text.size() < 100 * 1024)
                text += part;
            return text + tail;
        };
        const std::vector<std::pair<QString, QString>> texts = {
            {QStringLiteral("phrase-words"),
             repeated(QStringLiteral("Laetare 1750"), QStringLiteral(" getauft Anno"), {})},
            {QStringLiteral("phrase-chain"),
             repeated({}, QStringLiteral("Mittwoch nach "), QStringLiteral("Oculi 1750"))},
            {QStringLiteral("phrase-word"),
             repeated({}, QStringLiteral("Quasimodogeniti"), QStringLiteral(" 1750"))},
            // Words spelled otherwise and near misses, each compared with the known words.
            {QStringLiteral("phrase-spellings"),
             repeated({}, QStringLiteral("Freytags nah Invokawitt "), QStringLiteral(" 1750"))}};
        // Each text must be refused: none of them may read as a date.
        for (const auto& [region, text] : texts)
            for (int run = 0; run < o.runs; ++run) {
                bool refused = false;
                measure(region, [&] { refused = !RecordPhrase::read(text).isValid(); });
                check(refused, region + QStringLiteral(": read as a day"));
            }
        // A keystroke at the end of the window's field, filled to its 32,767 characters.
        Kirchenkalender window([](const QString&) { return false; },
                               std::make_unique<BenchPrompts>());
        window.show();
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("KalenderEingabe"));
        // 14 characters repeated 2400 times are 33,600, cut to the field's maximum less one per
        // run, so each run's "x" still fits. With 32,767 and 5 runs that is 32,762.
        input->setText(
            QStringLiteral("Mittwoch nach ").repeated(2400).left(input->maxLength() - o.runs));
        input->setFocus();
        // The caret at the end, without selecting, so each key is appended.
        input->end(false);
        settle(&window);
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("phrase-window"), [&] {
                typeCharacter(input, QChar(u'x'));
                QCoreApplication::processEvents();
            });
        check(input->text().endsWith(QLatin1Char('x')), QStringLiteral("phrase-window: not typed"));
        // The same keystroke in a bare field of the same text: what the field itself costs.
        QLineEdit bare;
        // The same text in a plain QLineEdit, so its keystroke time is the field's own share of
        // the window's.
        bare.setText(input->text());
        bare.show();
        bare.setFocus();
        bare.end(false);
        settle(&bare);
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("phrase-field"), [&] {
                typeCharacter(&bare, QChar(u'x'));
                QCoreApplication::processEvents();
            });
    }

    if (wanted("reading")) {
        // The reading aid: 100 KB of a transcribed register with the starter lexicon, and with
        // the open lexicon 100 KB and 1 MB (linear in the text: the lexicon is indexed once,
        // and that indexing is timed on its own). The dictionary is loaded beforehand, as the
        // window does once.
        const OrdinaryWords dictionary;
        LexiconTable starter;
        starter.replaceAll(
            readLexiconFile(QStringLiteral(VELTRA_STARTER_LEXICON), ReadMode::Open).block);
        // The starter lexicon is indexed once, outside the regions, as a window does it once.
        const ReadingLexicon starterIndex(starter.snapshot());
        const QString small = transcribedRegister(100 * 1024);
        const QString large = transcribedRegister(1024 * 1024);
        // Holds the last run's count, which the checks below read.
        size_t found = 0;
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("reading-starter"), [&] {
                found = readText(small, {}, starterIndex, &dictionary).size();
            });
        check(found > 1000, QStringLiteral("reading-starter: %1 findings").arg(found));
        std::shared_ptr<const ReadingLexicon> index;
        for (int run = 0; run < o.runs; ++run) {
            // The previous index is dropped before each build, so two indexes are not held at once
            // during the measurement.
            index.reset();
            measure(QStringLiteral("reading-index"), [&] { index = ReadingLexicon::of(table); });
        }
        // The 100 KB time is the baseline of the 1 MB row, whose table goal allows 12 times it.
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("reading-100k"),
                    [&] { found = readText(small, {}, *index, &dictionary).size(); });
        for (int run = 0; run < o.runs; ++run)
            measure(QStringLiteral("reading-1mb"),
                    [&] { found = readText(large, {}, *index, &dictionary).size(); });
        check(found > 1000, QStringLiteral("reading-1mb: %1 findings").arg(found));
    }

    if (wanted("familytree")) {
        // "Begriffe eines Stammbaums..." on a tree of 250,000 persons whose occupations all
        // differ: from the chosen file to the table shown (as the menu item does it, without the
        // progress dialog), then keystrokes in the main window's explanation with the window open
        // and without it.
        reopen();
        QTemporaryDir folder;
        const QString treePath = folder.filePath(QStringLiteral("tree.ged"));
        GedcomGeneratorOptions treeOptions;
        // 250,000 persons, each with an occupation of its own, so the tree gives at least as many
        // terms.
        treeOptions.persons = 250000;
        treeOptions.distinctOccupations = true;
        check(writeGeneratedGedcom(treePath, treeOptions),
              QStringLiteral("familytree: tree not written"));
        DescriptionArea* area = ui::EditField2(w);
        LexiconView* list = ui::ListBox1(w);
        // Row 1 is current, so the explanation area shows its text and takes the typed keys.
        list->selectionModel()->setCurrentIndex(table.index(1, 0),
                                                QItemSelectionModel::ClearAndSelect |
                                                    QItemSelectionModel::Rows);
        settle(list->viewport());
        area->setFocus();
        const int keys = 200;
        // 200 keys, each measured; the middle element of the sorted times, index 100, is returned
        // as the median.
        const auto typeKeys = [&](const QString& region) {
            std::vector<double> times;
            for (int key = 0; key < keys; ++key)
                times.push_back(measure(region, [&] {
                    typeCharacter(area, QChar(u'a' + key % 26));
                    QCoreApplication::processEvents();
                }));
            std::sort(times.begin(), times.end());
            return times[times.size() / 2];
        };
        // Measured before the window opens, as the comparison for the keys typed with it open.
        const double without = typeKeys(QStringLiteral("tree-key-without"));
        std::unique_ptr<FamilyTreeTerms> window;
        // From the file to the shown table: reading, collecting the terms, their status against
        // the open lexicon, building the window and painting its table.
        measure(QStringLiteral("tree-open"), [&] {
            GedcomTree tree = readGedcomFile(treePath);
            QStringList terms;
            for (const GedcomTerm& term : tree.terms)
                terms.append(term.term);
            std::vector<TermStatus> status = lexiconStatus(*ReadingLexicon::of(table), terms);
            window = std::make_unique<FamilyTreeTerms>(
                QStringLiteral("tree.ged"), std::move(tree), table,
                [](const QString&) { return true; },
                [](const QString&, const std::vector<LexiconRowCells>&) {}, std::move(status));
            showAndWait(window.get());
            settle(window->findChild<QTableView*>(QStringLiteral("BegriffeTabelle"))->viewport());
        });
        // The table must list at least one term per person.
        check(window->findChild<QTableView*>(QStringLiteral("BegriffeTabelle"))->model()->rowCount() >=
                  250000,
              QStringLiteral("familytree: fewer terms than persons"));
        // The new window was shown last; focus goes back to the main window's explanation before
        // typing.
        area->activateWindow();
        area->setFocus();
        const double with = typeKeys(QStringLiteral("tree-key-with"));
        // What the open window adds to a keystroke (medians).
        sample(QStringLiteral("tree-key-extra"), std::max(0.0, with - without), 0);
        window.reset();
        // Drops the typing steps the keys left in the history.
        w.history().clear();
    }

    if (wanted("long")) {
        // A row whose explanation is a long transcription: paragraphs of about 2,000
        // characters separated by line breaks, and the hard case of one single paragraph.
        const bool full = o.rows >= 100000;
        // Characters, not bytes: 1 << 20 is 1,048,576. 100 MB is added only from 100,000 rows on.
        std::vector<std::pair<QString, qint64>> sizes{{QStringLiteral("1MB"), 1 << 20},
                                                      {QStringLiteral("10MB"), 10 << 20}};
        if (full)
            sizes.emplace_back(QStringLiteral("100MB"), 100 << 20);
        reopen();
        DescriptionArea* area = ui::EditField2(w);
        LexiconView* list = ui::ListBox1(w);
        // Makes the row current, scrolls it into view and waits until the view has painted it.
        const auto select = [&](int row) {
            list->selectionModel()->setCurrentIndex(table.index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect |
                                                        QItemSelectionModel::Rows);
            list->scrollTo(table.index(row, 0));
            settle(list->viewport());
        };
        for (const auto& [name, bytes] : sizes) {
            for (const bool paragraphs : {true, false}) {
                // Built as in the writeback section; without paragraphs the text gets no line
                // breaks at all.
                QString text;
                text.reserve(bytes);
                for (qint64 i = 0; text.size() < bytes; ++i) {
                    text +=
                        QStringLiteral("Abschrift Blatt %1: getauft wurde das Kind des ").arg(i);
                    if (paragraphs && text.size() % 2000 < 60)
                        text += QChar(u'\n');
                }
                text.truncate(bytes);
                const QString op =
                    name + (paragraphs ? QStringLiteral("-paragraphs") : QStringLiteral("-single"));
                // Row 1's explanation becomes the long text; row 0 keeps its own.
                table.setCell(1, 1, text);
                // Only 100 MB counts as huge: one run, with its memory reported as a note.
                const bool huge = bytes > (10 << 20);
                // Every run only in a full benchmark and below 100 MB; otherwise one run.
                for (int run = 0; run < (full && !huge ? o.runs : 1); ++run) {
                    // Row 0 first, so selecting row 1 loads the long text again in each run.
                    select(0);
                    const qint64 before = residentBytes();
                    resetPeakResident();
                    measure(QStringLiteral("select-") + op, [&] { select(1); });
                    // The extra memory of showing the row, against the cell's size (one byte a
                    // character in the file).
                    if (huge)
                        note(QStringLiteral("select-") + op,
                             QStringLiteral("extra memory %1 × the cell")
                                 .arg(double(peakResidentBytes() - before) / double(text.size()), 0,
                                      'f', 2));
                }
                // The area must show the whole cell, not a shortened piece.
                check(area->toPlainText().size() == text.size(), op + QStringLiteral(": cut"));
                // Keystrokes at the end of the explanation, each with its write-back.
                area->setFocus();
                // The caret at the very end, so each key is appended to the last paragraph.
                area->setCaretPosition(static_cast<int>(area->toPlainText().size()));
                // 1000 keys only in a full benchmark at 1 MB; everywhere else 20.
                const int keys = full && bytes <= (1 << 20) ? 1000 : 20;
                const qint64 before = residentBytes();
                resetPeakResident();
                double total = 0;
                for (int key = 0; key < keys; ++key)
                    total += measure(QStringLiteral("key-") + op, [&] {
                        typeCharacter(area, QChar(u'a' + key % 26));
                        QCoreApplication::processEvents();
                    });
                sample(QStringLiteral("keys-") + op, total, peakResidentBytes() - before);
                // Every key must have reached the table: the cell is now as long as the text plus
                // the keys.
                check(table.cell(1, 1).size() == text.size() + keys,
                      op + QStringLiteral(": keystrokes not written back"));
                // Repainting the list with the long cell in view, against short cells only; a
                // repaint takes about a millisecond, so each is taken many times. The explanation
                // area first finishes finding the lines at the end of a long paragraph (work it
                // does between events), which would otherwise be drawn with the list.
                QElapsedTimer waited;
                waited.start();
                // Waits at most 60 seconds for the area to finish.
                while (area->pieces().isSettling() && waited.elapsed() < 60000)
                    QCoreApplication::processEvents();
                // 15 pairs per run. Each pair repaints once with row 1 in view and once scrolled
                // to the bottom, where short cells are shown.
                for (int run = 0; run < o.runs * 15; ++run) {
                    measure(QStringLiteral("paint-") + op, [&] { list->viewport()->repaint(); });
                    list->scrollToBottom();
                    settle(list->viewport());
                    measure(QStringLiteral("paint-short"), [&] { list->viewport()->repaint(); });
                    list->scrollTo(table.index(1, 0));
                    settle(list->viewport());
                }
                // Clears the typing steps and empties row 1, so the next shape starts from the
                // same table.
                w.history().clear();
                table.setCell(1, 1, QString());
            }
        }
    }

    // A message that appeared in any section fails here, once.
    s.reportMessages();
    return failures;
}

} // namespace

// args starts after "child". "--collect <region>" may stand anywhere; it is taken out before the
// operation is chosen.
int runChild(QStringList args) {
    const qsizetype collectAt = args.indexOf(QStringLiteral("--collect"));
    if (collectAt >= 0 && collectAt + 1 < args.size()) {
        collectOnly(args[collectAt + 1]);
        args.remove(collectAt, 2);
    }
    const QString op = args.value(0);
    // Start-up returns before initResources is called here; childStartup makes that call itself.
    if (op == QLatin1String("startup"))
        return childStartup(args.value(1));
    initResources();
    if (op == QLatin1String("open"))
        return childOpen(args.value(1), args.value(2).toLongLong());
    if (op == QLatin1String("readall"))
        return childReadAll(args.value(1), args.mid(2));
    if (op == QLatin1String("gedcom"))
        return childGedcom(args.value(1), args.value(2).toLongLong());
    if (op == QLatin1String("merge"))
        return childMerge(args.value(1), args.value(2), args.value(3).toLongLong());
    if (op == QLatin1String("workflow"))
        return childWorkflow(args.value(1), args.value(2).toLongLong(), args.value(3));
    if (op == QLatin1String("session")) {
        SessionOptions o;
        o.path = args.value(1);
        o.rows = args.value(2).toLongLong();
        o.runs = args.value(3).toInt();
        if (args.size() > 4)
            o.only = args.value(4).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return childSession(o);
    }
    // Exit status 2 for an operation this function does not know; the parent counts it as a failed
    // child.
    err() << "unknown child operation " << op << '\n';
    return 2;
}

namespace {
// Writes a generated lexicon and reports its size and time on stderr. The path is returned even
// when writing failed, and the failure is counted.
QString generate(const QString& folder, const QString& name, const GeneratorOptions& options) {
    const QString path = QDir(folder).filePath(name);
    QElapsedTimer timer;
    timer.start();
    if (!writeGeneratedLexicon(path, options)) {
        err() << "cannot write " << path << '\n';
        ++parentFailures;
    }
    err() << "  generated " << name << " (" << QString::number(QFileInfo(path).size() / 1e6, 'f', 1)
          << " MB) in " << timer.elapsed() << " ms\n";
    err().flush();
    return path;
}

// The data lines of a lexicon file (after its header line and the line after it), each as a
// hash, sorted: two files hold the same rows when these are equal. Read line by line, so that
// two files of gigabytes are compared in the memory of their line counts.
std::vector<size_t> sortedLineHashes(const QString& path) {
    std::vector<size_t> hashes;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return hashes;
    qint64 number = 0;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // The first two lines are skipped as a header.
        if (++number <= 2)
            continue;
        // Line endings are cut off, so a file with CRLF and one with LF compare equal.
        while (line.endsWith('\n') || line.endsWith('\r'))
            line.chop(1);
        hashes.push_back(qHash(line, size_t(0x5eed)));
    }
    // Sorted, so the order of the rows does not matter, only which lines occur and how often.
    std::sort(hashes.begin(), hashes.end());
    return hashes;
}

// An unreadable or empty opened file is never the same as anything, not even an empty saved one.
bool sameRows(const QString& opened, const QString& saved) {
    const std::vector<size_t> a = sortedLineHashes(opened);
    return !a.empty() && a == sortedLineHashes(saved);
}

} // namespace

int runSuite(const Options& o) {
    // Created in the given folder under a unique name; with keep set it stays after the run.
    QTemporaryDir folder(QDir(o.dir).filePath(QStringLiteral("veltra-bench-XXXXXX")));
    folder.setAutoRemove(!o.keep);
    if (!folder.isValid()) {
        err() << "cannot create a folder in " << o.dir << '\n';
        return 1;
    }
    std::vector<std::unique_ptr<Samples>> all;
    std::vector<Row> rows;
    QMap<qint64, qint64> fileSizes;
    QMap<qint64, bool> savedSame;
    QMap<qint64, qint64> treeSizes; // the generated family trees
    std::vector<std::pair<qint64, Samples*>> timedRuns;
    const QString runs = QString::number(o.runs);

    // Every size that is timed, counted with callgrind or started up with, smallest first.
    std::vector<qint64> sizes = o.rows;
    // The sizes of all three kinds together, each once. With rows {1,000,000, 100,000}, callgrind
    // at 100,000 and start-up at 1,000,000, only 100,000 and 1,000,000 remain.
    if (o.callgrindRows > 0)
        sizes.push_back(o.callgrindRows);
    if (o.startupRows > 0)
        sizes.push_back(o.startupRows);
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());

    for (qint64 n : sizes) {
        // Only the listed sizes are timed; the others are used only for callgrind or start-up.
        const bool timed = std::find(o.rows.begin(), o.rows.end(), n) != o.rows.end();
        const bool withCallgrind = n == o.callgrindRows;
        const bool withStartup = n == o.startupRows;
        err() << n << " rows:\n";
        // Each size gets its own Samples behind a pointer, so the Rows that point to it stay valid
        // as the vector grows.
        all.push_back(std::make_unique<Samples>());
        Samples& s = *all.back();
        const QString count = QString::number(n);
        GeneratorOptions a;
        a.rows = n;
        GeneratorOptions b = a;
        // The second file starts at entry n/2 and has a title line and an end marker, so a merge
        // meets both overlap and those extra lines.
        b.firstEntry = n / 2; // half of its entries are in the first file too
        b.titleLine = true;
        b.endMarker = true;
        const QString first = generate(folder.path(), QStringLiteral("a-%1.lex").arg(n), a);
        const QString second = generate(folder.path(), QStringLiteral("b-%1.lex").arg(n), b);
        const qint64 firstSize = QFileInfo(first).size();
        // The merge's memory is measured against both files together.
        const qint64 bothSizes = firstSize + QFileInfo(second).size();

        if (timed) {
            fileSizes[n] = firstSize;
            err() << "  open and merge, " << o.runs << " fresh processes each\n";
            err().flush();
            // Each run is a new process per operation, and each operation is followed by its
            // read-only baseline on the same files.
            for (int run = 0; run < o.runs; ++run) {
                runAndCollect({QStringLiteral("child"), QStringLiteral("open"), first, count}, s);
                runAndCollect({QStringLiteral("child"), QStringLiteral("readall"),
                               QStringLiteral("open-base"), first},
                              s);
                runAndCollect(
                    {QStringLiteral("child"), QStringLiteral("merge"), first, second, count}, s);
                runAndCollect({QStringLiteral("child"), QStringLiteral("readall"),
                               QStringLiteral("merge-base"), first, second},
                              s);
            }
            err() << "  a family tree of " << n << " persons, " << o.runs << " fresh processes\n";
            err().flush();
            // Generated with as many persons as the lexicon has rows, and removed once the
            // readings are done.
            const QString tree = QDir(folder.path()).filePath(QStringLiteral("tree-%1.ged").arg(n));
            GedcomGeneratorOptions treeOptions;
            treeOptions.persons = n;
            if (!writeGeneratedGedcom(tree, treeOptions)) {
                err() << "cannot write " << tree << '\n';
                ++parentFailures;
            }
            treeSizes[n] = QFileInfo(tree).size();
            for (int run = 0; run < o.runs; ++run) {
                runAndCollect({QStringLiteral("child"), QStringLiteral("gedcom"), tree, count}, s);
                runAndCollect({QStringLiteral("child"), QStringLiteral("readall"),
                               QStringLiteral("gedcom-base"), tree},
                              s);
            }
            QFile::remove(tree);
            err() << "  operations on the open lexicon\n";
            err().flush();
            QStringList session{QStringLiteral("child"), QStringLiteral("session"), first, count,
                                runs};
            // Restricts the session child to the named sections.
            if (!o.sections.isEmpty())
                session << o.sections.join(QLatin1Char(','));
            runAndCollect(session, s);
            err() << "  a session's peak memory, and the saved file against the opened one\n";
            err().flush();
            // The second file is no longer needed; deleting it leaves the disk space for the saved
            // copy.
            QFile::remove(second); // the saved copy takes its place on the disk
            const QString saved =
                QDir(folder.path()).filePath(QStringLiteral("saved-%1.lex").arg(n));
            runAndCollect(
                {QStringLiteral("child"), QStringLiteral("workflow"), first, count, saved}, s);
            // The workflow saved right after opening, so the saved file must hold the opened
            // file's lines.
            savedSame[n] = sameRows(first, saved);
            QFile::remove(saved);
        }
        if (withStartup) {
            err() << "  start-up\n";
            err().flush();
            QDir(folder.path()).mkpath(QStringLiteral("start"));
            QDir(folder.path()).mkpath(QStringLiteral("empty"));
            const QString start = folder.filePath(QStringLiteral("start"));
            // Copied under the default file name into a folder of its own, so the started window
            // loads it; "empty" gives the start-up baseline.
            QFile::copy(first, QDir(start).filePath(LexiconFormat::defaultFileName));
            for (int run = 0; run < o.runs; ++run) {
                s.ms[QStringLiteral("startup")].push_back(timeStartup(start));
                s.ms[QStringLiteral("startup-base")].push_back(
                    timeStartup(folder.filePath(QStringLiteral("empty"))));
            }
            QFile::remove(QDir(start).filePath(LexiconFormat::defaultFileName));
        }
        if (withCallgrind) {
            err() << "  instruction counts (callgrind)\n";
            err().flush();
            // One child per region, since callgrind counts only the region named by --collect.
            const auto count1 = [&](const QStringList& args, const QString& region) {
                s.instructions[region] = callgrindCount(args, region, folder.path());
            };
            count1({QStringLiteral("open"), first, count}, QStringLiteral("open"));
            count1({QStringLiteral("readall"), QStringLiteral("open-base"), first},
                   QStringLiteral("open-base"));
            // A session that runs one section once; the operation and its baseline are counted in
            // two separate children.
            for (const QString op :
                 {QStringLiteral("save"), QStringLiteral("sort0"), QStringLiteral("sort1")}) {
                const QStringList session{QStringLiteral("session"), first, count,
                                          QStringLiteral("1"), op};
                count1(session, op);
                count1(session, op + QStringLiteral("-base"));
            }
        }
        // Both files go before the next size is generated.
        QFile::remove(first);
        QFile::remove(second);

        const QString readAllName = QStringLiteral("readAll");
        if (timed) {
            // Fields in order: name, rows, samples, region, baseline region, baseline name, ratio
            // goal, time goal, memory base and memory goal. Here open must take at most twice
            // readAll, and its peak at most twice the file size.
            rows.push_back({QStringLiteral("open (to a shown view)"), n, &s, QStringLiteral("open"),
                            QStringLiteral("open-base"), QStringLiteral("readAll"), 2, -1,
                            firstSize, 2});
            rows.push_back({QStringLiteral("save"), n, &s, QStringLiteral("save"),
                            QStringLiteral("save-base"), QStringLiteral("QSaveFile"), 1.5});
            rows.push_back({QStringLiteral("CSV export"), n, &s, QStringLiteral("csv-export"),
                            QStringLiteral("save"), QStringLiteral("the save"), 3});
            rows.push_back({QStringLiteral("CSV import into an empty lexicon"), n, &s,
                            QStringLiteral("csv-import"), QStringLiteral("save"),
                            QStringLiteral("the save"), 3});
            rows.push_back({QStringLiteral("workbook (.xlsx) export, once"), n, &s,
                            QStringLiteral("xlsx-export"), QStringLiteral("save"),
                            QStringLiteral("the save")});
            rows.push_back({QStringLiteral("workbook import into an empty lexicon"), n, &s,
                            QStringLiteral("xlsx-import"), QStringLiteral("save"),
                            QStringLiteral("the save"), 5});
            rows.push_back({QStringLiteral("sort by column 0"), n, &s, QStringLiteral("sort0"),
                            QStringLiteral("sort0-base"), QStringLiteral("stable_sort keys"), 1.5});
            rows.push_back({QStringLiteral("sort by column 1"), n, &s, QStringLiteral("sort1"),
                            QStringLiteral("sort1-base"), QStringLiteral("stable_sort keys"), 1.5});
            // No baseline; the time goal is 0.010 ms per call.
            rows.push_back({QStringLiteral("keystroke: code + positioning"),
                            n,
                            &s,
                            QStringLiteral("position"),
                            {},
                            {},
                            -1,
                            0.010});
            // 16 ms, about one frame.
            rows.push_back({QStringLiteral("keystroke with repaint"),
                            n,
                            &s,
                            QStringLiteral("keystroke"),
                            {},
                            {},
                            -1,
                            16});
            for (const auto& [region, name] :
                 {std::pair{QStringLiteral("phrase-words"),
                            QStringLiteral("Kirchenkalender: 100 KB of words")},
                  std::pair{QStringLiteral("phrase-chain"),
                            QStringLiteral("  100 KB of \"Mittwoch nach\"")},
                  std::pair{QStringLiteral("phrase-word"), QStringLiteral("  one word of 100 KB")},
                  std::pair{QStringLiteral("phrase-spellings"),
                            QStringLiteral("  100 KB of words spelled otherwise")}})
                rows.push_back({name, n, &s, region, {}, {}, -1, 50});
            rows.push_back({QStringLiteral("  keystroke in its full field, with repaint"), n, &s,
                            QStringLiteral("phrase-window"), QStringLiteral("phrase-field"),
                            QStringLiteral("bare QLineEdit"), -1, 16});
            rows.push_back({QStringLiteral("Lesehilfe: 100 KB, starter lexicon"), n, &s,
                            QStringLiteral("reading-starter"), {}, {}, -1, 200});
            rows.push_back({QStringLiteral("  the open lexicon indexed, once"), n, &s,
                            QStringLiteral("reading-index"), {}, {}, -1, -1});
            // Ten times the text, so a linear reading takes ten times as long. The goal allows 12
            // times, and 3000 ms in all.
            rows.push_back({QStringLiteral("  1 MB, the open lexicon"), n, &s,
                            QStringLiteral("reading-1mb"), QStringLiteral("reading-100k"),
                            QStringLiteral("100 KB (linear: 10)"), 12, 3000});
            rows.push_back({QStringLiteral("recovery file: time on the GUI thread"),
                            n,
                            &s,
                            QStringLiteral("recovery"),
                            {},
                            {},
                            -1,
                            16});
            rows.push_back({QStringLiteral("  an edit while it is written"),
                            n,
                            &s,
                            QStringLiteral("recovery-edit"),
                            {},
                            {},
                            -1,
                            16});
            rows.push_back({QStringLiteral("similar terms: codes and keys (memory / file)"),
                            n,
                            &s,
                            QStringLiteral("similar-build"),
                            {},
                            {},
                            -1,
                            -1,
                            firstSize,
                            0.1});
            rows.push_back({QStringLiteral("  keystroke in \"Ähnliche Begriffe\""),
                            n,
                            &s,
                            QStringLiteral("similar-key"),
                            {},
                            {},
                            -1,
                            100});
            rows.push_back({QStringLiteral("  the same question by a scan of every term"),
                            n,
                            &s,
                            QStringLiteral("similar-scan"),
                            {},
                            {},
                            -1,
                            -1});
            rows.push_back({QStringLiteral("  a term edited, the index following"),
                            n,
                            &s,
                            QStringLiteral("similar-edit"),
                            {},
                            {},
                            -1,
                            16});
            // At most 0.3 times the time of reading the whole file.
            rows.push_back({QStringLiteral("\"Suchen\", no match"), n, &s, QStringLiteral("suchen"),
                            QStringLiteral("readall"), readAllName, 0.3});
            // The whole file is read into memory once; the terms it holds are few beside it.
            rows.push_back({QStringLiteral("family tree: read its terms (persons = rows)"), n, &s,
                            QStringLiteral("gedcom"), QStringLiteral("gedcom-base"),
                            QStringLiteral("readAll"), -1, 3000, treeSizes.value(n), 2});
            // A time goal of 3 seconds.
            rows.push_back({QStringLiteral("family tree of 250,000 different occupations: "
                                           "open to the table"),
                            n, &s, QStringLiteral("tree-open"), {}, {}, -1, 3000});
            rows.push_back({QStringLiteral("  keystroke in the explanation, its window open"), n,
                            &s, QStringLiteral("tree-key-with"), QStringLiteral("tree-key-without"),
                            QStringLiteral("window closed")});
            // 2 ms at most added to a keystroke by the open window.
            rows.push_back({QStringLiteral("  what the open window adds to a keystroke"), n, &s,
                            QStringLiteral("tree-key-extra"), {}, {}, -1, 2});
            rows.push_back({QStringLiteral("merge two files"), n, &s, QStringLiteral("merge"),
                            QStringLiteral("merge-base"), QStringLiteral("readAll both"), 1.5, -1,
                            bothSizes, 1.5});
            rows.push_back({QStringLiteral("remove duplicate terms (pass)"), n, &s,
                            QStringLiteral("dedupe-term"), QStringLiteral("readall"), readAllName,
                            0.2});
            rows.push_back({QStringLiteral("remove duplicate entries (pass)"), n, &s,
                            QStringLiteral("dedupe-entry"), QStringLiteral("readall"), readAllName,
                            0.2});
            rows.push_back({QStringLiteral("\"Entferne Doppelte Begriffe\" (with sort)"), n, &s,
                            QStringLiteral("dedupe-term-cmd"), QStringLiteral("readall"),
                            readAllName});
            rows.push_back({QStringLiteral("\"Entferne doppelte Einträge\" (with sort)"), n, &s,
                            QStringLiteral("dedupe-entry-cmd"), QStringLiteral("readall"),
                            readAllName});
            for (const auto& [op, name] :
                 {std::pair{QStringLiteral("step-delete"), QStringLiteral("delete 10,000 rows")},
                  std::pair{QStringLiteral("step-sort"), QStringLiteral("sort by term")},
                  std::pair{QStringLiteral("step-dedupe"),
                            QStringLiteral("\"Entferne doppelte Einträge\"")}}) {
                // Each undo and redo must take at most as long as the step itself.
                rows.push_back({QStringLiteral("undo: ") + name, n, &s,
                                QStringLiteral("undo-") + op, op, QStringLiteral("the step"), 1});
                rows.push_back({QStringLiteral("redo: ") + name, n, &s,
                                QStringLiteral("redo-") + op, op, QStringLiteral("the step"), 1});
            }
            rows.push_back({QStringLiteral("history after delete, sort, duplicates"),
                            n,
                            &s,
                            QStringLiteral("history-memory"),
                            {},
                            {},
                            -1,
                            -1,
                            firstSize,
                            0.1});
            // The goals of a long explanation: selecting its row (and, at 100 MB, the memory
            // that takes against the cell's size), a key with its write-back, and the memory of
            // 1,000 keys into 1 MB.
            struct LongGoals {
                QString size;
                qint64 bytes;
                double select;
                double key;
                bool keysMemory;
            };
            for (const LongGoals& g :
                 {LongGoals{QStringLiteral("1MB"), 1 << 20, 50, 16, true},
                  LongGoals{QStringLiteral("10MB"), 10 << 20, 300, 50, false},
                  LongGoals{QStringLiteral("100MB"), 100 << 20, 3000, -1, false}}) {
                // Each size is measured with paragraphs and as one single paragraph; both shapes
                // get the same goals.
                for (const QString shape :
                     {QStringLiteral("-paragraphs"), QStringLiteral("-single")}) {
                    const QString op = g.size + shape;
                    const bool hundred = g.bytes == (100 << 20);
                    // The 100 MB rows appear only if the session measured them, which it does from
                    // 100,000 rows on.
                    if (hundred && !s.ms.contains(QStringLiteral("select-") + op))
                        continue; // measured only from 100,000 rows on
                    // Selecting has a time goal; at 100 MB its memory is also measured against 100
                    // MB, at most 5 times.
                    rows.push_back({QStringLiteral("select a row, explanation ") + op,
                                    n,
                                    &s,
                                    QStringLiteral("select-") + op,
                                    {},
                                    {},
                                    -1,
                                    g.select,
                                    hundred ? g.bytes : 0,
                                    hundred ? 5.0 : -1.0});
                    rows.push_back({QStringLiteral("keystroke in it, with write-back"),
                                    n,
                                    &s,
                                    QStringLiteral("key-") + op,
                                    {},
                                    {},
                                    -1,
                                    g.key});
                    // The memory of all keys against 20,000,000 bytes; only at 1 MB is a goal of 1
                    // set.
                    rows.push_back({g.keysMemory
                                        ? QStringLiteral("  all keystrokes (memory: ≤ 20 MB)")
                                        : QStringLiteral("  all keystrokes (memory / 20 MB)"),
                                    n,
                                    &s,
                                    QStringLiteral("keys-") + op,
                                    {},
                                    {},
                                    -1,
                                    -1,
                                    20'000'000,
                                    g.keysMemory ? 1.0 : -1.0});
                    // At most 1.5 times the repaint with only short cells in view.
                    rows.push_back({QStringLiteral("repaint with it in view"), n, &s,
                                    QStringLiteral("paint-") + op, QStringLiteral("paint-short"),
                                    QStringLiteral("short cells"), 1.5});
                }
            }
            for (const QString size : {QStringLiteral("1MB"), QStringLiteral("10MB")}) {
                // No goal; the whole-text write-back is shown beside it for comparison.
                rows.push_back({QStringLiteral("write-back of a key, explanation ") + size, n, &s,
                                QStringLiteral("writeback-") + size,
                                QStringLiteral("writeback-whole-") + size,
                                QStringLiteral("whole text")});
                rows.push_back({size == QLatin1String("1MB")
                                    ? QStringLiteral("  1,000 keys (memory: ≤ 20 MB)")
                                    : QStringLiteral("  100 keys (memory / 20 MB)"),
                                n,
                                &s,
                                QStringLiteral("writeback-keys-") + size,
                                {},
                                {},
                                -1,
                                -1,
                                20'000'000,
                                size == QLatin1String("1MB") ? 1.0 : -1});
            }
            // The count matches the delete section: a tenth of the rows, at most 10,000, written
            // with thousands separators.
            rows.push_back(
                {QStringLiteral("delete %1 selected rows")
                     .arg(QLocale(QLocale::English).toString(std::min<qint64>(10000, n / 10))),
                 n, &s, QStringLiteral("delete"), QStringLiteral("readall"), readAllName, 0.2});
            rows.push_back({QStringLiteral("session: open, save, sort, \"Suchen\", duplicates"),
                            n,
                            &s,
                            QStringLiteral("workflow"),
                            {},
                            {},
                            -1,
                            -1,
                            firstSize,
                            1.25});
            // A check row: only its check field is filled, and printTable shows "same" or
            // "differs".
            Row same{QStringLiteral("  its file saved after opening: the same lines"),
                     n,
                     &s,
                     {},
                     {},
                     {}};
            same.check = savedSame.value(n) ? 1 : 0;
            rows.push_back(same);
            // Rows of this size without a memory base of their own are measured against the first
            // file's size.
            for (Row& row : rows)
                if (row.samples == &s && row.memoryBase == 0)
                    row.memoryBase = firstSize;
            // Sizes come in ascending order, so the last two entries are the two largest timed
            // sizes.
            timedRuns.emplace_back(n, &s);
        } else if (withCallgrind) {
            // Only the instruction counts of the callgrind size, with no time or goal.
            for (const QString op : {QStringLiteral("open"), QStringLiteral("save"),
                                     QStringLiteral("sort0"), QStringLiteral("sort1")})
                rows.push_back({op + QStringLiteral(" (instructions only)"),
                                n,
                                &s,
                                op,
                                op + QStringLiteral("-base"),
                                {}});
        }
        // A start-up row, with a 500 ms time goal.
        if (withStartup)
            rows.push_back({QStringLiteral("start-up to a shown window"), n, &s,
                            QStringLiteral("startup"), QStringLiteral("startup-base"),
                            QStringLiteral("empty start-up"), -1, 500});
    }
    // The largest lexicon against the next smaller one, for each operation that scans, sorts or
    // writes the rows: its ratio to its baseline against that ratio at the smaller size, the
    // goal (the baseline takes in what the machine does with more memory: a sort's n log n,
    // memory beyond the caches, a file beyond the page cache); and beside it, for information,
    // the cost per row, which holds all of that too (n log n alone grows 1.19 times from
    // 1,000,000 to 13,500,000 rows).
    if (timedRuns.size() >= 2) {
        const auto& [large, largeSamples] = timedRuns[timedRuns.size() - 1];
        const auto& [small, smallSamples] = timedRuns[timedRuns.size() - 2];
        // For example 13,500,000 against 1,000,000 rows gives a scale of 13.5.
        const double scale = double(large) / double(small);
        const QString base = QStringLiteral("%1 rows ×%2").arg(small).arg(scale, 0, 'g', 3);
        const QString readall = QStringLiteral("readall");
        for (const auto& [op, name, opBase] :
             {std::tuple{QStringLiteral("open"), QStringLiteral("open"),
                         QStringLiteral("open-base")},
              std::tuple{QStringLiteral("save"), QStringLiteral("save"),
                         QStringLiteral("save-base")},
              std::tuple{QStringLiteral("sort0"), QStringLiteral("sort by column 0"),
                         QStringLiteral("sort0-base")},
              std::tuple{QStringLiteral("sort1"), QStringLiteral("sort by column 1"),
                         QStringLiteral("sort1-base")},
              std::tuple{QStringLiteral("suchen"), QStringLiteral("\"Suchen\", no match"), readall},
              std::tuple{QStringLiteral("dedupe-term"), QStringLiteral("duplicate terms (pass)"),
                         readall},
              std::tuple{QStringLiteral("dedupe-entry"), QStringLiteral("duplicate entries (pass)"),
                         readall},
              std::tuple{QStringLiteral("dedupe-term-cmd"),
                         QStringLiteral("\"Entferne Doppelte Begriffe\""), readall},
              std::tuple{QStringLiteral("dedupe-entry-cmd"),
                         QStringLiteral("\"Entferne doppelte Einträge\""), readall}}) {
            // The small run's median times the scale is the per-row baseline. The row has no goal,
            // so its last column shows a dash.
            Row row{QStringLiteral("per row: ") + name, large, largeSamples, op, op, base};
            row.baseSamples = smallSamples;
            row.baseScale = scale;
            rows.push_back(row);
            // Each run's time is divided by its own baseline, and these two ratios are compared;
            // at most 1.3 meets the goal.
            Row against{QStringLiteral("ratio to baseline: ") + name,  large, largeSamples, op, op,
                        QStringLiteral("ratio at %1 rows").arg(small), 1.3};
            against.baseSamples = smallSamples;
            against.normalizingRegion = opBase;
            rows.push_back(against);
        }
    }
    out() << '\n';
    printTable(rows, fileSizes);
    if (parentFailures)
        err() << parentFailures << " failures\n";
    // Exit status 1 if any child crashed or failed or any check failed, otherwise 0.
    return parentFailures ? 1 : 0;
}

} // namespace bench
