#include "mainwindow/descriptioneditor.h"

#include "lexicon/celltext.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "mainwindow/windowreporter.h"
#include "textarea/descriptionarea.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QStringView>

#include <utility>

namespace {
constexpr int firstLinePointSize = 13;
// The name of a typing step in the Edit menu's "Rückgängig: …".
const QString descriptionStep = QStringLiteral("Beschreibung bearbeiten");
// Why the area takes no input while no entry is chosen: shown in it, and its description for
// screen readers.
const QString noRowNotice = QStringLiteral("Bitte zuerst einen Begriff wählen.");
// The area's description for screen readers while it shows an entry.
const QString explanationOfTerm = QStringLiteral("Erklärung zu „%1“");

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
} // namespace

DescriptionEditor::DescriptionEditor(const WindowReporter& reporter, LexiconHistory& history,
                                     Controls controls, std::function<void()> changedByUser)
    : m_reporter(reporter), m_history(history), m_table(history.table()), m_controls(controls),
      m_changedByUser(std::move(changedByUser)) {
    m_connections.push_back(QObject::connect(m_controls.area, &DescriptionArea::contentsChange,
                                             [this](int position, int removed, int added) {
                                                 m_pending.add(position, removed, added);
                                                 followShownFirstLine(position, removed, added);
                                             }));
    // A run of typing ends: the next change of the row is a step of its own.
    m_connections.push_back(QObject::connect(m_controls.area, &DescriptionArea::undoStepBoundary,
                                             [this] { m_history.sealTyping(); }));
    const auto outOfStep = [this] {
        if (!m_writing)
            m_rowInStep = false;
    };
    m_connections.push_back(
        QObject::connect(&m_table, &QAbstractItemModel::dataChanged,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             if (!m_writing && topLeft.row() <= m_row && m_row <= bottomRight.row())
                                 m_rowInStep = false;
                         }));
    m_connections.push_back(
        QObject::connect(&m_table, &QAbstractItemModel::rowsInserted, outOfStep));
    m_connections.push_back(
        QObject::connect(&m_table, &QAbstractItemModel::rowsRemoved, outOfStep));
    m_connections.push_back(QObject::connect(&m_table, &QAbstractItemModel::rowsMoved, outOfStep));
    m_connections.push_back(
        QObject::connect(&m_table, &QAbstractItemModel::layoutChanged, outOfStep));
    m_connections.push_back(QObject::connect(&m_table, &QAbstractItemModel::modelReset, outOfStep));
    // No entry is chosen yet: typed text would belong to none and be lost.
    showWhetherEditable();
}

DescriptionEditor::~DescriptionEditor() {
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

void DescriptionEditor::showRow(qint64 row) {
    m_row = row;
    if (row >= 0) {
        m_controls.term->setText(m_table.cell(row, 0));
        fillDescription(m_table.cell(row, 1));
    } else {
        fillDescription(QString());
    }
    showWhetherEditable();
}

void DescriptionEditor::showWhetherEditable() {
    const bool hasRow = m_row >= 0 && m_row <= m_table.lastIndex();
    DescriptionArea* area = m_controls.area;
    area->setEnabled(hasRow);
    area->setPlaceholderText(hasRow ? QString() : noRowNotice);
    area->setAccessibleDescription(hasRow ? explanationOfTerm.arg(m_table.cell(m_row, 0))
                                          : noRowNotice);
}

void DescriptionEditor::clearHeading() {
    m_controls.term->clear();
}

void DescriptionEditor::showTextPlace(const LexiconStep::TextPlace& place) {
    if (place.row < 0 || place.row != m_row || place.column != 1)
        return;
    m_controls.area->setCaretPosition(static_cast<int>(place.position + place.length));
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
    return m_controls.area->toPlainText();
}

void DescriptionEditor::fillDescription(const QString& text) {
    const FlagSetter filling(m_fillingDescription);
    // The new entry starts plain, and only its first line turns bold.
    m_controls.area->setPlainText(text);
    m_shownLineStart = 0;
    m_shownLineEnd = m_controls.area->styledText().firstLineLength();
}

void DescriptionEditor::followShownFirstLine(int position, int removed, int added) {
    if (m_fillingDescription)
        return; // the filling sets the line anew
    const QString& text = m_controls.area->styledText().text();
    const qsizetype feed = QStringView(text).mid(position, added).indexOf(u'\n');
    if (removed == 0 && feed >= 0 && position > m_shownLineStart && position <= m_shownLineEnd) {
        // Split (or ended): the text behind the break is no longer the first line.
        const FlagSetter quiet(m_highlighting);
        m_controls.area->setPlain(static_cast<int>(position + feed),
                                  static_cast<int>(m_shownLineEnd + added));
        m_shownLineEnd = position + feed;
        return;
    }
    const auto moved = [&](qsizetype at) {
        if (at < position)
            return at;
        return at >= position + removed ? at - removed + added : qsizetype(position);
    };
    m_shownLineStart = moved(m_shownLineStart);
    m_shownLineEnd = moved(m_shownLineEnd);
}

void DescriptionEditor::removeSeparatorsFromDescription() {
    DescriptionArea* area = m_controls.area;
    const QString& text = area->styledText().text();
    // Only the characters of the last change can be new separators (the rows hold none); the
    // whole text is searched when the change is not known.
    qsizetype from = 0;
    qsizetype to = text.size();
    if (m_pending.pending) {
        from = std::min(m_pending.start, to);
        to = std::clamp(m_pending.newEnd, from, to);
    }
    if (!QStringView(text).mid(from, to - from).contains(cellSeparator))
        return;
    const FlagSetter quiet(m_highlighting);
    for (qsizetype at = to - 1; at >= from; --at)
        if (area->styledText().text().at(at) == cellSeparator)
            area->replaceText(static_cast<int>(at), 1, QString());
}

void DescriptionEditor::EditField2_TextChange() {
    if (m_highlighting)
        return; // a style change, not a change of the text
    m_reporter.guarded(QStringLiteral("Lexikon/EditField2/TextChange"), ReportFailure::AsEmptyText,
                       [&] {
                           removeSeparatorsFromDescription();
                           const bool hasRow = m_row >= 0 && m_row < m_table.count();
                           // Filling the area shows the row and never changes it: the area
                           // shows some line ends (U+2028, U+FDD0, …) as line feeds, which reach
                           // the row only with the user's first edit, as a whole text. Anything
                           // else is the user's change.
                           if (m_fillingDescription)
                               m_rowInStep = hasRow && m_table.cell(m_row, 1) ==
                                                           m_controls.area->styledText().text();
                           else if (hasRow && writeBack(true))
                               m_changedByUser();
                           m_pending.clear();
                           ErsteZeileHervorheben();
                       });
}

void DescriptionEditor::EditField2_LostFocus() {
    m_reporter.guarded(QStringLiteral("Lexikon/EditField2/LostFocus"), ReportFailure::AsEmptyText,
                       [&] {
                           if (m_row < 0 || m_row >= m_table.count())
                               return;
                           const QString text = descriptionText();
                           if (sameText(text, m_table.cell(m_row, 1)))
                               return;
                           m_rowInStep = false; // the whole text, not a range
                           if (writeBack(true))
                               m_changedByUser();
                       });
}

bool DescriptionEditor::writeBack(bool byUser) {
    const FlagSetter writing(m_writing);
    const bool range = m_rowInStep && m_pending.pending && byUser;
    // Until the write has gone through, the row is not known to hold the text (a failure leaves
    // the next write to write the whole text).
    m_rowInStep = false;
    const QString& text = m_controls.area->styledText().text();
    const bool changed =
        range ? m_history.replaceInCell(descriptionStep, m_row, 1, m_pending.start,
                                        m_pending.removed(),
                                        QStringView(text).mid(m_pending.start, m_pending.added()),
                                        LexiconStep::Typing::Description)
              : m_history.setCell(descriptionStep, m_row, 1, text, LexiconStep::Typing::Description,
                                  byUser);
    m_rowInStep = true;
    return changed;
}

void DescriptionEditor::ErsteZeileHervorheben() {
    m_reporter.guarded(QStringLiteral("Lexikon/ErsteZeileHervorheben"), ReportFailure::Caught, [&] {
        const FlagSetter quiet(m_highlighting);
        DescriptionArea* area = m_controls.area;
        QFont font = area->font();
        if (font.pointSize() != firstLinePointSize) {
            font.setPointSize(firstLinePointSize);
            area->setFont(font);
        }
        // The area knows where its first line ends: no search through a long text.
        const auto length = static_cast<int>(area->styledText().firstLineLength());
        // The user's caret and selection stay as they are; the format change is no step of the
        // history and no change of the text.
        area->setBold(0, length);
    });
}
