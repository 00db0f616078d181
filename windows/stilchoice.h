#pragma once

#include "calendar/reckoning.h"

#include <QComboBox>

// The reckonings in the order of Stil, named as the command line names them ("gregorianisch",
// "julianisch", "evangelisch"), for the choice on both pages of the Kirchenkalender.
inline void addStilChoices(QComboBox* box) {
    for (const Stil stil : {Stil::Gregorianisch, Stil::Julianisch, Stil::Evangelisch})
        box->addItem(stilName(stil));
}
