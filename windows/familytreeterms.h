#pragma once

#include "gedcom/gedcomreader.h"
#include "gedcom/termstatus.h"
#include "windows/addrows.h"
#include "windows/showterm.h"

#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

class LexiconTable;
class QComboBox;
class QLabel;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTimer;

// The filters of the open dialog for family-tree files: GEDCOM files (".ged" in any letter case)
// and all files.
QStringList familyTreeFileFilters();

// The terms of a family tree against the lexicon: each term with where it stands, how many
// persons and families have it, whether the lexicon explains it and the first line of that
// explanation. The table sorts by every column and shows the terms of one status or all;
// a double-click shows the term's entry in the main window; the take-over button adds the
// missing terms (or what the selected rows would add) to the lexicon as one undo step. The status
// follows every change of the lexicon: a change of explanations at once for the terms it
// explains, a change of terms or rows once typing pauses. Tests find the controls by their
// object names.
class FamilyTreeTerms : public QWidget {
    Q_OBJECT
public:
    // status: the tree's terms against the lexicon as it is now (lexiconStatus), when they were
    // found already (on a worker); else the window finds them.
    FamilyTreeTerms(const QString& fileName, GedcomTree tree, LexiconTable& lexicon,
                    ShowTerm showTerm, AddRows addRows, std::vector<TermStatus> status = {},
                    QWidget* parent = nullptr);

    // The selected rows as tab-separated lines, in the table's current order.
    QString selectedRowsText() const;
    // The take-over button: with rows selected, what they would add (the term the lexicon
    // lacks or holds only in another form, of a phrase its head term); else every missing term.
    void takeOverTerms();
    // The status of every term against the lexicon as it is now.
    void refreshStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTable();
    void showStatus(int row, bool always);
    void indexLexiconRows();
    void followExplanations(int firstRow, int lastRow);
    void applyFilter();
    void showTermOf(const QModelIndex& index);
    int termOf(const QModelIndex& viewIndex) const;
    // The texts taking over would add now, each once.
    QStringList termsToTakeOver() const;
    void updateTakeOverCaption();

    std::vector<GedcomTerm> m_terms;
    std::vector<TermStatus> m_status;
    LexiconTable& m_lexicon;
    ShowTerm m_showTerm;
    AddRows m_addRows;
    // (lexicon row, term) for every term the lexicon explains, by row: what a change of
    // explanations in some rows touches.
    std::vector<std::pair<qint64, int>> m_termsByLexiconRow;
    // The terms taken over last, while the message says so.
    QStringList m_takenOver;
    // A change of terms or rows waits for the refresh: the status's rows may be out of date.
    bool m_refreshPending = false;

    QLabel* m_counts = nullptr;
    QLabel* m_notes = nullptr;
    QComboBox* m_filter = nullptr;
    QTableView* m_table = nullptr;
    QPushButton* m_takeOver = nullptr;
    QLabel* m_message = nullptr;
    QStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QTimer* m_refreshTimer = nullptr;
};
