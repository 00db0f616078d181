#include "mainwindow/lexiconsearch.h"

#include "lexicon/lexicontable.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/windowreporter.h"
#include "search/containment.h"
#include "search/positioning.h"
#include "search/soundex.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>

namespace {
const QString soundexLabel = QStringLiteral("GetSoundexCode");
const QString findLabel = QStringLiteral("VariablenUndMethoden/Find");
const QString searchButtonLabel = QStringLiteral("Lexikon/SuchenButton/Action");
const QString soundexPrefix = QStringLiteral("Soundexcode = ");
// Below this many characters a search text restarts the button search at the top.
constexpr qsizetype continuingTextLength = 2;

// Makes the row the list's only selected and current row, so that the list's selection-change
// handling follows, and scrolls the cell in the given column into view as the hint says.
void selectRow(QAbstractItemView* list, qint64 row, qint64 column,
               QAbstractItemView::ScrollHint hint) {
    const QModelIndex index = list->model()->index(static_cast<int>(row), static_cast<int>(column));
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    list->scrollTo(index, hint);
}

qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}
} // namespace

LexiconSearch::LexiconSearch(const WindowReporter& reporter, const LexiconTable& table,
                             Controls controls)
    : m_reporter(reporter), m_table(table), m_controls(controls) {}

QString LexiconSearch::GetSoundexCode(const QString& text) {
    return m_reporter.guarded(soundexLabel, ReportFailure::Caught,
                              [&] { return soundexCode(text); });
}

void LexiconSearch::Find(const QString& text, LexiconView* list, qint64 column) {
    m_reporter.guarded(findLabel, ReportFailure::Caught, [&] {
        const auto* table = list ? qobject_cast<const LexiconTable*>(list->model()) : nullptr;
        if (!table)
            throw NilObjectError();
        const qint64 row = positionInColumn(*table, column, text);
        if (row >= 0)
            selectRow(list, row, column, QAbstractItemView::PositionAtTop);
    });
}

void LexiconSearch::EditField1_TextChange(qint64 sortColumn) {
    const QString text = m_controls.text->text();
    m_controls.soundex->setText(soundexPrefix + GetSoundexCode(text));
    Find(text, m_controls.list, sortColumn);
    if (characterCount(text) < continuingTextLength)
        m_start = 0;
}

void LexiconSearch::SuchenButton_Action() {
    m_reporter.guarded(searchButtonLabel, ReportFailure::AsEmptyText, [&] {
        const qint64 rows = m_table.count();
        const qint64 found = findContaining(m_table, m_start, m_controls.text->text());
        if (found >= 0) {
            // The search itself sets no scroll position; the list only brings the row into view.
            selectRow(m_controls.list, found, 0, QAbstractItemView::EnsureVisible);
            m_start = found + 1;
        }
        if (found < 0 || found >= rows - 1) {
            m_reporter.prompts().beep();
            m_start = 0;
        }
    });
}
