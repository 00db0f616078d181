#include "mainwindow/lexiconview.h"

#include "mainwindow/rowdelegate.h"

#include <QHeaderView>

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
}

void LexiconView::setColumnWidthPercentages(std::initializer_list<int> percentages) {
    const int total = width();
    int column = 0;
    for (int percent : percentages)
        horizontalHeader()->resizeSection(column++, total * percent / 100);
}
