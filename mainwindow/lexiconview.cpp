#include "mainwindow/lexiconview.h"

#include "mainwindow/rowdelegate.h"

#include <QHeaderView>
#include <QPainter>

LexiconView::LexiconView(QWidget* parent) : QTableView(parent), m_delegate(new RowDelegate(this)) {
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setShowGrid(false); // the delegate draws the vertical lines only
    setItemDelegate(m_delegate);

    // Sorting is the window's own (header press), not the view's.
    setSortingEnabled(false);
    horizontalHeader()->setSectionsClickable(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSortIndicatorShown(true);
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);

    // Rows dragged within the list move there; the model carries out the move itself.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setDragDropOverwriteMode(false);
    setDropIndicatorShown(true);

    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // Tab leaves the list for the next control instead of walking its cells (and rows).
    setTabKeyNavigation(false);
    // A selected row is a whole row: the headings are not to turn bold with it.
    horizontalHeader()->setHighlightSections(false);
}

void LexiconView::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // Below the last row the row colours go on to the bottom, as unselected row positions.
    const int rows = model() ? model()->rowCount() : 0;
    const int firstTop =
        rows > 0 ? rowViewportPosition(rows - 1) + QTableView::rowHeight(rows - 1) : 0;
    const int bottom = viewport()->height();
    if (firstTop >= bottom)
        return;
    QPainter painter(viewport());
    const QStyle* style = this->style();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor grid = QColor::fromRgba(
        static_cast<QRgb>(style->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    const int step = verticalHeader()->defaultSectionSize();
    for (qint64 position = rows, top = firstTop; top < bottom; ++position, top += step)
        painter.fillRect(QRect(0, static_cast<int>(top), viewport()->width(), step),
                         rowColours(position, false, QColor()).background);
    painter.setPen(QPen(grid, 0, Qt::SolidLine));
    for (int column = 0; column < horizontalHeader()->count(); ++column) {
        if (isColumnHidden(column))
            continue;
        const int right = columnViewportPosition(column) + columnWidth(column) - 1;
        painter.drawLine(right, firstTop, right, bottom);
    }
}

void LexiconView::setColumnWidthPercentages(std::initializer_list<int> percentages) {
    const int total = width();
    int column = 0;
    for (int percent : percentages)
        horizontalHeader()->resizeSection(column++, total * percent / 100);
}
