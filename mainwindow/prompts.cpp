/*
 * Carries out every Prompts question with real Qt dialogs, each opened with exec and so blocking
 * until it is answered. The message boxes start with no standard buttons and get German captions
 * of their own, plain text, and a chosen default and escape button. The answer is read by
 * comparing clickedButton with the buttons that were added. The open dialog uses Qt's static call,
 * while save and export build a QFileDialog to control filters and suffixes. The import and sheet
 * questions use their own dialogs, and the rest pass straight to QApplication, QGuiApplication and
 * QDesktopServices.
 */
#include "mainwindow/prompts.h"

#include "windows/importdialog.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {
const QString sheetQuestionTitle = QStringLiteral("Tabellenblatt wählen");
// %1 is filled by askSheet with the workbook's file name only, not its folder.
const QString sheetQuestion =
    QStringLiteral("Die Arbeitsmappe %1 hat mehrere Tabellenblätter. Welches soll importiert "
                   "werden?");
// Passed to addButton in place of standard buttons, so these words are exactly what each prompt's
// buttons show.
const QString okCaption = QStringLiteral("OK");
const QString continueCaption = QStringLiteral("Weiter");
const QString saveCaption = QStringLiteral("Sichern");
const QString dontSaveCaption = QStringLiteral("Nicht sichern");
const QString cancelCaption = QStringLiteral("Abbrechen");
const QString overwriteCaption = QStringLiteral("Überschreiben");
const QString mergeAndSaveCaption = QStringLiteral("Hinzufügen und sichern");
const QString recoverCaption = QStringLiteral("Wiederherstellen");
const QString discardCaption = QStringLiteral("Verwerfen");
const QString keepCaption = QStringLiteral("Behalten");
const QString openCaption = QStringLiteral("Öffnen");
const QString dontOpenCaption = QStringLiteral("Nicht öffnen");

// The result of exec is not read, so pressing the one button and closing the box any other way end
// alike.
void showCaution(QWidget* parent, const QString& text, const QString& button) {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    // Messages may carry lexicon text (the failure report ends with the line being written):
    // never markup, links or pictures.
    box.setTextFormat(Qt::PlainText);
    box.addButton(button, QMessageBox::AcceptRole);
    box.exec();
}
} // namespace

void SystemPrompts::notice(QWidget* parent, const QString& text) {
    showCaution(parent, text, okCaption);
}

// The same box as notice; only the caption of the single button differs.
void SystemPrompts::failure(QWidget* parent, const QString& message) {
    showCaution(parent, message, continueCaption);
}

Prompts::SaveAnswer SystemPrompts::askSave(QWidget* parent, const QString& message,
                                           const QString& explanation) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(explanation);
    // The informative text has a label of its own, which would take markup.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        label->setTextFormat(Qt::PlainText);
    QPushButton* save = box.addButton(saveCaption, QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(dontSaveCaption, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(cancelCaption, QMessageBox::RejectRole);
    // Return answers Save and Escape answers Cancel.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == save)
        return SaveAnswer::Save;
    if (clicked == dontSave)
        return SaveAnswer::DontSave;
    if (clicked == cancel)
        return SaveAnswer::Cancel;
    // Reached when clickedButton matches none of the three, for instance when it returns null
    // because no button was pressed.
    return SaveAnswer::Closed;
}

Prompts::ChangedAnswer SystemPrompts::askChangedOnDisk(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* overwrite = box.addButton(overwriteCaption, QMessageBox::DestructiveRole);
    QPushButton* merge = box.addButton(mergeAndSaveCaption, QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(cancelCaption, QMessageBox::RejectRole);
    // Not the merge: it brings back rows the user deleted and old versions of rows the user
    // corrected. Return must never do that unasked.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // Any other outcome, including no button at all, falls through to Cancel.
    if (box.clickedButton() == overwrite)
        return ChangedAnswer::Overwrite;
    if (box.clickedButton() == merge)
        return ChangedAnswer::MergeAndSave;
    return ChangedAnswer::Cancel;
}

Prompts::RecoverAnswer SystemPrompts::askRecover(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* recover = box.addButton(recoverCaption, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(discardCaption, QMessageBox::DestructiveRole);
    box.setDefaultButton(recover);
    // Closing the dialog otherwise must not throw the work away: it counts as restoring.
    box.setEscapeButton(recover);
    box.exec();
    // Only an explicit press of the discard button discards; a null clickedButton counts as
    // Recover.
    return box.clickedButton() == discard ? RecoverAnswer::Discard : RecoverAnswer::Recover;
}

Prompts::KeepAnswer SystemPrompts::askKeepDamaged(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* keep = box.addButton(keepCaption, QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(discardCaption, QMessageBox::DestructiveRole);
    // Return and Escape both keep the file, so only the discard button can throw it away.
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == discard ? KeepAnswer::Discard : KeepAnswer::Keep;
}

bool SystemPrompts::askOpenNamed(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* open = box.addButton(openCaption, QMessageBox::AcceptRole);
    QPushButton* dontOpen = box.addButton(dontOpenCaption, QMessageBox::RejectRole);
    // Return and Escape both decline, so true comes only from pressing the open button.
    box.setDefaultButton(dontOpen);
    box.setEscapeButton(dontOpen);
    box.exec();
    return box.clickedButton() == open;
}

QString SystemPrompts::openFile(QWidget* parent, const QString& title, const QString& folder,
                                const QStringList& filters, const QString& selectedFilter) {
    // getOpenFileName may write the user's choice into the filter it is given, so it gets a local
    // copy; that choice is not returned.
    QString chosenFilter = selectedFilter;
    // Qt expects the filters as one string separated by ";;". A cancelled dialog returns an empty
    // string, which callers read as cancelled.
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")),
                                        &chosenFilter);
}

QString SystemPrompts::saveFile(QWidget* parent, const QString& proposedPath,
                                const QStringList& filters, const QString& selectedFilter) {
    // Choosing a filter makes Qt's own dialog rewrite the typed suffix to the filter's first
    // pattern, which would turn "Lexikon.LEX" into "Lexikon.lex", a file the next start-up does
    // not load. So the filter is chosen before the name is proposed, and no default suffix is
    // set: the file written is exactly the name accepted or typed.
    QFileDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("saveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(selectedFilter);
    const QFileInfo proposed(proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    // A rejected dialog gives an empty string, the interface's sign for cancelled.
    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList chosen = dialog.selectedFiles();
    // The guard keeps an accepted dialog with no selected file from indexing an empty list.
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

Prompts::ExportChoice SystemPrompts::exportFile(QWidget* parent, const QString& title,
                                                const QString& proposedPath,
                                                const QStringList& filters,
                                                const QString& selectedFilter) {
    QFileDialog dialog(parent, title);
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(filters);
    // A name typed without an ending gets the chosen type's, before the dialog asks whether to
    // replace a file of that name.
    const auto followFilter = [&dialog](const QString& filter) {
        // Example: for "Tabelle (*.csv *.txt)", mid takes "csv *.txt" and section keeps "csv". A
        // filter with no "*." or no closing bracket after it leaves the earlier default suffix as
        // it was.
        const qsizetype star = filter.indexOf(QLatin1String("*."));
        const qsizetype close = filter.indexOf(QLatin1Char(')'), star);
        if (star >= 0 && close > star)
            dialog.setDefaultSuffix(filter.mid(star + 2, close - star - 2).section(u' ', 0, 0));
    };
    // The dialog is the connection's context, so the connection ends with it, and each filter the
    // user picks sets its own suffix.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followFilter);
    dialog.selectNameFilter(selectedFilter);
    // Called directly so the starting filter's suffix is set without relying on a signal from the
    // programmatic selection.
    followFilter(selectedFilter);
    const QFileInfo proposed(proposedPath);
    dialog.setDirectory(proposed.absolutePath());
    dialog.selectFile(proposed.fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // The filter is returned as the text listed in filters, so callers can compare it with their
    // own list.
    return {dialog.selectedFiles().constFirst(), dialog.selectedNameFilter()};
}

std::optional<ImportSettings> SystemPrompts::askImport(QWidget* parent, const QString& path,
                                                       const CsvDocument& document,
                                                       const QStringList& headings,
                                                       const ImportCheck& check) {
    ImportDialog dialog(document, QFileInfo(path).fileName(), headings, &check, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The settings are read only after the dialog was accepted; a cancel gives nothing.
    return dialog.settings();
}

std::optional<int> SystemPrompts::askSheet(QWidget* parent, const QString& path,
                                           const QStringList& sheets) {
    bool chosen = false;
    // Not editable and starting at index 0, so the answer is always one of the listed names;
    // chosen stays false on cancel.
    const QString sheet = QInputDialog::getItem(parent, sheetQuestionTitle,
                                                sheetQuestion.arg(QFileInfo(path).fileName()),
                                                sheets, 0, false, &chosen);
    if (!chosen)
        return std::nullopt;
    // indexOf returns the first match, so of two sheets with the same name the first one's index
    // is returned.
    return static_cast<int>(sheets.indexOf(sheet));
}

void SystemPrompts::beep() {
    QApplication::beep();
}

void SystemPrompts::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void SystemPrompts::bringToFront(QWidget* window) {
    // A null window is ignored.
    if (!window)
        return;
    // raise only restacks the window, while activateWindow asks for keyboard focus; the platform
    // may still refuse the focus.
    window->raise();
    window->activateWindow();
}

Qt::KeyboardModifiers SystemPrompts::keyboardModifiers() {
    // Asks the system for the state now, unlike QGuiApplication::keyboardModifiers, which follows
    // the last event handled.
    return QGuiApplication::queryKeyboardModifiers();
}
