#pragma once

#include "calendar/reckoning.h"

#include <QString>

#include <memory>
#include <optional>

struct Feast;

// What a phrase names, before a reckoning turns it into a day.
struct DayExpression {
    enum class Kind {
        Sunday,          // a named Sunday by its name in the church year
        Feast,           // a feast, `feast` being its index in the movable or fixed list
        EpiphanySunday,  // n-th Sunday after Epiphany
        TrinitySunday,   // n-th Sunday after Trinity
        AdventSunday,    // n-th Sunday of Advent
        PentecostSunday, // n-th Sunday after Pentecost in the Catholic count
        LastSunday,      // the last Sunday before Advent ("Dominica ultima post Pentecosten")
        Weekday,         // `number` = weekday (1 Sunday ... 7 Saturday) after or before `base`
        Vigil,           // the day before `base`
        Octave,          // seven days after `base`
        Shift,           // `number` days after `base` ("Osterdienstag", "2. Weihnachtstag")
        Date,            // `date` in the reckoning's own calendar
        Ember,           // Ember day `weekday` of the Ember week `number` (ChurchYear's seasons)
        EmberWeeks,      // "Quatember" alone: the four weeks
        SundayInOctave,  // the Sunday in the six days after `base` ("Dominica infra octavam")
    };
    Kind kind = Kind::Sunday;
    QString name;
    const Feast* feast = nullptr;
    int number = 0;
    // +1 after, -1 before (Weekday).
    int direction = 0;
    CalendarDate date;
    // Date: the weekday written before it (0 for none; Ember: the Ember day; Feast: the weekday
    // of "Feria IV Cinerum"), and the Gregorian date of a double date ("12./22. März 1650",
    // whose `date` is then Julian). A year 0 is the phrase's year.
    int weekday = 0;
    CalendarDate gregorian;
    // EpiphanySunday in the Latin form: in a year with more than 24 Sundays after Pentecost it
    // may be one said after the twenty-third.
    bool resumable = false;
    // Counted in this reckoning whatever reckoning is chosen (old or new style).
    std::optional<Stil> stil;
    std::shared_ptr<const DayExpression> base;
    // What the answer says about the day itself (a saint's day of two usages).
    QString note;
};
