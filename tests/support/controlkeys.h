#pragma once

#include "textarea/descriptionarea.h"

#include <QLineEdit>
#include <QString>
#include <QTest>

// What a text field or text area shows after a key: its text, the caret's position and the
// selected text.
struct TextState {
    QString text;
    int caret = -1;
    QString selected;
};

// Gives a text field or text area the text with the given selection, presses the key with
// Control held and answers what the control shows then.
inline TextState pressWithControl(QWidget* control, const QString& text, int selectionStart,
                                  int selectionLength, Qt::Key key) {
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(text);
        field->setSelection(selectionStart, selectionLength);
        QTest::keyClick(field, key, Qt::ControlModifier);
        return {field->text(), field->cursorPosition(), field->selectedText()};
    }
    auto* area = qobject_cast<DescriptionArea*>(control);
    if (!area)
        return {};
    area->setPlainText(text);
    area->setSelection(selectionStart, selectionLength);
    QTest::keyClick(area, key, Qt::ControlModifier);
    return {area->toPlainText(), area->caretPosition(), area->selectedText()};
}
