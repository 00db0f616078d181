#pragma once

#include "windows/showterm.h"

#include <QString>
#include <QWidget>

#include <functional>

class LexiconTable;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTableView;
class QTimer;
class SimilarTermsIndex;

// The window "Ähnliche Begriffe": the terms of the lexicon that sound or are spelled like the
// text in its field ("Köthner" finds "Kätner"), answered with each keystroke, with their kind,
// the first line of their explanation and why they are similar. A double-click or Return on one
// shows its entry in the main window. Tests find the controls by their object names.
class AehnlicheBegriffe : public QWidget {
    Q_OBJECT
public:
    // The text the field starts from when the window is opened (the main window's search field).
    using SearchText = std::function<QString()>;

    AehnlicheBegriffe(const LexiconTable& table, ShowTerm showTerm, SearchText searchText,
                      QWidget* parent = nullptr);
    ~AehnlicheBegriffe() override;

    // Opens the window or brings it to the front, the field filled with the search text when
    // there is one (and selected, so that typing replaces it).
    void present();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answer();
    // Computes the codes and keys of the lexicon's terms unless they are up to date.
    void prepare();
    void showMessage(const QString& text);
    // Shows the term of a list row in the main window; false for the message row.
    bool showRow(int row);

    const LexiconTable& m_table;
    ShowTerm m_showTerm;
    SearchText m_searchText;
    SimilarTermsIndex* m_index = nullptr;
    QLineEdit* m_input = nullptr;
    QTableView* m_list = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* m_status = nullptr;
    QTimer* m_followChanges = nullptr;
};
