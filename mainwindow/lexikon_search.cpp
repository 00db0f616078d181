#include "mainwindow/lexikon.h"

#include "lexicon/lexicontable.h"
#include "mainwindow/lexiconview.h"
#include "search/containment.h"
#include "search/positioning.h"
#include "search/soundex.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {
const QString soundexLabel = QStringLiteral("GetSoundexCode");
const QString findLabel = QStringLiteral("VariablenUndMethoden/Find");
const QString searchButtonLabel = QStringLiteral("Lexikon/SuchenButton/Action");
const QString soundexPrefix = QStringLiteral("Soundexcode = ");
const QString searchCaption = QStringLiteral("Suchen");
// Below this many characters a search text restarts the button search at the top.
constexpr qsizetype continuingTextLength = 2;

// Makes the row the list's only selected and current row, so that the list's selection-change
// handling follows, and scrolls the row into view as the hint says. Only the vertical position
// changes: the list stays scrolled sideways as the user left it.
void selectRow(QAbstractItemView* list, qint64 row, qint64 column,
               QAbstractItemView::ScrollHint hint) {
    const QModelIndex index = list->model()->index(static_cast<int>(row), static_cast<int>(column));
    QScrollBar* sideways = list->horizontalScrollBar();
    const int sidewaysBefore = sideways->value();
    list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                       QItemSelectionModel::Rows);
    list->scrollTo(index, hint);
    sideways->setValue(sidewaysBefore);
}

qsizetype characterCount(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}
} // namespace

void Lexikon::setupSearch() {
    EditField1_Open();
    SuchenButton_Open();
    connect(EditField1, &QLineEdit::textChanged, this, &Lexikon::EditField1_TextChange);
    // The search button is the window's default button; a main window has no default button of
    // its own, so Return in the search field or the year field presses it here.
    connect(EditField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);
    connect(TextField1, &QLineEdit::returnPressed, SuchenButton, &QPushButton::click);
    connect(SuchenButton, &QPushButton::clicked, this, &Lexikon::SuchenButton_Action);
}

QString Lexikon::GetSoundexCode(const QString& text) {
    return guarded(soundexLabel, ReportFailure::Caught, [&] { return soundexCode(text); });
}

void Lexikon::Find(const QString& text, LexiconView* list, qint64 column) {
    guarded(findLabel, ReportFailure::Caught, [&] {
        const auto* table = list ? qobject_cast<const LexiconTable*>(list->model()) : nullptr;
        if (!table)
            throw NilObjectError();
        const qint64 row = positionInColumn(*table, column, text);
        if (row >= 0)
            selectRow(list, row, column, QAbstractItemView::PositionAtTop);
    });
}

void Lexikon::EditField1_Open() {
    EditField1->setFocus();
}

void Lexikon::EditField1_TextChange() {
    const QString text = EditField1->text();
    StaticText3->setText(soundexPrefix + GetSoundexCode(text));
    Find(text, ListBox1, Sortierspalte);
    if (characterCount(text) < continuingTextLength)
        Suchstart = 0;
}

void Lexikon::SuchenButton_Open() {
    SuchenButton->setText(searchCaption);
}

void Lexikon::SuchenButton_Action() {
    guarded(searchButtonLabel, ReportFailure::AsEmptyText, [&] {
        const qint64 rows = m_table->count();
        const qint64 found = findContaining(*m_table, Suchstart, EditField1->text());
        if (found >= 0) {
            // The search itself sets no scroll position; the list only brings the row into view.
            selectRow(ListBox1, found, 0, QAbstractItemView::EnsureVisible);
            Suchstart = found + 1;
        }
        if (found < 0 || found >= rows - 1) {
            prompts().beep();
            Suchstart = 0;
        }
    });
}
