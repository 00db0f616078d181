#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The feasts that church records date by: the movable feasts, counted in days from Easter
// Sunday, and the fixed feasts on a day of the month in the reckoning's own calendar.
struct Feast {
    // The name shown; also the first of `names`.
    QString name;
    // Every name the feast is found by: German, its German genitive, Latin nominative and
    // genitive, written as people write them (letter case, umlauts and "ae" do not matter).
    QStringList names;
    bool movable = false;
    // Movable feasts: days after Easter Sunday (negative before it).
    int easterOffset = 0;
    // Fixed feasts: month and day.
    int month = 0;
    int day = 0;
    // Matthias moves to 25 February in a leap year.
    bool leapDayLater = false;
};

const QList<Feast>& movableFeasts();
const QList<Feast>& fixedFeasts();
