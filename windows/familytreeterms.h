#pragma once

#include "gedcom/gedcomreader.h"
#include "gedcom/termstatus.h"
#include "windows/addrows.h"
#include "windows/showterm.h"

#include <QWidget>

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
// a double-click shows the term's entry in the main window; "Fehlende Begriffe übernehmen" adds
// the missing terms (or the selected ones) to the lexicon as one undo step. The status follows
// every change of the lexicon. Tests find the controls by their object names.
class FamilyTreeTerms : public QWidget {
    Q_OBJECT
public:
    // firmMatch names the lexicon term that matches a term firmly under another spelling; without
    // it, only the exact terms are found.
    FamilyTreeTerms(const QString& fileName, GedcomTree tree, const LexiconTable& lexicon,
                    ShowTerm showTerm, AddRows addRows, FirmMatch firmMatch = {},
                    QWidget* parent = nullptr);

    // The selected rows as tab-separated lines, in the table's current order.
    QString selectedRowsText() const;
    // "Fehlende Begriffe übernehmen": the selected rows that the lexicon lacks or holds only
    // under another spelling, or every missing term when no row is selected.
    void takeOverTerms();
    // The status of every term against the lexicon as it is now.
    void refreshStatus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTable();
    void applyFilter();
    void showTermOf(const QModelIndex& index);
    int termOf(const QModelIndex& viewIndex) const;

    std::vector<GedcomTerm> m_terms;
    std::vector<TermStatus> m_status;
    const LexiconTable& m_lexicon;
    ShowTerm m_showTerm;
    AddRows m_addRows;
    FirmMatch m_firmMatch;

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
