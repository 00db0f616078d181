#pragma once

#include <QTableView>

class RowDelegate;

// The lexicon table's view: a table over the lexicon model with fixed row height, rows selected
// as a whole (several at once), rows dragged to reorder, resizable columns, headers that can be
// pressed (the window sorts), rows painted by a RowDelegate. Cells are edited only when the
// program opens an editor.
class LexiconView : public QTableView {
    Q_OBJECT
public:
    static constexpr int rowHeight = 19;

    explicit LexiconView(QWidget* parent = nullptr);

    RowDelegate* rowDelegate() const { return m_delegate; }
    // Sets the column widths as percentages of the view's width.
    void setColumnWidthPercentages(std::initializer_list<int> percentages);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    RowDelegate* m_delegate;
};
