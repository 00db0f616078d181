#pragma once

#include "lexicon/importcheck.h"
#include "lexicon/spreadsheetimport.h"

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QWidget;

// Every modal interaction of the program and every question to the system about the user's
// input state goes through this interface, so that tests can script the answers and record what
// was shown without ever blocking on a dialog.
class Prompts {
public:
    virtual ~Prompts() = default;

    enum class SaveAnswer { Save, DontSave, Cancel, Closed };
    enum class ChangedAnswer { Overwrite, MergeAndSave, Cancel };
    enum class RecoverAnswer { Recover, Discard };
    enum class KeepAnswer { Keep, Discard };

    // A notice: caution icon, the text, one button "OK".
    virtual void notice(QWidget* parent, const QString& text) = 0;
    // The failure message: caution icon, the message, one button "Weiter".
    virtual void failure(QWidget* parent, const QString& message) = 0;
    // The close prompt's question with "Sichern", "Nicht sichern" and "Abbrechen".
    virtual SaveAnswer askSave(QWidget* parent, const QString& message,
                               const QString& explanation) = 0;
    // Before a save, when the file was changed by another program: "Überschreiben",
    // "Hinzufügen und sichern", "Abbrechen" (the default, also for a dialog closed otherwise).
    virtual ChangedAnswer askChangedOnDisk(QWidget* parent, const QString& message) = 0;
    // At start-up, for unsaved changes left by a program that ended: "Wiederherstellen",
    // "Verwerfen". A dialog closed otherwise keeps the file for the next start (Discard is not
    // assumed): the answer is then Recover or Discard as chosen, nothing else.
    virtual RecoverAnswer askRecover(QWidget* parent, const QString& message) = 0;
    // At start-up, for a recovery file that is damaged or incomplete: "Behalten", "Verwerfen".
    // Anything but "Verwerfen" keeps the file.
    virtual KeepAnswer askKeepDamaged(QWidget* parent, const QString& message) = 0;
    // After restoring unsaved work, when the program was started with another file: "Öffnen",
    // "Nicht öffnen" (the default, also for a dialog closed otherwise). True: open it.
    virtual bool askOpenNamed(QWidget* parent, const QString& message) = 0;
    // Open and save dialogs; an empty result means cancelled.
    virtual QString openFile(QWidget* parent, const QString& title, const QString& folder,
                             const QStringList& filters, const QString& selectedFilter) = 0;
    virtual QString saveFile(QWidget* parent, const QString& proposedPath,
                             const QStringList& filters, const QString& selectedFilter) = 0;
    // The export's save dialog: the file and the filter chosen (empty path: cancelled). The
    // ending of the chosen filter is added to a name typed without one.
    struct ExportChoice {
        QString path;
        QString filter;
    };
    virtual ExportChoice exportFile(QWidget* parent, const QString& title,
                                    const QString& proposedPath, const QStringList& filters,
                                    const QString& selectedFilter) = 0;
    // The import's dialog over a file read: its first rows, and which of its columns go into
    // the lexicon's (headings: the list's four headings); the check counts the rows whose term
    // the lexicon has with another explanation. Nothing when cancelled.
    virtual std::optional<ImportSettings> askImport(QWidget* parent, const QString& path,
                                                    const CsvDocument& document,
                                                    const QStringList& headings,
                                                    const ImportCheck& check) = 0;
    // Which sheet of a workbook to import (an index into sheets); nothing when cancelled.
    virtual std::optional<int> askSheet(QWidget* parent, const QString& path,
                                        const QStringList& sheets) = 0;
    virtual void beep() = 0;
    virtual void openUrl(const QUrl& url) = 0;
    virtual void bringToFront(QWidget* window) = 0;
    // The keyboard's modifier state at this moment (not from an event).
    virtual Qt::KeyboardModifiers keyboardModifiers() = 0;
};

// The real dialogs and system calls.
class SystemPrompts : public Prompts {
public:
    void notice(QWidget* parent, const QString& text) override;
    void failure(QWidget* parent, const QString& message) override;
    SaveAnswer askSave(QWidget* parent, const QString& message,
                       const QString& explanation) override;
    ChangedAnswer askChangedOnDisk(QWidget* parent, const QString& message) override;
    RecoverAnswer askRecover(QWidget* parent, const QString& message) override;
    KeepAnswer askKeepDamaged(QWidget* parent, const QString& message) override;
    bool askOpenNamed(QWidget* parent, const QString& message) override;
    QString openFile(QWidget* parent, const QString& title, const QString& folder,
                     const QStringList& filters, const QString& selectedFilter) override;
    QString saveFile(QWidget* parent, const QString& proposedPath, const QStringList& filters,
                     const QString& selectedFilter) override;
    ExportChoice exportFile(QWidget* parent, const QString& title, const QString& proposedPath,
                            const QStringList& filters, const QString& selectedFilter) override;
    std::optional<ImportSettings> askImport(QWidget* parent, const QString& path,
                                            const CsvDocument& document,
                                            const QStringList& headings,
                                            const ImportCheck& check) override;
    std::optional<int> askSheet(QWidget* parent, const QString& path,
                                const QStringList& sheets) override;
    void beep() override;
    void openUrl(const QUrl& url) override;
    void bringToFront(QWidget* window) override;
    Qt::KeyboardModifiers keyboardModifiers() override;
};
