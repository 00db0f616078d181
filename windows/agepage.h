#pragma once

#include "calendar/reckoning.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;

// The Kirchenkalender's page "Lebensalter": the birth from an age on a day ("15.3.1750" and
// "63 Jahre 4 Monate 12 Tage", "Dominica Oculi 1750" and "im 63. Lebensjahr"), and the age
// between two days, each answered with every keystroke in the chosen reckoning. Ctrl+C copies
// an answer's text unless a field has text selected. Tests find the controls by their object
// names.
class AgePage : public QWidget {
    Q_OBJECT
public:
    explicit AgePage(QWidget* parent = nullptr);

    // Chooses the reckoning, as the day page's choice when the page is first opened.
    void setStil(Stil stil);

    QString birthText() const;
    QString spanText() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void answerBirth();
    void answerSpan();

    QComboBox* m_stil = nullptr;
    QLineEdit* m_day = nullptr;
    QLineEdit* m_age = nullptr;
    QLabel* m_birth = nullptr;
    QLineEdit* m_earlier = nullptr;
    QLineEdit* m_later = nullptr;
    QLabel* m_span = nullptr;
};
