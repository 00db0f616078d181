// Opening and merging real files that cannot be read, that change or vanish between the open
// dialog and the read, or that are huge: no crash, no hang, and the table stays as it was or
// holds exactly what the file held.

#include "lexicon/lexicontable.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

const QByteArray header = lexiconFileHeader + "\n";
const QByteArray lexicon = header + "\nPate#Taufzeuge#Person#godparent\nAhn#Vorfahr#Person#"
                                    "ancestor\nTaufe#Sakrament#Kirche#baptism\n";

QStringList terms(Lexikon& window) {
    QStringList result;
    for (qint64 r = 0; r < window.table().count(); ++r)
        result.append(window.table().cell(r, 0));
    return result;
}

// Answers the open dialog, then lets something happen to the chosen file before it is read.
class PromptsThatInterfere : public ScriptedPrompts {
public:
    std::function<void(const QString&)> afterChoosing;

    QString openFile(QWidget* parent, const QString& title, const QString& folder,
                     const QStringList& filters, const QString& selected) override {
        const QString chosen = ScriptedPrompts::openFile(parent, title, folder, filters, selected);
        if (afterChoosing)
            afterChoosing(chosen);
        return chosen;
    }
};

} // namespace

class TestOpenFaults : public QObject {
    Q_OBJECT
private slots:
    void faultyFiles_data();
    void faultyFiles();
    void hugeFiles_data();
    void hugeFiles();
};

void TestOpenFaults::faultyFiles_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<QStringList>("termsAfter");
    QTest::addColumn<QString>("told"); // "failure: message", "notice: text" or empty

    const QStringList before{"Ahn", "Taufe"};
    const QStringList opened{"Pate", "Ahn", "Taufe"};
    for (bool merge : {false, true}) {
        const QString failure = QStringLiteral("failure: Fehler in der Routine >Lexikon/") +
                                (merge ? QStringLiteral("LexikonHinzu") : "LexikonLaden");
        const char* how = merge ? "merge" : "open";
        QTest::addRow("read error (%s)", how) << "read error" << merge << before << failure;
        // Like any file that is no plain file (a device such as /dev/zero would be read until
        // memory runs out), refused before it is opened.
        QTest::addRow("a pipe with no writer (%s)", how) << "pipe" << merge << before << failure;
        QTest::addRow("removed after the dialog (%s)", how)
            << "removed" << merge << before << QString();
        QTest::addRow("emptied after the dialog (%s)", how)
            << "emptied" << merge << before << QStringLiteral("notice: Falsche Daten");
        QTest::addRow("cut short after the dialog (%s)", how)
            << "cut short"
            << merge
            // The cut-off "Ahn" row equals the table's own: the merge keeps one of them.
            << (merge ? QStringList{"Ahn", "Pate", "Taufe"} : QStringList{"Pate", "Ahn"})
            << QString();
        QTest::addRow("replaced after the dialog (%s)", how)
            << "replaced" << merge
            << (merge ? QStringList{"Ahn", "Ahn", "Pate", "Taufe", "Taufe"} : opened) << QString();
    }
}

void TestOpenFaults::faultyFiles() {
    QFETCH(QString, fault);
    QFETCH(bool, merge);
    QFETCH(QStringList, termsAfter);
    QFETCH(QString, told);

    QTemporaryDir folder;
    QString path = folder.filePath("Ahnen.lex");
    writeFile(path, lexicon);
    auto scripted = std::make_unique<PromptsThatInterfere>();
    PromptsThatInterfere* prompts = scripted.get();
    Lexikon window(std::move(scripted), folder.path());
    window.table().appendRow(QStringLiteral("Ahn"));
    window.table().appendRow(QStringLiteral("Taufe"));
    window.setLexChanged(false);

    std::thread unblocker;
    const QByteArray fifo = QFile::encodeName(folder.filePath("Rohr.lex"));
    if (fault == "read error") {
        path = QStringLiteral("/proc/self/mem"); // opens, but reading at offset 0 fails
    } else if (fault == "pipe") {
        QVERIFY(::mkfifo(fifo.constData(), 0644) == 0);
        path = QFile::decodeName(fifo);
        // Should the window open the pipe, a writer appears after a while and ends it at once,
        // so that the test fails instead of hanging.
        unblocker = std::thread([fifo] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        });
    }
    prompts->openAnswers.enqueue(path);
    prompts->afterChoosing = [&](const QString& chosen) {
        if (fault == "removed")
            QVERIFY(QFile::remove(chosen));
        else if (fault == "emptied")
            QVERIFY(QFile::resize(chosen, 0));
        else if (fault == "cut short")
            QVERIFY(QFile::resize(chosen, lexicon.indexOf("Ahn#") + 3));
        if (fault == "replaced") { // a new file under the same name: the new one is read
            QVERIFY(QFile::remove(chosen));
            writeFile(chosen, lexicon);
        }
    };

    if (merge)
        window.mergeLexicon();
    else
        window.openLexicon();
    if (unblocker.joinable())
        unblocker.join();

    QCOMPARE(terms(window), termsAfter);
    if (!told.startsWith("failure: ")) // a failure leaves the label as it was
        QCOMPARE(ui::Label2(window)->text(), QString::number(termsAfter.size()));
    QStringList expectedNotices, expectedFailures;
    if (told.startsWith("notice: "))
        expectedNotices.append(told.mid(8));
    if (told.startsWith("failure: "))
        expectedFailures.append(told.mid(9));
    QCOMPARE(prompts->notices(), expectedNotices);
    QCOMPARE(prompts->failures(), expectedFailures);
    // Only a complete open clears the unsaved state; a merge sets it.
    const bool changedRows = termsAfter != QStringList{"Ahn", "Taufe"};
    QCOMPARE(window.LexChanged(), merge && changedRows);
}

void TestOpenFaults::hugeFiles_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("merge");
    QTest::addColumn<int>("rows");
    QTest::newRow("ten million empty lines, opened") << "empty lines" << false << 0;
    // Every empty line is a row of a merge; the merge's clean-up leaves one of them.
    QTest::newRow("ten million empty lines, merged") << "empty lines" << true << 3;
    QTest::newRow("a line of 100 MB, opened") << "long line" << false << 2;
    QTest::newRow("a line of 100 MB, merged") << "long line" << true << 4;
}

void TestOpenFaults::hugeFiles() {
    QFETCH(QString, content);
    QFETCH(bool, merge);
    QFETCH(int, rows);
    QTemporaryDir folder;
    const QString path = folder.filePath("Gross.lex");
    constexpr qsizetype length = 100 * 1000 * 1000;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(header + "\n");
        if (content == "empty lines") {
            file.write(QByteArray(10 * 1000 * 1000, '\n'));
        } else {
            file.write("Lang#");
            file.write(QByteArray(length, 'x'));
            file.write("#Art#long\nKurz#k\n");
        }
    }
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), folder.path());
    window.table().appendRow(QStringLiteral("Ahn"));
    window.table().appendRow(QStringLiteral("Taufe"));
    prompts->openAnswers.enqueue(path);
    if (merge)
        window.mergeLexicon();
    else
        window.openLexicon();

    QCOMPARE(prompts->notices(), QStringList());
    QCOMPARE(prompts->failures(), QStringList());
    QCOMPARE(window.table().count(), qint64(rows));
    QCOMPARE(ui::Label2(window)->text(), QString::number(rows));
    if (content == "long line") {
        const qint64 row = merge ? 2 : 0; // after the merge's sort: Ahn, Kurz, Lang, Taufe
        QCOMPARE(window.table().cell(row, 0), QStringLiteral("Lang"));
        QCOMPARE(window.table().cellUtf8(row, 1).size(), length);
    }
}

QTEST_MAIN(TestOpenFaults)
#include "tst_openfaults.moc"
