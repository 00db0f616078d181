#pragma once

#include "windows/showterm.h"

#include <QWidget>

#include <memory>

class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;

// The church calendar's window: a record phrase, a date or a year in a reckoning, answered with
// each keystroke. A phrase or date gets one block (the date in both calendars, weekday and
// liturgical names), a year a table of its named Sundays and feasts that can be sorted and
// copied. A double-click on a name (or Return on a row of the table) shows its entry in the
// main window through showTerm; a name the lexicon lacks is told through the prompts. Tests find
// the controls by their object names.
class Kirchenkalender : public QWidget {
    Q_OBJECT
public:
    Kirchenkalender(ShowTerm showTerm, std::unique_ptr<Prompts> prompts, QWidget* parent = nullptr);
    ~Kirchenkalender() override;

    Prompts& prompts() { return *m_prompts; }

    // The selected rows of the table as tab-separated lines, in the table's current order.
    QString selectedRowsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answer();
    void showYear(qint64 year);
    // The entry of the first name in the year table's row.
    void showTermOfRow(int row);
    // The entry of the name at a character of the answer.
    void showTermInAnswer(qsizetype position);
    void showTerm(const QString& term);

    QLineEdit* m_input = nullptr;
    QComboBox* m_stil = nullptr;
    QLabel* m_answer = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    ShowTerm m_showTerm;
    std::unique_ptr<Prompts> m_prompts;
    // The answer's last line, the liturgical names, and where it begins in the answer.
    QString m_answerNames;
    qsizetype m_answerNamesStart = -1;
};
