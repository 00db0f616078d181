#include "gedcom/termstatus.h"
#include "lexicon/lexicontable.h"

#include <QTest>

class TestTermStatus : public QObject {
    Q_OBJECT

    static void addRow(LexiconTable& table, const QString& term, const QString& explanation) {
        table.appendRow(term);
        table.setCell(table.lastIndex(), 1, explanation);
    }

private slots:
    void statusAgainstALexicon_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("explanation");
        QTest::newRow("the same") << QStringLiteral("Kossät") << QStringLiteral("im Lexikon")
                                  << QStringLiteral("Kleinbauer mit Haus und Garten");
        QTest::newRow("other letter case and blanks")
            << QStringLiteral("häusler") << QStringLiteral("im Lexikon")
            << QStringLiteral("Besitzer eines kleinen Hauses");
        QTest::newRow("capital umlauts")
            << QStringLiteral("HÄUSLER") << QStringLiteral("im Lexikon")
            << QStringLiteral("Besitzer eines kleinen Hauses");
        QTest::newRow("a capital umlaut in the lexicon")
            << QStringLiteral("ölmüller") << QStringLiteral("im Lexikon")
            << QStringLiteral("Betreiber einer Ölmühle");
        QTest::newRow("a letter beyond Latin-1")
            << QStringLiteral("œconomus") << QStringLiteral("im Lexikon")
            << QStringLiteral("Verwalter");
        QTest::newRow("a firm match under another spelling")
            << QStringLiteral("Cossät") << QStringLiteral("ähnlich: Kossät")
            << QStringLiteral("Kleinbauer mit Haus und Garten");
        QTest::newRow("a firm match the lexicon does not hold")
            << QStringLiteral("Gichtern") << QStringLiteral("fehlt") << QString();
        QTest::newRow("missing") << QStringLiteral("Auszehrung") << QStringLiteral("fehlt")
                                 << QString();
        QTest::newRow("a part of a term is not the term")
            << QStringLiteral("Häus") << QStringLiteral("fehlt") << QString();
    }
    void statusAgainstALexicon() {
        QFETCH(QString, term);
        QFETCH(QString, status);
        QFETCH(QString, explanation);
        LexiconTable table;
        addRow(table, QStringLiteral("Bauer"), QStringLiteral("Landwirt"));
        addRow(table, QStringLiteral("  Häusler "),
               QStringLiteral("Besitzer eines kleinen Hauses\nohne Land"));
        addRow(table, QStringLiteral("Kossät"), QStringLiteral("Kleinbauer mit Haus und Garten"));
        addRow(table, QStringLiteral("Kossät"), QStringLiteral("die zweite Zeile gilt nicht"));
        addRow(table, QStringLiteral("Œconomus"), QStringLiteral("Verwalter"));
        addRow(table, QStringLiteral("Ölmüller"), QStringLiteral("Betreiber einer Ölmühle"));
        const FirmMatch firm = [](const QString& t) {
            if (t == QStringLiteral("Cossät"))
                return QStringLiteral("Kossät");
            if (t == QStringLiteral("Gichtern"))
                return QStringLiteral("Gichter");
            return QString();
        };
        const std::vector<TermStatus> result =
            lexiconStatus(table, {QStringLiteral("Schulmeister"), term}, firm);
        QCOMPARE(result.size(), size_t(2));
        QCOMPARE(statusText(result[0]), QStringLiteral("fehlt"));
        QCOMPARE(statusText(result[1]), status);
        QCOMPARE(result[1].explanation, explanation);
    }

    // Without a firm-match function only the exact terms are found.
    void exactOnlyByDefault() {
        LexiconTable table;
        addRow(table, QStringLiteral("Kossät"), QStringLiteral("Kleinbauer"));
        const std::vector<TermStatus> result =
            lexiconStatus(table, {QStringLiteral("Cossät"), QStringLiteral("KOSSÄT")});
        QCOMPARE(statusText(result[0]), QStringLiteral("fehlt"));
        QCOMPARE(statusText(result[1]), QStringLiteral("im Lexikon"));
        QCOMPARE(result[1].row, 0);
        QCOMPARE(result[1].lexiconTerm, QStringLiteral("Kossät"));
    }
};

QTEST_GUILESS_MAIN(TestTermStatus)
#include "tst_termstatus.moc"
