#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// The header line of a lexicon file, without its line end.
inline const QByteArray lexiconFileHeader = "Quarzlindhain - Lexikondatei";

// A file's bytes; "<unreadable>" when it cannot be opened, so that a comparison shows it.
inline QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Writes the bytes as the whole file; a failure fails the calling test (check with
// QTest::currentTestFailed() where the test must not go on).
inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}
