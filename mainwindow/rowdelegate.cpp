#include "mainwindow/rowdelegate.h"

#include "lexicon/celltext.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/windowreporter.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QValidator>

namespace {
// Longer texts are cut before drawing: no cell is wide enough to show more, and laying out a
// long explanation for every repaint would cost time.
constexpr qsizetype maxDrawnCharacters = 1000;
constexpr char cellIndexProperty[] = "veltraCellIndex";

// Keeps the editor's text a valid one-line cell whatever way text arrives (typing, the editor's
// own paste, dropping text): "#" removed, line breaks as blanks.
class SingleLineCellValidator : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override {
        if (needsSingleLineCleaning(input)) {
            position =
                static_cast<int>(singleLineCellText(QStringView(input).left(position)).size());
            input = singleLineCellText(input);
        }
        return Acceptable;
    }
};

// The characters of a cell that can show in its width: no more than the width holds of the
// narrowest characters (a few more for marks that take no room), so that a long cell is not
// laid out to be cut off.
qsizetype visibleCharacters(const QFont& font, int width) {
    const QFontMetrics metrics(font);
    int narrowest = metrics.horizontalAdvance(QLatin1Char(' '));
    for (QChar c : QStringLiteral(".,:;'|!il"))
        narrowest = std::min(narrowest, metrics.horizontalAdvance(c));
    return std::min<qsizetype>(maxDrawnCharacters, width / std::max(1, narrowest) + 8);
}

QString oneLine(const QString& text, qsizetype visible) {
    QString shown = text.left(visible);
    for (QChar& c : shown)
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return shown;
}
} // namespace

int rowBrightness(qint64 row, bool selected, const QColor& highlight) {
    if (selected)
        return (highlight.red() + highlight.green() + highlight.blue()) * 2 / 3;
    return row % 2 == 0 ? 625 : 460;
}

RowColours rowColours(qint64 row, bool selected, const QColor& highlight) {
    RowColours colours;
    colours.background = selected ? highlight : (row % 2 == 0 ? evenRowColour : oddRowColour);
    colours.text =
        rowBrightness(row, selected, highlight) > 250 ? QColor(0, 0, 0) : QColor(255, 255, 255);
    return colours;
}

void paintCellBackground(QPainter& painter, const QRect& cell, const QColor& colour) {
    painter.save();
    painter.fillRect(cell, colour);
    painter.restore();
}

void paintCellText(QPainter& painter, const QRect& cell, const QFont& font, const QString& text,
                   const QColor& colour) {
    painter.save();
    painter.setClipRect(cell, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(colour);
    const int fontSize = QFontInfo(font).pixelSize();
    painter.drawText(QPoint(cell.left() + 2, cell.top() + fontSize),
                     oneLine(text, visibleCharacters(font, cell.width())));
    painter.restore();
}

RowDelegate::RowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QModelIndex RowDelegate::editedCell(const QWidget* editor) {
    return editor->property(cellIndexProperty).value<QPersistentModelIndex>();
}

template <class Body>
void RowDelegate::guardedPaint(const QString& label, ReportFailure report, Body&& body) const {
    if (m_reporter)
        m_reporter->guarded(label, report, body);
    else
        body();
}

void RowDelegate::paintBackground(QPainter& painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    guardedPaint(
        QStringLiteral("Lexikon/ListBox1/CellBackgroundPaint"), ReportFailure::AsEmptyText, [&] {
            const bool selected = option.state.testFlag(QStyle::State_Selected) &&
                                  index.row() < index.model()->rowCount();
            const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
            paintCellBackground(painter, option.rect,
                                rowColours(index.row(), selected, highlight).background);
        });
}

void RowDelegate::paintText(QPainter& painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    guardedPaint(QStringLiteral("Listbox1/CellTextPaint"), ReportFailure::Caught, [&] {
        const bool selected = option.state.testFlag(QStyle::State_Selected) &&
                              index.row() < index.model()->rowCount();
        const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
        // A bounded beginning of the cell, not the whole of a long explanation.
        const QVariant prefix = index.data(LexiconTable::DisplayPrefixRole);
        paintCellText(painter, option.rect, option.font,
                      prefix.isValid() ? prefix.toString() : index.data().toString(),
                      rowColours(index.row(), selected, highlight).text);
    });
}

void RowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const {
    paintBackground(*painter, option, index);
    paintText(*painter, option, index);
    // Thin solid vertical grid line at the cell's right edge; there are no horizontal ones.
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    const QColor grid = QColor::fromRgba(static_cast<QRgb>(
        style->styleHint(QStyle::SH_Table_GridLineColor, &option, option.widget)));
    painter->save();
    painter->setPen(QPen(grid, 0, Qt::SolidLine));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
}

QWidget* RowDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                   const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setValidator(new SingleLineCellValidator(editor));
    // The cell follows its row when rows are sorted or moved while the editor is open.
    editor->setProperty(cellIndexProperty, QVariant::fromValue(QPersistentModelIndex(index)));
    if (editorOpened)
        editorOpened(editor, index);
    return editor;
}

void RowDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    // The window writes every keystroke into the model at once; the model's answering change
    // must not reset the editor (and its caret). Filling the editor is no typing.
    const QString text = index.data(Qt::EditRole).toString();
    if (line->text() == text)
        return;
    const QSignalBlocker blocker(line);
    line->setText(text);
}

void RowDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                               const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        model->setData(index, line->text(), Qt::EditRole);
}

void RowDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                       const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

bool RowDelegate::eventFilter(QObject* object, QEvent* event) {
    auto* editor = qobject_cast<QLineEdit*>(object);
    if (editor &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab would move the editor to the next cell, the explanation among them, which is
        // edited only below the table: it ends the editing instead.
        if (event->type() == QEvent::KeyPress &&
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            return true;
        }
        if (editorKey) {
            const QPointer<QLineEdit> guard(editor);
            const QModelIndex index = editedCell(editor);
            if (editorKey(editor, index, key))
                return true;
            if (!guard)
                return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}
