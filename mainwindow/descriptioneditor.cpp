#include "mainwindow/descriptioneditor.h"

#include "lexicon/celltext.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "mainwindow/windowreporter.h"

#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <utility>

namespace {
constexpr int firstLinePointSize = 13;
// The name of a typing step in the Edit menu's "Rückgängig: …".
const QString descriptionStep = QStringLiteral("Beschreibung bearbeiten");

// Sets a flag for the lifetime of the object.
class FlagSetter {
public:
    explicit FlagSetter(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagSetter() { m_flag = m_old; }
    FlagSetter(const FlagSetter&) = delete;
    FlagSetter& operator=(const FlagSetter&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

// The characters before the first line break of the document.
int firstLineLength(const QString& text) {
    const qsizetype end = text.indexOf(u'\n');
    return static_cast<int>(end < 0 ? text.size() : end);
}

// Whether the first characters already are bold at the highlighting size, so that nothing needs
// to change.
bool alreadyHighlighted(const QTextDocument& document, int length) {
    for (QTextBlock block = document.begin(); block.isValid() && block.position() < length;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= length)
                return true;
            const QTextCharFormat format = fragment.charFormat();
            if (format.fontWeight() < QFont::Bold || format.fontPointSize() != firstLinePointSize)
                return false;
        }
    }
    return true;
}
} // namespace

DescriptionEditor::DescriptionEditor(const WindowReporter& reporter, LexiconHistory& history,
                                     Controls controls, std::function<void()> changedByUser)
    : m_reporter(reporter), m_history(history), m_table(history.table()), m_controls(controls),
      m_changedByUser(std::move(changedByUser)) {
    m_controls.area->setUndoRedoEnabled(false);
}

void DescriptionEditor::showRow(qint64 row) {
    m_row = row;
    if (row >= 0) {
        m_controls.term->setText(m_table.cell(row, 0));
        fillDescription(m_table.cell(row, 1));
    } else {
        fillDescription(QString());
    }
    m_controls.area->setEnabled(m_row >= 0 && m_row <= m_table.lastIndex());
}

bool DescriptionEditor::shows(qint64 row) const {
    return row >= 0 && row < m_table.count() && m_table.cell(row, 1) == descriptionText() &&
           m_table.cell(row, 0) == m_controls.term->text();
}

void DescriptionEditor::Label3_Open() {
    // Terms are shown as they are, never as markup.
    m_controls.term->setTextFormat(Qt::PlainText);
    m_controls.term->setText(QString());
}

QString DescriptionEditor::descriptionText() const {
    // Like toPlainText, but a no-break space stays what it is.
    QString text = m_controls.area->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xfdd0 ||
            c.unicode() == 0xfdd1)
            c = u'\n';
    return text;
}

void DescriptionEditor::fillDescription(const QString& text) {
    const FlagSetter filling(m_fillingDescription);
    // The area gives new text the caret's format, which is bold when the caret stood in the
    // first line shown before: the new entry starts plain, and only its first line turns bold.
    m_controls.area->setCurrentCharFormat(QTextCharFormat());
    m_controls.area->setPlainText(text);
}

void DescriptionEditor::removeSeparatorsFromDescription() {
    QTextDocument* document = m_controls.area->document();
    if (!document->toRawText().contains(cellSeparator))
        return;
    const FlagSetter quiet(m_highlighting);
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    for (QTextCursor found = document->find(QString(cellSeparator)); !found.isNull();
         found = document->find(QString(cellSeparator), found))
        found.removeSelectedText();
    cursor.endEditBlock();
}

void DescriptionEditor::EditField2_TextChange() {
    if (m_highlighting)
        return; // a style change, not a change of the text
    m_reporter.guarded(
        QStringLiteral("Lexikon/EditField2/TextChange"), ReportFailure::AsEmptyText, [&] {
            removeSeparatorsFromDescription();
            if (m_row >= 0 && m_row < m_table.count()) {
                // Filling the area shows the row; anything else is the user's
                // change.
                if (m_history.setCell(descriptionStep, m_row, 1, descriptionText(),
                                      LexiconStep::Typing::Description, !m_fillingDescription) &&
                    !m_fillingDescription)
                    m_changedByUser();
            }
            ErsteZeileHervorheben();
        });
}

void DescriptionEditor::EditField2_LostFocus() {
    m_reporter.guarded(QStringLiteral("Lexikon/EditField2/LostFocus"), ReportFailure::AsEmptyText,
                       [&] {
                           if (m_row < 0 || m_row >= m_table.count())
                               return;
                           const QString text = descriptionText();
                           if (!sameText(text, m_table.cell(m_row, 1)) &&
                               m_history.setCell(descriptionStep, m_row, 1, text,
                                                 LexiconStep::Typing::Description))
                               m_changedByUser();
                       });
}

void DescriptionEditor::ErsteZeileHervorheben() {
    m_reporter.guarded(QStringLiteral("Lexikon/ErsteZeileHervorheben"), ReportFailure::Caught, [&] {
        const FlagSetter quiet(m_highlighting);
        QTextEdit* area = m_controls.area;
        QFont font = area->font();
        if (font.pointSize() != firstLinePointSize) {
            font.setPointSize(firstLinePointSize);
            area->setFont(font);
        }
        QTextDocument* document = area->document();
        const int length = firstLineLength(descriptionText());
        if (length == 0 || alreadyHighlighted(*document, length))
            return;
        // A cursor of its own: the user's caret and selection stay as they are.
        QTextCursor cursor(document);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(firstLinePointSize);
        // The area keeps no undo history: the format change is no step.
        cursor.setPosition(0);
        cursor.setPosition(length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    });
}
