#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// The church calendar's window: a record phrase, a date or a year in a reckoning, answered with
// each keystroke. A phrase or date gets one block (the date in both calendars, weekday and
// liturgical names), a year a table of its named Sundays and feasts that can be sorted and
// copied. Tests find the controls by their object names.
class Kirchenkalender : public QWidget {
    Q_OBJECT
public:
    explicit Kirchenkalender(QWidget* parent = nullptr);

    // The selected rows of the table as tab-separated lines, in the table's current order.
    QString selectedRowsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();
    void showYear(qint64 year);

    QLineEdit* m_input = nullptr;
    QComboBox* m_stil = nullptr;
    QLabel* m_answer = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
};
