#pragma once

#include "reading/textreading.h"
#include "windows/addrows.h"
#include "windows/showday.h"
#include "windows/showterm.h"

#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class LexiconTable;
class OrdinaryWords;
class Prompts;
class QComboBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QSettings;
class QTableView;
class QThread;
class QTimer;
class FindingMarks;
class FindingsModel;
class ReadingLexicon;
class TranscriptionField;

// The reading aid: a transcribed record, pasted, typed or opened from a text file, with every
// term of the lexicon, every date, every age and every unknown word in it marked (each kind in a
// colour and an underline of its own) and explained in a tooltip and in the findings table below,
// in text order. A double-click on a finding shows a term's entry in the main window, a date in
// the Kirchenkalender, and takes an unknown word over into the lexicon ("Als Begriff
// übernehmen"); "Nicht mehr zeigen" hides an unknown word for good (kept in the settings).
//
// Typing never waits for the reading: the changed entry is read again after a pause in typing,
// and a whole reading (another lexicon, reckoning, year or hidden word) runs on a worker while
// the marks follow the typing. Tests find the controls by their object names.
class Lesehilfe : public QWidget {
    Q_OBJECT
public:
    // The German dictionary, loaded on the worker by the first reading (it takes a moment);
    // none: no word is listed as unknown.
    using LoadOrdinaryWords = std::function<std::shared_ptr<const OrdinaryWords>()>;

    // The lexicon is only looked at: its snapshots are read, and its changes followed. The
    // settings keep the hidden words.
    Lesehilfe(LexiconTable& lexicon, ShowTerm showTerm, ShowDay showDay, AddRows addRows,
              std::unique_ptr<Prompts> prompts, std::unique_ptr<QSettings> settings,
              LoadOrdinaryWords loadOrdinaryWords, QWidget* parent = nullptr);
    ~Lesehilfe() override;

    // Opens the window or brings it to the front, the text field focused.
    void present();

    // The findings as the table shows them (hidden words left out), after the reading that
    // typing or a change left pending has been done.
    const std::vector<Finding>& findings();
    // Waits for a reading on the worker and reads what typing changed since (tests, saving).
    void finishReading();

    // "Öffnen...": a text file (UTF-8 or Windows-1252) into the text field.
    void openTextFile();
    // "Als Text sichern...": the text with the glossary of its findings below it.
    void saveAsText();
    // "Als Begriff übernehmen": the unknown word of the current row into the lexicon.
    void takeOverWord();
    // "Nicht mehr zeigen": the unknown word of the current row is never listed again.
    void hideWord();
    // The selected findings as tab-separated lines, in text order.
    QString selectedFindingsText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ReadingOptions currentOptions() const;
    // Reads the changes typed since the last reading (only the entries they touch).
    void readChanges();
    // Starts a whole reading on the worker: with a new snapshot of the lexicon when asked.
    void startWholeReading(bool newLexicon);
    void wholeReadingDone();
    void showFindings();
    void followCurrentRow();
    void actOnRow(const QModelIndex& index);
    const Finding* findingOfRow(int row) const;
    const Finding* findingAt(qsizetype position) const;
    void loadHiddenWords();
    void showMessage(const QString& text);

    LexiconTable& m_lexicon;
    ShowTerm m_showTerm;
    ShowDay m_showDay;
    AddRows m_addRows;
    std::unique_ptr<Prompts> m_prompts;
    std::unique_ptr<QSettings> m_settings;
    LoadOrdinaryWords m_loadOrdinaryWords;
    std::shared_ptr<const OrdinaryWords> m_ordinaryWords;
    std::shared_ptr<const ReadingLexicon> m_readingLexicon;
    std::unique_ptr<TextReading> m_reading;
    // The findings shown: the reading's, in text order, positions moved along with the typing
    // until the next reading.
    std::vector<Finding> m_findings;
    QSet<QString> m_hiddenWords;
    QString m_folder;
    QString m_fileName;

    // A whole reading on the worker and what it hands back; a newer request waits for it.
    struct WholeReading;
    std::shared_ptr<WholeReading> m_wholeReading;
    QPointer<QThread> m_worker;
    bool m_wholeReadingWanted = false;
    bool m_newLexiconWanted = false;
    bool m_lexiconChangedUnseen = false;

    TranscriptionField* m_text = nullptr;
    FindingMarks* m_marks = nullptr;
    QComboBox* m_stil = nullptr;
    QLineEdit* m_year = nullptr;
    QPushButton* m_open = nullptr;
    QPushButton* m_save = nullptr;
    QTableView* m_table = nullptr;
    FindingsModel* m_model = nullptr;
    QPushButton* m_takeOver = nullptr;
    QPushButton* m_hide = nullptr;
    QLabel* m_message = nullptr;
    QTimer* m_typingPause = nullptr;
    QTimer* m_lexiconPause = nullptr;
};
