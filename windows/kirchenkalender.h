#pragma once

#include "calendar/reckoning.h"
#include "windows/showterm.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Prompts;
class QComboBox;
class QPrinter;
class QPushButton;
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

    // Shows a day in a reckoning on the page "Tag und Jahr" as if its date had been typed, and
    // brings the window to the front.
    void showDay(Stil stil, qint64 dayNumber);

    // The selected rows of the table as tab-separated lines, in the table's current order.
    QString selectedRowsText() const;

    // The dialogs of printing and of saving a PDF; tests replace them so that nothing blocks.
    struct PrintDialogs {
        // The file to write, proposed as given; empty when the user cancelled.
        std::function<QString(QWidget* parent, const QString& proposed)> pdfFileName;
        // Runs the print dialog for the printer; false when the user cancelled.
        std::function<bool(QWidget* parent, QPrinter& printer)> print;
        // Tells the user that the PDF could not be written.
        std::function<void(QWidget* parent, const QString& message)> failure;
    };
    void setPrintDialogs(PrintDialogs dialogs) { m_printDialogs = std::move(dialogs); }
    // The year shown as a calendar on paper: "Drucken..." and "Als PDF sichern...".
    void printYear();
    void saveYearAsPdf();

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
    QWidget* m_printButtons = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_savePdf = nullptr;
    // The year the table shows, in its reckoning.
    std::optional<std::pair<Stil, qint64>> m_shownYear;
    PrintDialogs m_printDialogs;
    ShowTerm m_showTerm;
    std::unique_ptr<Prompts> m_prompts;
    // The answer's last line, the liturgical names, and where it begins in the answer.
    QString m_answerNames;
    qsizetype m_answerNamesStart = -1;
};
