#pragma once

#include "mainwindow/failure.h"

#include <QColor>
#include <QStyledItemDelegate>

#include <functional>

class QKeyEvent;
class QLineEdit;
class WindowReporter;

// The colours of one lexicon row: a selected row takes the highlight colour, an unselected one
// light cyan (even rows) or light grey (odd rows). The text is black on a bright background and
// white on a dark one.
struct RowColours {
    QColor background;
    QColor text;
};

inline const QColor evenRowColour{200, 255, 255};
inline const QColor oddRowColour{230, 230, 230};

// The brightness that decides the text colour: for a selected row twice the sum of the highlight
// colour's components divided by 3; fixed for unselected rows (625 even, 460 odd).
int rowBrightness(qint64 row, bool selected, const QColor& highlight);
RowColours rowColours(qint64 row, bool selected, const QColor& highlight);

// Fills a cell with its row colour.
void paintCellBackground(QPainter& painter, const QRect& cell, const QColor& colour);
// Draws a cell's text on one line, 2 pixels from the left edge, with its baseline as far below
// the top as the font is high; line breaks are shown as blanks.
void paintCellText(QPainter& painter, const QRect& cell, const QFont& font, const QString& text,
                   const QColor& colour);

// Paints the rows of the lexicon table with the functions above and creates its cell editor. The
// window routes the editor's events to its own handlers through the hooks. Once a reporter is
// set, a failure while painting a cell is reported under the painting routines' labels.
class RowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit RowDelegate(QObject* parent = nullptr);

    // The cell an editor of this delegate edits (invalid once its row is gone).
    static QModelIndex editedCell(const QWidget* editor);

    void setReporter(const WindowReporter* reporter) { m_reporter = reporter; }

    // A cell editor was created for the index (before it shows the cell's text).
    std::function<void(QLineEdit*, const QModelIndex&)> editorOpened;
    // A key event (press or shortcut override) in the open editor; true when it was consumed.
    std::function<bool(QLineEdit*, const QModelIndex&, QKeyEvent*)> editorKey;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // ListBox1_CellBackgroundPaint and ListBox1_CellTextPaint.
    void paintBackground(QPainter& painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const;
    void paintText(QPainter& painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;
    // Runs a painting step under the failure guard when there is a reporter.
    template <class Body>
    void guardedPaint(const QString& label, ReportFailure report, Body&& body) const;

    const WindowReporter* m_reporter = nullptr;
};
