#pragma once

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QStringList>
#include <QTableView>

#include <algorithm>

// Ctrl+C in a window's table: the table takes it before any shortcut of another window's menu can,
// and copies text() (the selected rows) when the key is pressed. Answers whether it was the key.
template <class Text> bool takeCopyKey(QEvent* event, Text text) {
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (!copyKey)
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        QApplication::clipboard()->setText(text());
    return true;
}

// The selected rows of a table as Ctrl+C copies them: in the table's order, cells as shown, a tab
// between cells and a line end after each row.
inline QString selectedRowsAsText(const QTableView& table) {
    QList<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    const QAbstractItemModel& model = *table.model();
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.index(row, column).data().toString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
