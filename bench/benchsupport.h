#pragma once

#include "mainwindow/prompts.h"

#include <QElapsedTimer>
#include <QQueue>
#include <QString>
#include <QStringList>

#include <chrono>
#include <vector>

class QWidget;

// Process memory from /proc/self/status, in bytes.
qint64 residentBytes();
qint64 peakResidentBytes();
// Starts a new peak at the present resident size (Linux: clear_refs 5).
void resetPeakResident();

// Wall-clock stopwatch. Inside a measured region callgrind counts instructions when the program
// runs under it with --collect-atstart=no and this region is the one asked for (see collectOnly).
class Region {
public:
    explicit Region(const QString& name);
    ~Region();
    // Ends the region; the elapsed time in milliseconds.
    double stop();

private:
    bool m_collecting = false;
    bool m_running = true;
    std::chrono::steady_clock::time_point m_start;
    double m_ms = 0;
};
// The one region whose instructions callgrind should count (empty: none).
void collectOnly(const QString& regionName);

double median(std::vector<double> values);

// Prompts that never block: open dialogs answer from a queue, the save question answers
// "Nicht sichern", every notice and failure is kept so that the benchmark can report it.
class BenchPrompts : public Prompts {
public:
    QQueue<QString> openAnswers;
    QStringList messages;
    int beeps = 0;

    void notice(QWidget*, const QString& text) override { messages.append(text); }
    void failure(QWidget*, const QString& message) override { messages.append(message); }
    SaveAnswer askSave(QWidget*, const QString&, const QString&) override {
        return SaveAnswer::DontSave;
    }
    ChangedAnswer askChangedOnDisk(QWidget*, const QString& message) override {
        messages.append(message);
        return ChangedAnswer::Overwrite;
    }
    RecoverAnswer askRecover(QWidget*, const QString&) override { return RecoverAnswer::Discard; }
    KeepAnswer askKeepDamaged(QWidget*, const QString&) override { return KeepAnswer::Keep; }
    bool askOpenNamed(QWidget*, const QString&) override { return false; }
    QString openFile(QWidget*, const QString&, const QString&, const QStringList&,
                     const QString&) override {
        return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
    }
    QString saveFile(QWidget*, const QString&, const QStringList&, const QString&) override {
        return {};
    }
    // The export writes where the benchmark says; the import takes the dialog's proposal.
    QQueue<QString> exportAnswers;
    ExportChoice exportFile(QWidget*, const QString&, const QString&, const QStringList&,
                            const QString&) override {
        return {exportAnswers.isEmpty() ? QString() : exportAnswers.dequeue(), QString()};
    }
    std::optional<ImportSettings> askImport(QWidget*, const QString&, const CsvDocument& document,
                                            const QStringList& headings) override {
        return proposeImportSettings(document, headings);
    }
    void beep() override { ++beeps; }
    void openUrl(const QUrl&) override {}
    void bringToFront(QWidget*) override {}
    Qt::KeyboardModifiers keyboardModifiers() override { return Qt::NoModifier; }
};

// Lets pending events run (layout, posted updates, the repaint they cause), so that a measurement
// includes what the user would see; paints the widget itself if nothing did.
void settle(QWidget* painted);
// Shows the window and waits until it can be painted.
void showAndWait(QWidget* window);

// A transcribed register of about `characters` characters, the same every time: baptisms,
// burials with ages, Latin baptisms and marriages in turn, names and days varied, a year line
// every forty entries, entries separated by empty lines.
QString transcribedRegister(qsizetype characters);
