#pragma once

#include <QTableView>

// The lexicon table's view: a table over the lexicon model with fixed row height.
class LexiconView : public QTableView {
    Q_OBJECT
public:
    explicit LexiconView(QWidget* parent = nullptr);
};
