#pragma once

#include <QString>

// An age as church records give it ("63 Jahre 4 Monate 12 Tage", "63 J. 4 M.", "im 63.
// Lebensjahr", "3 Wochen 2 Tage", "ein halbes Jahr", "¾ Jahr", "5 Viertel Jahr", "ein
// Vierteljahr", "54 Jahr weniger 8 Tage", "2 Stunden alt", "annorum 63 mensium 4 dierum 12",
// "an. 63 m. 4 d. 12", "septuaginta duorum annorum", "aetatis suae anno 63"), read once.
// Numbers may be digits, German or Latin number words in their old spellings and cases
// ("dreyundsiebenzig", "trium") or Roman numerals; letter case does not matter, abbreviations
// may have their dots or not.
class RecordAge {
public:
    // The smallest unit the age names: unless it is days, the age stands for every day up to
    // the next whole unit, and the birth for a range of days.
    enum class Unit { Year, Month, Week, Day, Hour };

    static RecordAge read(const QString& text);

    // False when the age could not be read; error() then says what was not understood.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

    // The completed years, months, weeks and days ("im 63. Lebensjahr" is 62 completed years).
    // The parts after "weniger" or "minus" are negative: "54 Jahr weniger 8 Tage" is 54 years
    // and -8 days.
    int years() const { return m_years; }
    int months() const { return m_months; }
    int weeks() const { return m_weeks; }
    int days() const { return m_days; }
    // "2 Stunden alt": the hours beside the weeks and days.
    int hours() const { return m_hours; }
    Unit smallestUnit() const { return m_unit; }
    // n for "im n. Lebensjahr", otherwise 0.
    int yearOfLife() const { return m_yearOfLife; }
    // "ungefähr", "etwa", "ca.", "circiter": computed as given, but noted.
    bool isApproximate() const { return m_approximate; }

    // The age in words ("63 Jahre, 4 Monate, 12 Tage", "im 63. Lebensjahr", "6 Monate").
    QString text() const;

private:
    QString m_error;
    int m_years = 0;
    int m_months = 0;
    int m_weeks = 0;
    int m_days = 0;
    int m_hours = 0;
    int m_yearOfLife = 0;
    Unit m_unit = Unit::Day;
    bool m_approximate = false;

    friend class AgeReader;
};

// "63 Jahre, 4 Monate, 12 Tage", "1 Jahr, 1 Tag", "54 Jahre weniger 8 Tage" (negative parts
// after "weniger"), "2 Stunden"; parts that are 0 are left out, and an age of nothing at all is
// "0 Tage".
QString ageText(int years, int months, int weeks, int days, int hours = 0);
