#include "mainwindow/prompts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace {
const QString okCaption = QStringLiteral("OK");
const QString continueCaption = QStringLiteral("Weiter");
const QString saveCaption = QStringLiteral("Sichern");
const QString dontSaveCaption = QStringLiteral("Nicht sichern");
const QString cancelCaption = QStringLiteral("Abbrechen");

void showCaution(QWidget* parent, const QString& text, const QString& button) {
    QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::NoButton, parent);
    box.addButton(button, QMessageBox::AcceptRole);
    box.exec();
}
} // namespace

void SystemPrompts::notice(QWidget* parent, const QString& text) {
    showCaution(parent, text, okCaption);
}

void SystemPrompts::failure(QWidget* parent, const QString& message) {
    showCaution(parent, message, continueCaption);
}

Prompts::SaveAnswer SystemPrompts::askSave(QWidget* parent, const QString& message,
                                           const QString& explanation) {
    QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::NoButton, parent);
    box.setInformativeText(explanation);
    QPushButton* save = box.addButton(saveCaption, QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(dontSaveCaption, QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(cancelCaption, QMessageBox::RejectRole);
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
    return SaveAnswer::Closed;
}

QString SystemPrompts::openFile(QWidget* parent, const QString& title, const QString& folder,
                                const QStringList& filters, const QString& selectedFilter) {
    QString chosenFilter = selectedFilter;
    return QFileDialog::getOpenFileName(parent, title, folder, filters.join(QStringLiteral(";;")),
                                        &chosenFilter);
}

QString SystemPrompts::saveFile(QWidget* parent, const QString& proposedPath,
                                const QStringList& filters, const QString& selectedFilter) {
    QString chosenFilter = selectedFilter;
    return QFileDialog::getSaveFileName(parent, QString(), proposedPath,
                                        filters.join(QStringLiteral(";;")), &chosenFilter);
}

void SystemPrompts::beep() {
    QApplication::beep();
}

void SystemPrompts::openUrl(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

void SystemPrompts::bringToFront(QWidget* window) {
    if (!window)
        return;
    window->raise();
    window->activateWindow();
}

Qt::KeyboardModifiers SystemPrompts::keyboardModifiers() {
    return QGuiApplication::queryKeyboardModifiers();
}
