#include "windows/kirchenkalender.h"
#include "support/files.h"
#include "support/scriptedprompts.h"

#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// The text of a PDF as pdftotext reads it; empty when pdftotext is not installed.
QString pdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                         QStringLiteral("-")});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}
} // namespace

// A year shown in the Kirchenkalender goes to paper: the printer and a PDF file share the drawing.
class TestYearPrint : public QObject {
    Q_OBJECT
private slots:
    void yearGoesToPdfAndPrinter();
};

void TestYearPrint::yearGoesToPdfAndPrinter() {
    QTemporaryDir folder;
    Kirchenkalender window([](const QString&) { return false; },
                           std::make_unique<ScriptedPrompts>());
    QStringList proposed;
    QStringList failures;
    QString nextFile;
    bool printAccepted = false;
    window.setPrintDialogs({[&](QWidget*, const QString& name) {
                                proposed.append(name);
                                return nextFile;
                            },
                            [&](QWidget*, QPrinter& printer) {
                                printer.setOutputFormat(QPrinter::PdfFormat);
                                printer.setOutputFileName(folder.filePath(QStringLiteral("printed.pdf")));
                                return printAccepted;
                            },
                            [&](QWidget*, const QString& message) { failures.append(message); }});
    window.show();
    auto* input = window.findChild<QLineEdit*>(QStringLiteral("KalenderEingabe"));
    auto* print = window.findChild<QPushButton*>(QStringLiteral("KalenderDrucken"));
    auto* savePdf = window.findChild<QPushButton*>(QStringLiteral("KalenderAlsPdf"));
    QVERIFY(input && print && savePdf);
    QCOMPARE(print->text(), QStringLiteral("Drucken..."));
    QCOMPARE(savePdf->text(), QStringLiteral("Als PDF sichern..."));

    // Only a year has a calendar to print.
    QTest::keyClicks(input, QStringLiteral("Oculi 1750"));
    QVERIFY(!print->isVisible() && !savePdf->isVisible());
    input->clear();
    QTest::keyClicks(input, QStringLiteral("1750"));
    QVERIFY(print->isVisible() && savePdf->isVisible());

    // The name proposed is year and reckoning; a name typed without ending gets ".pdf".
    nextFile = folder.filePath(QStringLiteral("Kalender"));
    QTest::mouseClick(savePdf, Qt::LeftButton);
    QCOMPARE(proposed, QStringList{QStringLiteral("1750 gregorianisch.pdf")});
    QVERIFY(failures.isEmpty());
    const QString written = folder.filePath(QStringLiteral("Kalender.pdf"));
    QVERIFY(readFile(written).startsWith("%PDF"));
    const QString text = pdfText(written);
    if (!text.isEmpty()) {
        QVERIFY(text.contains(QStringLiteral("Kirchenkalender 1750 (gregorianisch)")));
        QVERIFY(text.contains(QStringLiteral("Oculi")));
    }

    // A file that cannot be written is said, and nothing is left behind.
    nextFile = folder.filePath(QStringLiteral("fehlt/Kalender.pdf"));
    QTest::mouseClick(savePdf, Qt::LeftButton);
    QCOMPARE(failures.size(), 1);
    QVERIFY(failures.first().contains(nextFile));
    QVERIFY(!QFile::exists(nextFile));

    // Cancelling the file dialog or the print dialog writes nothing; Ctrl+P prints.
    nextFile.clear();
    QTest::mouseClick(savePdf, Qt::LeftButton);
    QTest::mouseClick(print, Qt::LeftButton);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("printed.pdf"))));
    printAccepted = true;
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(input, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(readFile(folder.filePath(QStringLiteral("printed.pdf"))).startsWith("%PDF"));
}

QTEST_MAIN(TestYearPrint)
#include "tst_yearprint.moc"
