#pragma once

#include <QAbstractItemView>
#include <QHeaderView>
#include <QTableView>

// A secondary window's read-only list: whole rows selected, no editing, one line a row of a fixed
// height (a large list never sizes its rows by content), the last column filling the width.
inline void setUpListTable(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::ExtendedSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 6);
    table.horizontalHeader()->setStretchLastSection(true);
}
