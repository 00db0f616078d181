#pragma once

#include "mainwindow/prompts.h"

#include <QQueue>
#include <QStandardPaths>
#include <QStringList>

// Prompts for tests: records what would have been shown and answers from queues, never blocking.
// Tests keep a raw pointer to it after handing it to the window.
class ScriptedPrompts : public Prompts {
public:
    // A window under test keeps its recovery file in the test folders of the standard paths,
    // never beside the user's, and sees only those of its own test program.
    ScriptedPrompts() { QStandardPaths::setTestModeEnabled(true); }

    struct Shown {
        // "notice", "failure", "askSave", "askChanged", "askRecover", "askKeep", "askOpenNamed",
        // "open", "save", "export", "import", "beep", "url", "front"
        QString kind;
        QString text;
    };

    QList<Shown> shown;
    QQueue<SaveAnswer> saveAnswers;       // empty: Cancel
    QQueue<ChangedAnswer> changedAnswers; // empty: Cancel
    QQueue<RecoverAnswer> recoverAnswers; // empty: Discard
    QQueue<KeepAnswer> keepAnswers;       // empty: Keep
    QQueue<bool> openNamedAnswers;        // empty: false ("Nicht öffnen")
    QQueue<QString> openAnswers;          // empty: cancelled
    QQueue<QString> saveFileAnswers;      // empty: cancelled
    QQueue<ExportChoice> exportAnswers;   // empty: cancelled
    // empty: the dialog's proposal accepted; nullopt: cancelled
    QQueue<std::optional<ImportSettings>> importAnswers;
    bool onlyNewTerms = false;           // the import dialog's "nur neue Begriffe übernehmen"
    ImportCheck::Counts importedCounts;  // what the import dialog counted for its answer
    QQueue<std::optional<int>> sheetAnswers; // empty: the first sheet
    QStringList offeredSheets;
    QStringList exportTitles;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    QStringList openTitles;
    QStringList openFolders;

    QStringList texts(const QString& kind) const {
        QStringList result;
        for (const Shown& s : shown)
            if (s.kind == kind)
                result.append(s.text);
        return result;
    }
    QStringList notices() const { return texts(QStringLiteral("notice")); }
    QStringList failures() const { return texts(QStringLiteral("failure")); }
    int beeps() const { return texts(QStringLiteral("beep")).size(); }

    void notice(QWidget*, const QString& text) override { shown.append({"notice", text}); }
    void failure(QWidget*, const QString& message) override { shown.append({"failure", message}); }
    SaveAnswer askSave(QWidget*, const QString& message, const QString& explanation) override {
        shown.append({"askSave", message + QLatin1Char('|') + explanation});
        return saveAnswers.isEmpty() ? SaveAnswer::Cancel : saveAnswers.dequeue();
    }
    ChangedAnswer askChangedOnDisk(QWidget*, const QString& message) override {
        shown.append({"askChanged", message});
        return changedAnswers.isEmpty() ? ChangedAnswer::Cancel : changedAnswers.dequeue();
    }
    RecoverAnswer askRecover(QWidget*, const QString& message) override {
        shown.append({"askRecover", message});
        return recoverAnswers.isEmpty() ? RecoverAnswer::Discard : recoverAnswers.dequeue();
    }
    KeepAnswer askKeepDamaged(QWidget*, const QString& message) override {
        shown.append({"askKeep", message});
        return keepAnswers.isEmpty() ? KeepAnswer::Keep : keepAnswers.dequeue();
    }
    bool askOpenNamed(QWidget*, const QString& message) override {
        shown.append({"askOpenNamed", message});
        return !openNamedAnswers.isEmpty() && openNamedAnswers.dequeue();
    }
    QString openFile(QWidget*, const QString& title, const QString& folder, const QStringList&,
                     const QString&) override {
        shown.append({"open", title});
        openTitles.append(title);
        openFolders.append(folder);
        return openAnswers.isEmpty() ? QString() : openAnswers.dequeue();
    }
    QString saveFile(QWidget*, const QString& proposedPath, const QStringList&,
                     const QString&) override {
        shown.append({"save", proposedPath});
        return saveFileAnswers.isEmpty() ? QString() : saveFileAnswers.dequeue();
    }
    ExportChoice exportFile(QWidget*, const QString& title, const QString& proposedPath,
                            const QStringList&, const QString&) override {
        shown.append({"export", proposedPath});
        exportTitles.append(title);
        return exportAnswers.isEmpty() ? ExportChoice{} : exportAnswers.dequeue();
    }
    std::optional<ImportSettings> askImport(QWidget*, const QString& path,
                                            const CsvDocument& document,
                                            const QStringList& headings,
                                            const ImportCheck& check) override {
        shown.append({"import", path});
        std::optional<ImportSettings> answer = importAnswers.isEmpty()
                                                   ? proposeImportSettings(document, headings)
                                                   : importAnswers.dequeue();
        importedCounts = answer ? check.count(importRows(document.utf8, *answer))
                                : ImportCheck::Counts{};
        if (answer && onlyNewTerms)
            answer->onlyNewTerms = true;
        return answer;
    }
    std::optional<int> askSheet(QWidget*, const QString& path,
                                const QStringList& sheets) override {
        shown.append({"sheet", path});
        offeredSheets = sheets;
        return sheetAnswers.isEmpty() ? std::optional<int>(0) : sheetAnswers.dequeue();
    }
    void beep() override { shown.append(Shown{QStringLiteral("beep"), QString()}); }
    void openUrl(const QUrl& url) override { shown.append({"url", url.toString()}); }
    void bringToFront(QWidget*) override {
        shown.append(Shown{QStringLiteral("front"), QString()});
    }
    Qt::KeyboardModifiers keyboardModifiers() override { return modifiers; }
};
