// A large lexicon through the window: opened, edited, sorted, cleared of duplicates, saved and
// opened again, compared at each step with the same work done the plain way. Run in the
// AddressSanitizer build too. VELTRA_LOAD_ROWS sets the number of distinct terms (20,000 unless
// given; the program is meant for 1,000,000).

#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexiconchecks.h"
#include "support/scriptedprompts.h"

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

using LexiconChecks::Row;
using LexiconChecks::Rows;

int loadRows() {
    bool ok = false;
    const int rows = qEnvironmentVariableIntValue("VELTRA_LOAD_ROWS", &ok);
    return ok && rows > 0 ? rows : 20000;
}

// The file's rows: the terms in a scattered order, every tenth entry twice, every thirteenth
// once more in capitals (the same entry, letter case ignored).
Rows generatedRows(int terms) {
    Rows rows;
    for (int i = 0; i < terms; ++i) {
        const qint64 k = (qint64(i) * 7919) % terms;
        Row row{QStringLiteral("Begriff %1").arg(k, 7, 10, QLatin1Char('0')),
                QStringLiteral("Erklärung %1,\nzweite Zeile mit Ä, ö und ß").arg(k),
                k % 3 == 0 ? QStringLiteral("Beruf") : QStringLiteral("Ort"),
                QStringLiteral("term %1").arg(k)};
        rows.push_back(row);
        if (k % 10 == 0)
            rows.push_back(row);
        if (k % 13 == 0) {
            for (QString& cell : row)
                cell = cell.toUpper();
            rows.push_back(row);
        }
    }
    return rows;
}

QByteArray fileOf(const Rows& rows) {
    QByteArray file = lexiconFileHeader + "\n\n";
    for (const Row& row : rows) {
        file += row[0].toUtf8() + '#' + QString(row[1]).replace('\n', "<br>").toUtf8() + '#' +
                row[2].toUtf8() + '#' + row[3].toUtf8() + '\n';
    }
    return file;
}

// Stable sort by the row comparison's key of one column.
void sortPlainly(Rows& rows, int column) {
    std::vector<std::pair<QByteArray, Row>> keyed;
    for (const Row& row : rows)
        keyed.emplace_back(asciiUpperKey(row[column]), row);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i] = keyed[i].second;
}

void removeDuplicatesPlainly(Rows& rows) {
    Rows kept;
    QString previous;
    for (size_t i = 0; i < rows.size(); ++i) {
        const QString joined = rows[i][0] + rows[i][1] + rows[i][2] + rows[i][3];
        if (i == 0 || joined.compare(previous, Qt::CaseInsensitive) != 0)
            kept.push_back(rows[i]);
        previous = joined;
    }
    rows = kept;
}

} // namespace

class TestLexiconLoad : public QObject {
    Q_OBJECT
private slots:
    void largeLexiconThroughTheWindow();
};

void TestLexiconLoad::largeLexiconThroughTheWindow() {
    const int terms = loadRows();
    qInfo("%d distinct terms", terms);
    Rows expected = generatedRows(terms);
    QTemporaryDir folder;
    const QString path = folder.filePath("Gross.lex");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fileOf(expected));
    }

    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), folder.path());
    prompts->openAnswers.enqueue(path);
    window.openLexicon();
    LexiconTable& table = window.table();
    QCOMPARE(table.count(), qint64(expected.size()));
    QVERIFY(LexiconChecks::rowsOf(table) == expected);

    // Edit: every thousandth explanation, as the cell editor does it, and three new rows.
    for (qint64 r = 0; r < table.count(); r += 1000) {
        const QString text = QStringLiteral("geändert %1").arg(r);
        QVERIFY(table.setData(table.index(int(r), 1), text));
        window.ListBox1_CellTextChange(r, 1);
        expected[r][1] = text;
    }
    for (const char* term : {"Zusatz", "ahn", "Ahn"}) {
        table.appendRow(QString::fromLatin1(term));
        expected.push_back({QString::fromLatin1(term), {}, {}, {}});
    }
    QVERIFY(window.LexChanged());

    // Sort by kind, then the duplicate command (which sorts by term first).
    window.ListBox1_HeaderPressed(2);
    sortPlainly(expected, 2);
    QVERIFY(LexiconChecks::rowsOf(table) == expected);
    window.removeDuplicates(LexiconTable::Duplicate::Entry);
    sortPlainly(expected, 0);
    removeDuplicatesPlainly(expected);
    QCOMPARE(table.count(), qint64(expected.size()));
    QVERIFY(LexiconChecks::rowsOf(table) == expected);

    // Save and open again.
    window.saveLexicon(false);
    QCOMPARE(prompts->notices(), QStringList());
    QCOMPARE(prompts->failures(), QStringList());
    QVERIFY(!window.LexChanged());
    const Rows saved = LexiconChecks::savedForm(expected);
    QVERIFY(LexiconChecks::rowsOf(table) == expected); // saving changes nothing in the table
    LexiconTable reopened;
    reopened.replaceAll(std::move(parseLexicon(readFile(path), ReadMode::Open).block));
    QVERIFY(LexiconChecks::rowsOf(reopened) == saved);

    prompts->openAnswers.enqueue(path);
    window.openLexicon();
    QCOMPARE(table.count(), qint64(saved.size()));
    QVERIFY(!window.LexChanged());
}

QTEST_MAIN(TestLexiconLoad)
#include "tst_lexiconload.moc"
