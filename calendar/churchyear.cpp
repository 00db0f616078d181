/*
 * Builds one year's named days for a reckoning: Sundays from a shared Sunday walk, and feasts,
 * both movable ones at an offset from Easter and fixed ones on their calendar date, plus the ember
 * days. The constructor computes Easter first and fills both lists; every other method is const
 * and only reads them. Sundays and feasts are kept apart, so sundayNamed, sundayOnOrBefore and the
 * counts see only Sundays, while namedDays merges the two. Sundays after Pentecost are not stored
 * but derived from Easter and the first Advent Sunday.
 */
#include "calendar/churchyear.h"

#include "calendar/reckoningdate.h"
#include "calendar/romannumerals.h"
#include "calendar/sundaywalk.h"

#include <algorithm>

namespace {
// Day-of-week numbers as Calendars::dayOfWeek gives them, Sunday 1 and, in emberWednesday,
// Wednesday 4; Pentecost lies 49 days after Easter Sunday.
constexpr int sunday = 1;
constexpr int pentecostOffset = 49;
} // namespace

QString adventSundayName(int n) {
    return QString::number(n) + QStringLiteral(". Advent");
}

QString trinitySundayName(int n) {
    return QString::number(n) + QStringLiteral(". PostTrinitatis");
}

// The first Sunday after Epiphany has its own name and the others are numbered; epiphanySundays
// counts both, since each name ends in "PostEpiphania".
QString epiphanySundayName(int n) {
    return n == 1 ? QStringLiteral("DominicaPostEpiphania")
                  : QString::number(n) + QStringLiteral(". PostEpiphania");
}

QString emberDayName() {
    return QStringLiteral("Quatember");
}

ChurchYear::ChurchYear(Stil stil, qint64 year)
    : m_stil(stil), m_year(year), m_easter(Calendars::easterSunday(stil, year)) {
    // The calculator's own walk, run over the reckoning's calendar: its comparisons by day of
    // year then count from the reckoning's 1 January, which in the Protestant 1700 is Julian
    // while Easter and Advent are Gregorian.
    const SundayWalkStyle style{
        sunday,
        400,
        400,
        {adventSundayName(1), adventSundayName(2), adventSundayName(3), adventSundayName(4)},
        true};
    QStringList notices;
    walkSundays(ReckoningDate(stil, Calendars::firstDayOfYear(stil, year)), year,
                ReckoningDate(stil, m_easter), style, notices,
                [this](const QString& name, const ReckoningDate& at) {
                    // Each Sunday the walk reports is stored flagged true; the feasts below are
                    // flagged false.
                    m_sundays.append({at.dayNumber(), name, true});
                });

    // Movable feasts sit at their offset from Easter; a fixed feast is skipped where feastDay
    // finds no such date in this year.
    for (const Feast& feast : movableFeasts())
        m_feasts.append({m_easter + feast.easterOffset, feast.name, false});
    for (const Feast& feast : fixedFeasts())
        if (const auto day = feastDay(feast))
            m_feasts.append({*day, feast.name, false});
    // Each of the four ember weeks gives three days: the Wednesday and, 2 and 3 days later, the
    // Friday and Saturday.
    for (int season = 0; season < 4; ++season)
        for (const int after : {0, 2, 3})
            m_feasts.append({emberWednesday(season) + after, emberDayName(), false});
    // The stable sort keeps feasts on the same day in the order appended: movable, fixed, then
    // ember days.
    std::stable_sort(m_feasts.begin(), m_feasts.end(), [](const NamedDay& a, const NamedDay& b) {
        return a.dayNumber < b.dayNumber;
    });
}

QList<NamedDay> ChurchYear::namedDays() const {
    // Sundays go in first, so after the stable sort a Sunday comes before the feasts of its day.
    QList<NamedDay> all = m_sundays;
    // A feast of the same name as the Sunday on its day ("Epiphanias") is listed once.
    for (const NamedDay& feast : m_feasts)
        if (std::none_of(m_sundays.cbegin(), m_sundays.cend(), [&feast](const NamedDay& sunday) {
                return sunday.dayNumber == feast.dayNumber && sunday.name == feast.name;
            }))
            all.append(feast);
    std::stable_sort(all.begin(), all.end(), [](const NamedDay& a, const NamedDay& b) {
        return a.dayNumber < b.dayNumber;
    });
    return all;
}

// The first Sunday with that name in the walk's order, or none.
std::optional<qint64> ChurchYear::sundayNamed(const QString& name) const {
    for (const NamedDay& day : m_sundays)
        if (day.name == name)
            return day.dayNumber;
    return std::nullopt;
}

std::optional<qint64> ChurchYear::feastDay(const Feast& feast) const {
    if (feast.movable)
        return m_easter + feast.easterOffset;
    // With leapDayLater the feast moves one day later in a leap year of the reckoning; existingDay
    // gives none for a date this calendar lacks.
    const int day =
        feast.leapDayLater && Calendars::isLeapYear(m_stil, m_year) ? feast.day + 1 : feast.day;
    return Calendars::existingDay(m_stil, {m_year, feast.month, day});
}

QStringList ChurchYear::feastsOn(qint64 dayNumber) const {
    QStringList names;
    for (const NamedDay& day : m_feasts)
        if (day.dayNumber == dayNumber)
            names.append(day.name);
    return names;
}

// Keeps the last Sunday, in list order, that is not after the day; none when the day precedes
// every Sunday.
std::optional<NamedDay> ChurchYear::sundayOnOrBefore(qint64 dayNumber) const {
    std::optional<NamedDay> found;
    for (const NamedDay& day : m_sundays)
        if (day.dayNumber <= dayNumber)
            found = day;
    return found;
}

qint64 ChurchYear::emberWednesday(int season) const {
    constexpr int wednesday = 4;
    // Always strictly after the day: from a Sunday (1) it adds (4 - 1 + 6) % 7 + 1 = 3, and from a
    // Wednesday a full 7.
    const auto wednesdayAfter = [](qint64 day) {
        return day + (wednesday - Calendars::dayOfWeek(day) + 6) % 7 + 1;
    };
    // The Wednesdays after Easter-42, a Sunday six weeks before Easter; after Pentecost; and after
    // 14 September and 13 December of this year in the reckoning's calendar.
    switch (season) {
    case 0:
        return wednesdayAfter(m_easter - 42);
    case 1:
        return wednesdayAfter(m_easter + pentecostOffset);
    case 2:
        return wednesdayAfter(Calendars::dayNumberOf(m_stil, m_year, 9, 14));
    default:
        return wednesdayAfter(Calendars::dayNumberOf(m_stil, m_year, 12, 13));
    }
}

qint64 ChurchYear::pentecostSunday(int n) const {
    return m_easter + pentecostOffset + 7 * qint64(n);
}

// Whole weeks from Pentecost to the first Advent Sunday, less one. Easter on 1 April puts
// Pentecost on 20 May, and 196 days to Advent on 2 December make 28 weeks, so 27. Without an
// Advent Sunday the Easter fallback gives -8.
int ChurchYear::pentecostSundays() const {
    const qint64 advent = sundayNamed(adventSundayName(1)).value_or(m_easter);
    return int((advent - (m_easter + pentecostOffset)) / 7) - 1;
}

QString ChurchYear::pentecostName(qint64 dayNumber) const {
    const qint64 distance = dayNumber - (m_easter + pentecostOffset);
    // Only days a positive whole number of weeks after Pentecost, up to the count, get a name; the
    // week number goes to romanNumeral.
    if (distance <= 0 || distance % 7 != 0 || distance / 7 > pentecostSundays())
        return {};
    return QStringLiteral("Dominica %1 post Pentecosten").arg(romanNumeral(int(distance / 7)));
}

int ChurchYear::epiphanySundays() const {
    return int(std::count_if(m_sundays.cbegin(), m_sundays.cend(), [](const NamedDay& day) {
        return day.name.endsWith(QLatin1String("PostEpiphania"));
    }));
}

int ChurchYear::trinitySundays() const {
    return int(std::count_if(m_sundays.cbegin(), m_sundays.cend(), [](const NamedDay& day) {
        return day.name.endsWith(QLatin1String("PostTrinitatis"));
    }));
}
