#pragma once

#include <QTextEdit>

// The description area (EditField2). Text pasted through its own paste (the Edit menu's
// "Einfügen", its context menu, a drop) comes in plain: the area would give it the format at
// the caret, which is bold in the first line, and the bold would spread to the lines pasted
// below it. Only the first line is bold, and the highlighting sees to that after every change.
class DescriptionArea : public QTextEdit {
    Q_OBJECT
public:
    using QTextEdit::QTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
