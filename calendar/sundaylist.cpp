#include "calendar/sundaylist.h"

#include <array>
#include <limits>

const QString noSundayNotice = QStringLiteral("Kein Sonntag?");
const QString sundayNotFoundNotice = QStringLiteral("Der Sonntag konnte nicht gefunden werden.");

namespace {
const std::array<QString, 18> easterCycleNames = {
    QStringLiteral("Circumdederunt"),  QStringLiteral("Exsurge"),
    QStringLiteral("Estomihi"),        QStringLiteral("Invocavit"),
    QStringLiteral("Reminiscere"),     QStringLiteral("Oculi"),
    QStringLiteral("Laetare"),         QStringLiteral("Judica"),
    QStringLiteral("Palmarum"),        QStringLiteral("Pascha"),
    QStringLiteral("Quasimodogeniti"), QStringLiteral("Misericordias"),
    QStringLiteral("Jubilate"),        QStringLiteral("Cantate"),
    QStringLiteral("Rogate"),          QStringLiteral("Exaudi"),
    QStringLiteral("Pentecoste"),      QStringLiteral("Trinitatis"),
};

const std::array<QString, 12> monthNames = {
    QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("Marz"),
    QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
    QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
};

constexpr int sunday = 1;

// How the Gregorian and the Julian list differ.
struct WalkStyle {
    int sundayWeekday;
    qint64 postEpiphaniaLimit;
    qint64 postTrinitatisLimit;
    std::array<QString, 4> adventNames;
    // The Julian list records a date per row, so it steps past each Advent Sunday.
    bool withEntries;
};

SundayList walkSundays(DateValue w, qint64 year, DateValue e, const WalkStyle& style) {
    SundayList list;
    const auto record = [&](const QString& row) {
        list.rows.append(row);
        if (style.withEntries)
            list.entries.append(julianEntry(w));
    };
    const auto nextSunday = [&] { w.setDay(w.day() + 7); };
    // Numbered rows while W lies before E by day of year.
    const auto recordNumbered = [&](qint64 n, qint64 limit, const QString& name) {
        while (e.dayOfYear() > w.dayOfYear()) {
            ++n;
            if (n > limit) {
                list.notices.append(sundayNotFoundNotice);
                break;
            }
            record(QString::number(n) + QStringLiteral(". ") + name);
            nextSunday();
        }
    };

    w.setDay(1);
    w.setMonth(1);
    w.setYear(year);
    while (w.dayOfWeek() != style.sundayWeekday) {
        if (w.month() == 2) {
            list.notices.append(noSundayNotice);
            break;
        }
        w.setDay(w.day() + 1);
    }

    if (w.day() == 1) {
        record(QStringLiteral("Circumcisio"));
        nextSunday();
    } else if (w.day() >= 2 && w.day() <= 5) {
        record(QStringLiteral("DominicaPostCircumcisio"));
        nextSunday();
    } else if (w.day() == 6) {
        record(QStringLiteral("Epiphanias"));
        nextSunday();
    }
    record(QStringLiteral("DominicaPostEpiphania"));
    nextSunday();

    e.setDay(e.day() - 63);
    recordNumbered(1, style.postEpiphaniaLimit, QStringLiteral("PostEpiphania"));

    for (const QString& name : easterCycleNames) {
        record(name);
        nextSunday();
    }

    // 27 November falls on the same day of week as 25 December.
    e.setDay(25);
    e.setMonth(12);
    e.setDay(e.day() - 28);
    recordNumbered(0, style.postTrinitatisLimit, QStringLiteral("PostTrinitatis"));

    for (const QString& name : style.adventNames) {
        record(name);
        if (style.withEntries)
            nextSunday();
    }
    record(e.dayOfWeek() == style.sundayWeekday ? QStringLiteral("NativitasDomini")
                                                : QStringLiteral("DominicaPostNativitas"));
    return list;
}
} // namespace

SundayList gregorianSundayList(DateValue walk, qint64 year, DateValue easter) {
    const WalkStyle style{sunday,
                          400,
                          400,
                          {QStringLiteral("1Advent"), QStringLiteral("2Advent"),
                           QStringLiteral("3Advent"), QStringLiteral("4Advent")},
                          false};
    return walkSundays(walk, year, easter, style);
}

SundayList julianSundayList(DateValue walk, qint64 year, DateValue julianEaster) {
    const WalkStyle style{julianEaster.dayOfWeek(),
                          100,
                          367,
                          {QStringLiteral("1. Advent"), QStringLiteral("2. Advent"),
                           QStringLiteral("3. Advent"), QStringLiteral("4. Advent")},
                          true};
    return walkSundays(walk, year, julianEaster, style);
}

DateValue sundayOfRow(DateValue date, qint64 year, qint64 row) {
    date.setDay(1);
    date.setMonth(1);
    date.setYear(year);
    while (date.dayOfWeek() != sunday)
        date.setDay(date.day() + 1);
    date.setDay(date.day() + 7 * row);
    return date;
}

QString julianEntry(const DateValue& date) {
    return QStringLiteral("= Sonntag ") + QString::number(date.day()) + QStringLiteral(". ") +
           monthNames.at(std::size_t(date.month() - 1)) + QLatin1Char(' ') +
           fourDigitYear(date.year());
}

QString digitsOnly(const QString& text) {
    QString digits;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

qint64 yearValue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        const int digit = text.at(i).unicode() - '0';
        if (value > (limit - digit) / 10) {
            value = limit;
            continue;
        }
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}
