// The one way user files are written: large blocks, every write checked, the old file kept
// until the new one is complete.
#include "files/blockwriter.h"
#include "files/safefile.h"
#include "support/files.h"
#include "support/filesizelimit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Takes bytes until it has taken `capacity`, then refuses (a disk that fills up); counts the
// writes it was asked for.
class FillingDevice : public QIODevice {
public:
    explicit FillingDevice(qint64 capacity) : m_capacity(capacity) { open(WriteOnly | Unbuffered); }
    QByteArray taken;
    int writes = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        ++writes;
        const qint64 room = m_capacity - taken.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 n = std::min(room, size); // a short write first, as the system gives it
        taken.append(data, n);
        return n;
    }

private:
    qint64 m_capacity;
};
} // namespace

class TestSafeFile : public QObject {
    Q_OBJECT
private slots:
    // Many small pieces (a PDF writer's) reach the sink as few large blocks, and a sink that
    // fails on the last of them is noticed when the writing ends.
    void blockWriterChecksTheLastBlock_data() {
        QTest::addColumn<qint64>("capacity");
        QTest::addColumn<bool>("complete");
        const qint64 total = 3 * BlockWriter::blockSize / 2 / 100 * 100; // of 100-byte pieces
        QTest::newRow("room for everything") << total << true;
        QTest::newRow("full one byte before the end") << total - 1 << false;
        QTest::newRow("full within the first block") << qint64(1000) << false;
    }
    void blockWriterChecksTheLastBlock() {
        QFETCH(qint64, capacity);
        QFETCH(bool, complete);
        FillingDevice sink(capacity);
        BlockWriter writer(sink);
        const QByteArray piece(100, 'x');
        const qint64 pieces = 3 * BlockWriter::blockSize / 2 / 100;
        bool refused = false;
        for (qint64 i = 0; i < pieces; ++i)
            refused = writer.write(piece) != piece.size() || refused;
        QCOMPARE(writer.finish(), complete);
        QCOMPARE(refused || !writer.finish(), !complete);
        QVERIFY(sink.writes <= 4);
        if (complete)
            QCOMPARE(sink.taken.size(), pieces * piece.size());
        else
            QCOMPARE(writer.errorString(), QStringLiteral("No space left on device"));
    }

    // A real file on a disk that fills up just before the end: the older file stays, and no
    // temporary file is left behind.
    void nearlyFullDiskKeepsTheOlderFile() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Kalender.pdf"));
        writeFile(path, "older");
        const QByteArray bytes(40000, 'x');
        {
            const FileSizeLimit limit(bytes.size() - 100);
            QVERIFY(limit.active());
            SafeFile file(path);
            QVERIFY(file.open());
            QCOMPARE(file.device().write(bytes), bytes.size()); // held in the block
            QVERIFY(!file.commit());
            QVERIFY(!file.errorString().isEmpty());
        }
        QCOMPARE(readFile(path), QByteArray("older"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"Kalender.pdf"});

        SafeFile file(path);
        QVERIFY(file.open());
        QCOMPARE(file.device().write(bytes), bytes.size());
        QVERIFY(file.commit());
        QCOMPARE(readFile(path), bytes);
    }
};

QTEST_GUILESS_MAIN(TestSafeFile)
#include "tst_safefile.moc"
