/*
 * Tests RecordPhrase, which reads words from church registers into a day number of a chosen Stil:
 * Sunday and feast names, weekdays before or after them, vigils, octaves, ember days, German,
 * Latin and Roman dates, and double dates. It also tests DayDescription, which names a day back.
 * Each case calls RecordPhrase::read on the text and then dayIn(stil) on the result, and judges
 * the returned Day by its dayNumber when a day was found, its message when not, and its notes on
 * how words were read. Expected days are ownIso text in the reckoning's own calendar, so the same
 * digits can be different days under different Stil values. namingReadsBack names every day of
 * chosen years and reads each name back, and sameAnswersInEveryProcess repeats three functions in
 * child processes that hash with fresh seeds.
 */
#include "calendar/daydescription.h"
#include "calendar/recordphrase.h"
#include "support/reckonings.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTest>

// QTest runs the private slots in the order they are declared. For a slot with a matching _data
// slot, it first builds that table and then calls the slot once per row. QFETCH takes each column
// by the name and type given to addColumn, so a column renamed or retyped in only one place makes
// the fetch fail.
class TestRecordPhrase : public QObject {
    Q_OBJECT
private slots:
    // Each phrase with the day it names, written in the reckoning's own calendar.
    void daysOfPhrases_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("expected");
        // Adds one named row. The phrase is decoded from UTF-8 so that ä, ß, â and dashes reach
        // read() as written. The expected date is only digits and hyphens, so Latin-1 is enough
        // for it. The row name is the tag QTest prints when the row fails.
        const auto row = [](const char* name, const char* phrase, Stil stil, const char* date) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << stil << QString::fromLatin1(date);
        };
        // Sundays by name, with their synonyms and the words before them.
        row("Laetare, Gregorian", "Laetare 1700", greg, "1700-03-21");
        row("Laetare, Julian", "Laetare 1700", jul, "1700-03-10");
        // The row named Protestant expects the Gregorian day for 1700. The Quasimodogeniti rows
        // for 1698 below expect it to differ from the Gregorian day.
        row("Laetare, Protestant 1700 follows Easter after the switch", "Laetare 1700", ev,
            "1700-03-21");
        // Gregorian Easter 1750 is 29 March, as the Ostersonntag row shows. Oculi is 28 days
        // earlier, on 1 March. Septuagesima is 63 days earlier, on 25 January, and Pentecost is 49
        // days later, on 17 May.
        row("Dominica Oculi", "Dominica Oculi 1750", greg, "1750-03-01");
        // For 1698 the same phrase gives 1 May here but 6 April in the Gregorian row, so the
        // reckoning passed to dayIn decides which Easter is counted from. "Dom." with its dot must
        // be taken as the Sunday word.
        row("Dom. with its dot, Protestant before 1700 is Julian", "Dom. Quasimodogeniti 1698", ev,
            "1698-05-01");
        row("Dom. Quasimodogeniti, Gregorian", "Dom. Quasimodogeniti 1698", greg, "1698-04-06");
        // Case does not matter: upper case must give the same day as the Gregorian Laetare 1700
        // row.
        row("upper case", "LAETARE 1700", greg, "1700-03-21");
        row("Septuagesima", "Septuagesima 1750", greg, "1750-01-25");
        row("Esto mihi", "Esto mihi 1750", greg, "1750-02-08");
        row("Invocabit", "Invocabit 1750", greg, "1750-02-15");
        row("Ostersonntag", "Ostersonntag 1750", greg, "1750-03-29");
        row("Dominica in albis", "Dominica in albis 1750", greg, "1750-04-05");
        row("Misericordias Domini", "Misericordias Domini 1750", greg, "1750-04-12");
        row("Palmsonntag", "Palmsonntag 1750", greg, "1750-03-22");
        row("Pfingsten", "Pfingsten 1750", greg, "1750-05-17");
        row("Trinitatisfest", "Trinitatisfest 1750", greg, "1750-05-24");
        // "Quasim." must match Quasimodogeniti alone, which is Easter plus seven days, 5 April
        // 1750. "1Advent" must split into a count and a name with no space or dot between them.
        row("abbreviated name with a dot", "Quasim. 1750", greg, "1750-04-05");
        row("calculator's Advent name", "1Advent 1750", greg, "1750-11-29");
        // Easter of the improved calendar.
        row("Easter 1724, Protestant", "Pascha 1724", ev, "1724-04-09");
        row("Easter 1724, Gregorian", "Ostern 1724", greg, "1724-04-16");
        row("Easter 1744, Protestant", "Ostern 1744", ev, "1744-03-29");
        row("Easter 1744, Gregorian", "Ostern 1744", greg, "1744-04-05");
        row("Easter 1745, Protestant as Gregorian", "Ostern 1745", ev, "1745-04-18");
        // In 1583 both Easters are one day: Julian 31 March is Gregorian 10 April, ten days later
        // by date.
        row("Easter 1583, Gregorian", "Pascha 1583", greg, "1583-04-10");
        row("Easter 1583, Julian", "Pascha 1583", jul, "1583-03-31");
        row("Laetare 1752, Julian", "Laetare 1752", jul, "1752-03-08");
        row("Laetare 1752, Protestant", "Laetare 1752", ev, "1752-03-12");
        // The top year 9999 must be computed in both calendars.
        row("Easter 9999, Gregorian", "Pascha 9999", greg, "9999-03-28");
        row("Easter 9999, Julian", "Pascha 9999", jul, "9999-04-15");
        // Numbered Sundays.
        row("3. p. Trin., Protestant 1724", "3. p. Trin. 1724", ev, "1724-06-25");
        row("3. p. Trin., Gregorian 1724", "3. p. Trin. 1724", greg, "1724-07-02");
        // The Roman, the dotted lower-case Roman and the German counts must agree. Trinity 1750 is
        // 24 May, and 14 weeks later is 30 August.
        row("Roman number", "Dominica XIV post Trinitatis 1750", greg, "1750-08-30");
        row("Roman number in lower case with dots", "dom. xiv. p. trin. 1750", greg, "1750-08-30");
        row("German count", "14. Sonntag nach Trinitatis 1750", greg, "1750-08-30");
        // 1750 has 26 Sundays after Trinity, because 26 weeks after 24 May is 22 November and
        // Advent begins on 29 November. With the early Easter of 1818 a 27th Sunday exists.
        // daysThatDoNotExist checks that a 27th is refused for 1750.
        row("last Sunday after Trinity", "26. p. Trin. 1750", greg, "1750-11-22");
        row("27th Sunday after Trinity of an early Easter", "27. p. Trin. 1818", greg,
            "1818-11-22");
        row("Advent", "2. Advent 1700", greg, "1700-12-05");
        row("Dominica II Adventus", "Dominica II Adventus 1700", jul, "1700-12-08");
        row("after Epiphany", "2. p. Epiph. 1730", greg, "1730-01-15");
        row("Dominica III post Epiphaniam", "Dominica III post Epiphaniam 1730", greg,
            "1730-01-22");
        row("first Sunday after Epiphany", "1. p. Epiph. 1750", greg, "1750-01-11");
        row("Catholic count: II post Pentecosten is 1. p. Trin.",
            "Dominica II post Pentecosten 1750", greg, "1750-05-31");
        row("Catholic count abbreviated", "3. p. Pent. 1750", greg, "1750-06-07");
        row("Catholic count I is Trinitatis", "Dominica I post Pentecosten 1750", greg,
            "1750-05-24");
        // Feasts by any name.
        row("Michaelis", "Michaelis 1750", jul, "1750-09-29");
        row("in festo", "in festo Michaelis 1750", greg, "1750-09-29");
        row("German genitive", "am Tage Johannis des Täufers 1720", greg, "1720-06-24");
        // Karfreitag is two days before Easter: 7 April 1699 Julian against 17 April Gregorian.
        row("Karfreitag, Julian", "Karfreitag 1699", jul, "1699-04-07");
        row("Karfreitag, Gregorian", "Karfreitag 1699", greg, "1699-04-17");
        row("Fronleichnam", "Fronleichnam 1750", greg, "1750-05-28");
        row("Latin genitive", "Purificationis 1750", greg, "1750-02-02");
        row("Mariae for Mariä", "Mariae Reinigung 1750", greg, "1750-02-02");
        row("Peter und Pauls", "Peter und Pauls 1750", greg, "1750-06-29");
        row("Lichtmeß with ß", "Lichtmeß 1750", greg, "1750-02-02");
        // Matthias falls on 24 February, or on 25 February in a leap year. 1704 is a leap year in
        // both calendars and 1705 in neither. 1700 is a leap year only in the Julian calendar,
        // because the Gregorian calendar skips century years not divisible by 400.
        row("Matthias in a Gregorian leap year", "Matthias 1704", greg, "1704-02-25");
        row("Matthias in a common year", "Matthias 1705", greg, "1705-02-24");
        row("Matthias 1700 is a Julian leap year", "Matthias 1700", jul, "1700-02-25");
        row("Matthias 1700 Gregorian common year", "Matthias 1700", greg, "1700-02-24");
        // Weekdays after or before a named day.
        row("Mittwoch nach Oculi", "Mittwoch nach Oculi 1750", greg, "1750-03-04");
        row("Mittwoch nach Oculi, Julian", "Mittwoch nach Oculi 1750", jul, "1750-03-21");
        // Latin ferias count Sunday as feria I. So Feria VI is a Friday, and feria secunda after
        // Easter is the Monday, 30 March 1750.
        row("Feria VI post Dominicam Judica", "Feria VI post Dominicam Judica 1760", greg,
            "1760-03-28");
        row("Feria secunda", "Feria secunda post Pascha 1750", greg, "1750-03-30");
        // "nach" never returns the named day itself. Martini, 11 November, was a Friday in 1650,
        // which gives Saturday the 12th. In 1651 it was a Saturday, so the next Saturday, the
        // 18th, is expected.
        row("Sonnabend nach Martini", "Sonnabend nach Martini 1650", greg, "1650-11-12");
        row("Saturday after Martini on a Saturday is a week later", "Sonnabend nach Martini 1651",
            greg, "1651-11-18");
        // A Sunday after a feast that is itself a Sunday is one week on: Trinity on 24 May 1750
        // gives 31 May.
        row("Sunday after Trinitatis", "Sonntag nach Trinitatis 1750", greg, "1750-05-31");
        row("Montag vor Michaelis", "Montag vor Michaelis 1700", greg, "1700-09-27");
        row("Sabbato ante", "Sabbato ante Palmarum 1750", greg, "1750-03-21");
        // Invocavit lies six weeks before the Easter of 11 April, on the day dated 18 February in
        // this reckoning. That is the last date before 1 March, so the Monday after it must be 1
        // March 1700.
        row("over the Protestant switch", "Montag nach Invocavit 1700", ev, "1700-03-01");
        // The year written is that of the named Sunday, 1749, while the Tuesday after it falls on
        // 2 January 1750.
        row("into the next year", "Dienstag nach DominicaPostNativitas 1749", jul, "1750-01-02");
        // Vigil and octave.
        row("Vigilia", "Vigilia Michaelis 1750", greg, "1750-09-28");
        row("am Abend vor", "am Abend vor Weihnachten 1750", greg, "1750-12-24");
        row("Octava", "Octava Epiphaniae 1750", greg, "1750-01-13");
        row("in octava", "in octava Michaelis 1750", greg, "1750-10-06");
        // Dates, read in the reckoning's own calendar.
        row("German date, Gregorian", "12.3.1724", greg, "1724-03-12");
        row("German date, Julian", "12.3.1724", jul, "1724-03-12");
        row("ISO date", "1724-03-12", ev, "1724-03-12");
        row("date with month name", "12. März 1724", greg, "1724-03-12");
        // These two rows must read the dates on either side of the gap. 20.2.1700, which lies
        // inside the gap, is refused in daysThatDoNotExist.
        row("last Julian day of the Protestant reckoning", "18.2.1700", ev, "1700-02-18");
        row("first Gregorian day of the Protestant reckoning", "1.3.1700", ev, "1700-03-01");
        row("year 1", "1.1.0001", jul, "0001-01-01");
        row("year 9999", "31.12.9999", jul, "9999-12-31");
        // What a year list names as a Sunday is read after "Dominica", in every hash order.
        row("Dom. with an abbreviated Sunday and feast", "Dom. Epiph. 2019", greg, "2019-01-06");
        row("Dom. Circumc. on a Sunday", "Dom. Circumc. 2023", greg, "2023-01-01");
        row("Dominica with the feast's genitive", "Dominica Epiphaniae 2019", greg, "2019-01-06");
        // An abbreviation with its dot, without one, or with a colon.
        row("abbreviation without a dot", "Michaeli 1750", jul, "1750-09-29");
        row("Himmelfahrt alone", "Himmelfahrt 1750", greg, "1750-05-07");
        row("Weihnacht", "Weihnacht 1750", greg, "1750-12-25");
        row("colon as abbreviation mark", "Septuages: 1750", greg, "1750-01-25");
        row("Johannis is the Baptist", "Johannis 1750", greg, "1750-06-24");
        row("Joh. Bapt.", "Joh. Bapt. 1750", greg, "1750-06-24");
        row("Joh. Ev.", "Joh. Ev. 1750", greg, "1750-12-27");
        // The first word of a feast's two-word name, given with a dot, stands for the whole feast:
        // "Corpus." gives Thursday 28 May 1750, four days after Trinity.
        row("first word of one feast's names with its dot", "Corpus. 1750", greg, "1750-05-28");
        row("decomposed umlaut", "Maria\xcc\x88 Geburt 1750", greg, "1750-09-08");
        // A year with leading zeros is accepted, while a two-digit year such as 12.3.24 is refused
        // in unreadablePhrases.
        row("year 24 with four digits", "12.3.0024", greg, "0024-03-12");
        // Dates with Latin and old month names.
        row("Latin genitive month", "12. Martii 1724", jul, "1724-03-12");
        row("abbreviated month", "3. Jan. 1701", greg, "1701-01-03");
        row("d. and Maji", "d. 5. Maji 1690", greg, "1690-05-05");
        row("Merz", "12. Merz 1724", greg, "1724-03-12");
        row("ordinal ending", "12ten März 1724", greg, "1724-03-12");
        row("7bris", "5. 7bris 1724", greg, "1724-09-05");
        row("8ber", "5. 8ber 1724", greg, "1724-10-05");
        row("Xbris", "5. Xbris 1724", greg, "1724-12-05");
        row("weekday before the date", "Sonntag, den 12. März 1724", greg, "1724-03-12");
        // Old and new style, double dates: one day whatever reckoning is chosen.
        row("double date, Gregorian", "12./22. März 1650", greg, "1650-03-22");
        row("double date, Julian", "12./22. März 1650", jul, "1650-03-12");
        row("double date in January 1700", "1./11. Januar 1700", ev, "1700-01-01");
        // "a. St." means the day is found in the Julian calendar and then written in the reckoning
        // passed in. 12 March 1724 Julian is 23 March Gregorian. Julian Easter 1750 on 15 April
        // puts Julian Laetare on 25 March, which is 5 April Gregorian. "stilo novo" works the
        // other way: Gregorian Laetare on 8 March 1750 is 25 February Julian.
        row("date of the old style", "12. März 1724 a. St.", greg, "1724-03-23");
        row("Sunday of the old style", "Laetare 1750 a. St.", greg, "1750-04-05");
        row("Sunday of the new style", "Laetare 1750 stilo novo", jul, "1750-02-25");
        // Second and third feast days.
        row("2. Ostertag", "2. Ostertag 1750", greg, "1750-03-30");
        row("Osterdienstag, Protestant 1724", "Osterdienstag 1724", ev, "1724-04-11");
        row("Osterdienstag, Gregorian 1724", "Osterdienstag 1724", greg, "1724-04-18");
        row("3. Pfingsttag", "3. Pfingsttag 1750", greg, "1750-05-19");
        row("2. Weihnachtstag", "2. Weihnachtstag 1750", jul, "1750-12-26");
        row("am 2. Weihnachtstage", "am 2. Weihnachtstage 1750", greg, "1750-12-26");
        row("feria II Paschae", "feria II Paschae 1750", greg, "1750-03-30");
        row("Fer. 3. Pent.", "Fer. 3. Pent. 1750", greg, "1750-05-19");
        row("feria tertia Pentecostes, Julian", "feria tertia Pentecostes 1750", jul, "1750-06-05");
        // Latin Sunday names of Catholic registers.
        row("Dominica Septuagesimae", "Dominica Septuagesimae 1750", greg, "1750-01-25");
        row("Dominica in Sexagesima", "Dominica in Sexagesima 1750", greg, "1750-02-01");
        row("Dominica III Quadragesimae is Oculi", "Dominica III Quadragesimae 1750", greg,
            "1750-03-01");
        row("Dominica Passionis is Judica", "Dominica Passionis 1750", greg, "1750-03-15");
        row("Dominica in Palmis", "Dominica in Palmis 1750", greg, "1750-03-22");
        row("Dominica Resurrectionis, Julian", "Dominica Resurrectionis 1750", jul, "1750-04-15");
        row("Dominica II post Pascha is Misericordias", "Dominica II post Pascha 1750", greg,
            "1750-04-12");
        row("Dominica infra octavam Ascensionis is Exaudi",
            "Dominica infra octavam Ascensionis 1750", greg, "1750-05-10");
        row("Dominica SS. Trinitatis", "Dominica SS. Trinitatis 1750", greg, "1750-05-24");
        // "Dom." and "Sonntag" as the weekday; "Dom." after a name is "Domini".
        row("Dom. post", "Dom. post Michaelis 1750", greg, "1750-10-04");
        row("Dom. p. Epiph.", "Dom. p. Epiph. 1750", greg, "1750-01-11");
        row("Sonntag vor", "Sonntag vor Martini 1750", greg, "1750-11-08");
        row("Nativ. Dom.", "Nativ. Dom. 1750", greg, "1750-12-25");
        // Saints' marks.
        row("in festo S.", "in festo S. Michaelis 1750", greg, "1750-09-29");
        row("B.M.V.", "Assumptionis B.M.V. 1750", greg, "1750-08-15");
        row("B. V. M.", "Nativitatis B. V. M. 1750", greg, "1750-09-08");
        // Ordinals and Roman numerals as manuscripts write them.
        row("3ten", "3ten p. Trin. 1750", greg, "1750-06-14");
        row("2da", "Dominica 2da post Trin. 1750", greg, "1750-06-07");
        row("German ordinal word", "am dritten Sonntag nach Trinitatis 1750", greg, "1750-06-14");
        row("Latin ordinal word", "Dominica prima Adventus 1750", greg, "1750-11-29");
        row("Latin ordinal of two words", "Dominica decima quarta post Trinitatis 1750", greg,
            "1750-08-30");
        row("XIIII", "Dominica XIIII post Trinitatis 1750", greg, "1750-08-30");
        row("VIIII", "Dominica VIIII post Trin. 1750", greg, "1750-07-26");
        row("iij", "dom. iij p. trin. 1750", greg, "1750-06-14");
        // The last Sunday before Advent and the Sundays after Epiphany said before it.
        row("Dominica ultima", "Dominica ultima post Pentecosten 1750", greg, "1750-11-22");
        row("XXIV et ultima", "Dominica XXIV et ultima post Pentecosten 1750", greg, "1750-11-22");
        row("letzter Sonntag nach Trinitatis, Julian", "letzter Sonntag nach Trinitatis 1750", jul,
            "1750-11-25");
        row("XXIV in a year of 23 is the last", "Dominica XXIV post Pentecosten 2038", greg,
            "2038-11-21");
        // 1750 has only two Sundays after Epiphany before Septuagesima on 25 January. In the Latin
        // count the rest are taken up again before Advent, so VI post Epiphaniam is 15 November
        // and IV is 1 November. The German "6. p. Epiph." is refused in daysThatDoNotExist.
        row("resumed VI post Epiphaniam", "Dominica VI post Epiphaniam 1750", greg, "1750-11-15");
        row("resumed IV post Epiphaniam", "Dominica IV post Epiphaniam 1750", greg, "1750-11-01");
        // Other names of the listed feasts.
        row("Maria Himmelfahrt", "Maria Himmelfahrt 1750", greg, "1750-08-15");
        row("Reinigung Mariä", "Reinigung Mariä 1750", greg, "1750-02-02");
        row("Frohnleichnam", "Frohnleichnam 1750", greg, "1750-05-28");
        row("Petri Pauli", "Petri Pauli 1750", greg, "1750-06-29");
        row("Simonis Judae", "Simonis Judae 1750", greg, "1750-10-28");
        row("Philippi Jacobi", "Philippi Jacobi 1750", greg, "1750-05-01");
        row("Christfest", "Christfest 1750", greg, "1750-12-25");
        row("Heiliger Abend", "Heiliger Abend 1750", greg, "1750-12-24");
        row("Drei Könige", "Drei Könige 1750", greg, "1750-01-06");
        row("Unschuldige Kindlein", "Unschuldige Kindlein 1750", greg, "1750-12-28");
        row("Annunciatio Mariae", "Annunciatio Mariae 1750", greg, "1750-03-25");
        row("Lucia", "Lucia 1750", greg, "1750-12-13");
        // Ember days: by the Sunday after the week, the feast before it, with their weekday.
        row("Quatember Reminiscere", "Quatember Reminiscere 1750", greg, "1750-02-18");
        row("Quatember Pfingsten, Julian", "Quatember Pfingsten 1750", jul, "1750-06-06");
        row("Quatembermittwoch nach Luciae", "Quatembermittwoch nach Luciae 1750", greg,
            "1750-12-16");
        row("Quatember on the day after Lucia", "Quatember nach Lucia 1749", greg, "1749-12-17");
        row("Quatemberfreitag nach Kreuzerhöhung", "Quatemberfreitag nach Kreuzerhöhung 1750", greg,
            "1750-09-18");
        row("Walpurgis", "Walpurgis 1750", greg, "1750-05-01");
        // Fastnacht is the day before Ash Wednesday. Ash Wednesday is 46 days before Easter, 11
        // February 1750 Gregorian.
        row("Fastnacht, Gregorian", "Fastnacht 1750", greg, "1750-02-10");
        row("Fastnacht, Julian", "Fastnacht 1750", jul, "1750-02-27");
        // Articles, case forms, weekday abbreviations, Latin weekdays, years.
        row("des Sonntags", "des Sonntags Laetare 1750", greg, "1750-03-08");
        row("Mittwochs", "Mittwochs nach Oculi 1750", greg, "1750-03-04");
        row("Donnerst.", "Donnerst. nach Oculi 1750", greg, "1750-03-05");
        row("die Lunae", "die Lunae post Oculi 1750", greg, "1750-03-02");
        row("Sabbatho", "Sabbatho ante Palmarum 1750", greg, "1750-03-21");
        row("Feria VII", "Feria VII post Oculi 1750", greg, "1750-03-07");
        row("Ao.", "Laetare Ao. 1750", greg, "1750-03-08");
        row("anno Dom.", "Laetare anno Dom. 1750", greg, "1750-03-08");
        row("year first", "1750, Mittwoch nach Oculi", greg, "1750-03-04");
        // Period spellings, case endings and standard abbreviations.
        row("Freytags", "Freytags nach Invocavit 1750", greg, "1750-02-20");
        row("Sontags", "Sontags Judica 1750", greg, "1750-03-15");
        row("Mitwoch", "Mitwoch nach Oculi 1750", greg, "1750-03-04");
        row("Weyhnachtsfeyertag", "am 2. Weyhnachtsfeyertag 1750", jul, "1750-12-26");
        row("am Sonntage", "am Sonntage Trinitatis 1750", greg, "1750-05-24");
        row("Neujahrstage", "Neujahrstage 1750", greg, "1750-01-01");
        row("hyphenated compound spelled otherwise", "Kreutz-Erhöhung 1750", greg, "1750-09-14");
        row("hyphenated Pfingst-Montag", "Pfingst-Montag 1750", greg, "1750-05-18");
        row("Epiphan. from the list of abbreviations", "Dom. 2. post Epiphan. 1730", greg,
            "1730-01-15");
        row("Dominicâ with the ablative's circumflex", "Dominicâ Laetare 1750", greg,
            "1750-03-08");
        row("Dnica", "Dnica Oculi 1750", greg, "1750-03-01");
        row("Okuli spelled with k", "Okuli 1750", greg, "1750-03-01");
        row("near miss Invokawit", "Invokawit 1750", greg, "1750-02-15");
        row("Trinitas, the nominative", "3. p. Trinitas 1724", ev, "1724-06-25");
        // Frames, saints' marks and epithets.
        row("am Tage des heiligen", "am Tage des heiligen Michael 1750", greg, "1750-09-29");
        row("des Fests", "des Fests Michaelis 1750", greg, "1750-09-29");
        row("Matthiae Apostoli", "Matthiae Apostoli 1705", greg, "1705-02-24");
        row("Lucae Evangelistae", "Lucae Evangelistae 1750", greg, "1750-10-18");
        row("Johannis Apostoli et Evangelistae is not the Baptist",
            "Johannis Apostoli et Evangelistae 1750", greg, "1750-12-27");
        row("Stephani Protomartyris", "in festo S. Stephani Protomartyris 1750", jul,
            "1750-12-26");
        row("Tags nach, the next day", "Tags nach Michaelis 1750", greg, "1750-09-30");
        row("am Tage nach", "am Tage nach Michaelis 1750", greg, "1750-09-30");
        row("epithet before the names", "in festo SS. Apostolorum Petri et Pauli 1750", greg,
            "1750-06-29");
        // Cineres is Ash Wednesday, 11 February 1750, so the Saturday after it is 14 February.
        // "den 3. Sonntag nach dem Fest der H. Dreifaltigkeit" counts like 3. p. Trin., 14 June.
        row("post Cineres", "Sabbato post Cineres 1750", greg, "1750-02-14");
        row("den Sonntag nach dem Fest der H. Dreifaltigkeit",
            "den 3. Sonntag nach dem Fest der H. Dreifaltigkeit 1750", greg, "1750-06-14");
        row("Sonntag nach dem Fest der H. Dreifaltigkeit",
            "Sonntag nach dem Fest der H. Dreifaltigkeit 1750", greg, "1750-05-31");
        // "in der ... woche" picks the weekday inside the named week. Easter week from 29 March
        // 1750 gives Wednesday 1 April. The Kreuzwoche gives Thursday 7 May, the Ascension date.
        // The Julian ember week after Pentecost gives Friday 8 June.
        row("Mittwoch in der Osterwoche", "Mittwoch in der Osterwoche 1750", greg, "1750-04-01");
        row("Montag in der Pfingstwoche", "Montag in der Pfingstwoche 1750", greg, "1750-05-18");
        row("Donnerstag in der Kreuzwoche", "Donnerstag in der Kreuzwoche 1750", greg,
            "1750-05-07");
        row("Freitag in der Quatemberwoche nach Pfingsten",
            "Freitag in der Quatemberwoche nach Pfingsten 1750", jul, "1750-06-08");
        row("Montag in der Quatemberwoche Reminiscere",
            "Montag in der Quatemberwoche Reminiscere 1750", greg, "1750-02-16");
        // Saints' days German registers date by.
        row("Aegidii", "Aegidii 1750", greg, "1750-09-01");
        row("Lukas", "Lukas 1750", greg, "1750-10-18");
        row("Josephi", "Josephi 1750", greg, "1750-03-19");
        row("Annae", "Annae 1750", greg, "1750-07-26");
        row("Udalrici", "Udalrici 1750", greg, "1750-07-04");
        row("Viti", "Viti 1750", greg, "1750-06-15");
        row("Kiliani", "Kiliani 1750", jul, "1750-07-08");
        row("Leonhardi", "Leonhardi 1750", greg, "1750-11-06");
        row("Valentini", "Valentini 1750", greg, "1750-02-14");
        row("Gertrudis", "Gertrudis 1750", greg, "1750-03-17");
        row("Urbani", "Urbani 1750", greg, "1750-05-25");
        row("Mauritii", "Mauritii 1750", greg, "1750-09-22");
        row("Wenceslai", "Wenceslai 1750", greg, "1750-09-28");
        row("Sonntag nach Ulrich", "Sonntag nach Ulrich 1750", greg, "1750-07-05");
        row("Margaretha is the German day", "Margaretha 1750", greg, "1750-07-13");
        row("Petri Stuhlfeier is the German day", "Petri Stuhlfeier 1750", greg, "1750-02-22");
        // German and Catholic popular names.
        row("Weißer Sonntag", "Weißer Sonntag 1750", greg, "1750-04-05");
        row("Palmtag", "Palmtag 1750", greg, "1750-03-22");
        row("Charfreitag", "Charfreitag 1750", greg, "1750-03-27");
        row("grüner Donnerstag", "grüner Donnerstag 1750", greg, "1750-03-26");
        row("Karsamstag", "Karsamstag 1750", greg, "1750-03-28");
        row("Christabend", "Christabend 1750", greg, "1750-12-24");
        row("der Oberste", "der Oberste 1750", greg, "1750-01-06");
        row("Faschingsdienstag", "Faschingsdienstag 1750", greg, "1750-02-10");
        row("Auffahrt", "Auffahrt 1750", greg, "1750-05-07");
        row("Fest der H. Dreifaltigkeit", "am Fest der H. Dreifaltigkeit 1750", greg,
            "1750-05-24");
        row("Neues Jahr", "Neues Jahr 1750", greg, "1750-01-01");
        // Catholic Latin.
        row("Feria IV Cinerum", "Feria IV Cinerum 1750", greg, "1750-02-11");
        row("feria V in Coena Domini", "feria V in Coena Domini 1750", greg, "1750-03-26");
        row("feria VI in Parasceve", "feria VI in Parasceve 1750", jul, "1750-04-13");
        row("Sabbato Sancto", "Sabbato Sancto 1750", greg, "1750-03-28");
        row("in profesto", "in profesto Michaelis 1750", greg, "1750-09-28");
        row("in vigilia", "in vigilia Nativitatis Domini 1750", greg, "1750-12-24");
        // "infra octavam" is the Sunday after the feast within its octave. Epiphany 1750 is a
        // Tuesday, which gives Sunday 11 January. Christmas 1750 is a Friday, which gives Sunday
        // 27 December.
        row("Dominica infra octavam Epiphaniae", "Dominica infra octavam Epiphaniae 1750", greg,
            "1750-01-11");
        row("Dominica infra octavam Nativitatis Domini",
            "Dominica infra octavam Nativitatis Domini 1750", greg, "1750-12-27");
        row("Conceptio B. M. V.", "Conceptio B. M. V. 1750", greg, "1750-12-08");
        row("Immaculata Conceptio", "Immaculata Conceptio 1750", greg, "1750-12-08");
        // Dates.
        row("die … mensis", "die 17. mensis Julii 1750", greg, "1750-07-17");
        row("Feber", "den 15. Feber 1750", greg, "1750-02-15");
        row("Jänner", "3. Jänner 1750", greg, "1750-01-03");
        row("Brachmonat", "12. Brachmonat 1750", greg, "1750-06-12");
        row("Herbstmonat is September", "5. Herbstmonat 1750", greg, "1750-09-05");
        row("Wintermonat is November", "5. Wintermonat 1750", greg, "1750-11-05");
        // The Kalends are the 1st. The Nones are the 7th in March, May, July and October and the
        // 5th in other months, and the Ides are the 15th or the 13th by the same rule. "ante diem"
        // counts back inclusively, so III Nonas Martias is the 5th (7, 6, 5). III Kalendas
        // Januarias counts back from 1 January to 30 December of the year written.
        row("Calendis", "Calendis Januarii 1750", greg, "1750-01-01");
        row("Nonis of a long month", "Nonis Martii 1750", greg, "1750-03-07");
        row("Nonis of a short month", "Nonis Aprilis 1750", greg, "1750-04-05");
        row("Idibus of a long month", "Idibus Octobris 1750", greg, "1750-10-15");
        row("Idibus of a short month", "Idibus Januarii 1750", greg, "1750-01-13");
        row("pridie Calendas", "pridie Calendas Februarii 1750", greg, "1750-01-31");
        row("ante diem III Nonas", "ante diem III Nonas Martias 1750", greg, "1750-03-05");
        row("pridie Idus", "pridie Idus Martias 1750", greg, "1750-03-14");
        row("ante diem Kalendas Januarias stays in December", "ante diem III Kalendas Januarias 1750",
            greg, "1750-12-30");
        // In a leap year, pridie Kalendas Martias is 29 February. VI Kal. Mart. is expected on 25
        // February, Matthias' day, and VII Kal. on 23 February. In the common year 1751, VI Kal.
        // is 24 February.
        row("pridie Kalendas Martias of a leap year", "pridie Kalendas Martias 1752", jul,
            "1752-02-29");
        row("a. d. VI Kal. Mart. of a leap year, Matthias' day", "a. d. VI Kal. Mart. 1752", jul,
            "1752-02-25");
        row("a. d. VI Kal. Mart. of a common year", "a. d. VI Kal. Mart. 1751", jul,
            "1751-02-24");
        row("a. d. VII Kal. Mart. of a leap year", "a. d. VII Kal. Mart. 1752", jul,
            "1752-02-23");
        // Latin and German number words, years in words and in Roman numerals.
        row("die vigesima prima", "die vigesima prima Martii 1750", greg, "1750-03-21");
        row("decima septima mensis", "decima septima mensis Julii 1750", greg, "1750-07-17");
        row("German ordinal word in a date", "den dritten März 1750", greg, "1750-03-03");
        row("year in Latin words", "die vigesima prima Martii anno millesimo septingentesimo "
            "vigesimo", jul, "1720-03-21");
        row("Anno Domini in Roman numerals", "Dominica Laetare Anno Domini MDCCXII", greg,
            "1712-03-06");
        row("A. D. in Roman numerals after a date", "12. Martii A. D. MDCCXII", greg,
            "1712-03-12");
        // Double dates across months and years.
        row("double date across months, Gregorian", "24. Jun./4. Jul. 1680", greg, "1680-07-04");
        row("double date across months, Julian", "24. Jun./4. Jul. 1680", jul, "1680-06-24");
        row("double date across years, Gregorian", "31. Dec. 1699 / 10. Jan. 1700", greg,
            "1700-01-10");
        row("double date across years, Julian", "31. Dec. 1699 / 10. Jan. 1700", jul,
            "1699-12-31");
    }
    // A row passes only if the phrase reads, is not a bare year, and gives a day. QVERIFY2 prints
    // the read error or the Day message, so a failing row shows why. Comparing ownIso text makes a
    // wrong day number show as a readable wrong date.
    void daysOfPhrases() {
        QFETCH(QString, phrase);
        QFETCH(Stil, stil);
        QFETCH(QString, expected);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY2(read.isValid(), qPrintable(read.error()));
        QVERIFY(!read.isYear());
        const RecordPhrase::Day day = read.dayIn(stil);
        QVERIFY2(day.dayNumber, qPrintable(day.message));
        QCOMPARE(ownIso(stil, *day.dayNumber), expected);
    }

    // These forms must read as valid but as a year, not a day. daysOfPhrases requires !isYear,
    // which keeps the two kinds apart.
    void plainYear_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringLiteral(" 1750 ");
        QTest::newRow("Anno") << QStringLiteral("Anno 1750");
        QTest::newRow("anno Domini") << QStringLiteral("anno Dom. 1750");
    }
    void plainYear() {
        QFETCH(QString, text);
        const RecordPhrase read = RecordPhrase::read(text);
        QVERIFY(read.isValid());
        QVERIFY(read.isYear());
        QCOMPARE(read.year(), 1750);
    }

    // Each test process hashes with a seed of its own: the phrase tables give the same answers
    // in every one of them.
    void sameAnswersInEveryProcess() {
        // Qt seeds its hashes differently in each process unless QT_HASH_SEED is set. Removing it
        // from the child's copy of the environment gives each run a seed of its own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_HASH_SEED"));
        // Runs this executable six times, each time asking only for the three named functions, so
        // a child never starts this function itself. Each run must end within 60 seconds with exit
        // code 0, and its standard output becomes the failure text. If the start fails,
        // waitForFinished returns false.
        for (int run = 0; run < 6; ++run) {
            QProcess process;
            process.setProcessEnvironment(environment);
            process.start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("daysOfPhrases"), QStringLiteral("unreadablePhrases"),
                           QStringLiteral("wordsNamed")});
            QVERIFY(process.waitForFinished(60000));
            QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
                     process.readAllStandardOutput().constData());
        }
    }

    // Phrases it cannot read: the message names the word, and no day is guessed.
    void unreadablePhrases_data() {
        // The messages are compared as exact text, including the German quotation marks and the
        // ellipsis.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* phrase, const char* message) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << QString::fromUtf8(message);
        };
        // The first word that cannot be read is named, whether it stands alone, as a relation, or
        // out of order: in "Oculi nach Mittwoch" the reader stops at "nach".
        row("unknown word", "Taufe 1750", "Das Wort „Taufe“ wurde nicht verstanden.");
        row("unknown relation", "Mittwoch bei Oculi 1750",
            "Das Wort „bei“ wurde nicht verstanden.");
        row("words in the wrong order", "Oculi nach Mittwoch 1750",
            "Das Wort „nach“ wurde nicht verstanden.");
        row("unknown season", "3. p. Trinkgeld 1750",
            "Das Wort „Trinkgeld“ wurde nicht verstanden.");
        // Missing parts and years outside 1 to 9999 have their own messages. A year written with
        // an en dash is reported with a plain minus, -1750.
        row("day missing", "Mittwoch nach 1750", "Nach „nach“ fehlt der Tag.");
        row("year missing", "Laetare", "Die Jahreszahl fehlt, zum Beispiel „Laetare 1750“.");
        row("year too large", "Laetare 10000", "Das Jahr 10000 liegt nicht zwischen 1 und 9999.");
        row("year 0", "0", "Das Jahr 0 liegt nicht zwischen 1 und 9999.");
        // An abbreviation that matches several names is refused, and the message lists them. "Joh"
        // without a dot lists the same four names. "Peter" alone is refused, although "Peter und
        // Pauls" reads.
        row("ambiguous abbreviation", "Matth. 1750",
            "Die Abkürzung „Matth.“ passt zu mehreren Namen: Matthias, Matthäus.");
        row("abbreviation that also begins a longer name", "Joh. 1750",
            "Die Abkürzung „Joh.“ passt zu mehreren Namen: Johannes Evangelist, Johannes und "
            "Paulus, Johannis Enthauptung, Johannis der Täufer.");
        // Michaelis 1750 is a Tuesday, so it is refused after "Dominica", and the message says the
        // feast is found without that word.
        row("feast after Dominica", "Dominica Michaelis 1750",
            "„Michaelis“ ist kein Sonntag, sondern ein Fest: ohne „Dominica“ ist es gefunden.");
        row("empty", "  ", "Bitte einen Tag, ein Datum oder ein Jahr eingeben.");
        row("negative year", "Laetare -1750", "Das Jahr -1750 liegt nicht zwischen 1 und 9999.");
        row("negative year with an en dash", "Laetare \u20131750",
            "Das Jahr -1750 liegt nicht zwischen 1 und 9999.");
        // A two-digit year is refused both in a numeric date and with a month name, and the
        // message shows the four-digit forms.
        row("two-digit year of a date", "12.3.24",
            "Das Jahr „24“ ist zu kurz: bitte das ganze Jahr schreiben, zum Beispiel 1724 (das "
            "Jahr 24 als 0024).");
        row("two-digit year of a date with its month's name", "12. März 24",
            "Das Jahr „24“ ist zu kurz: bitte das ganze Jahr schreiben, zum Beispiel 1724 (das "
            "Jahr 24 als 0024).");
        // U+FFFD, the character a failed UTF-8 decoding leaves behind, gets a message of its own
        // instead of the unknown-word message.
        row("text that was not UTF-8", "Mari\ufffd Geburt 1750",
            "Der Text ist nicht in UTF-8 geschrieben: ein Zeichen ließ sich nicht lesen.");
        // A double date whose halves are not one day is refused, naming the Gregorian day the
        // Julian half means. 12 March 1650 Julian is 22 March, so 21 is wrong. Likewise 24 June
        // 1680 Julian is 4 July, not 5.
        row("double date of two days", "12./21. März 1650",
            "Das Doppeldatum nennt zwei Tage: der 12. März 1650 julianisch ist der 22. März "
            "1650 gregorianisch.");
        row("Joh without its dot lists both", "Joh 1750",
            "Das Wort „Joh“ passt zu mehreren Namen: Johannes Evangelist, Johannes und Paulus, "
            "Johannis Enthauptung, Johannis der Täufer.");
        row("a whole first word is no abbreviation", "Peter 1750",
            "Das Wort „Peter“ wurde nicht verstanden.");
        row("Ember week before its Sunday, not after it", "Quatember nach Reminiscere 1750",
            "Das Wort „Reminiscere“ wurde nicht verstanden.");
        row("a word of two days' names", "Geburt. 1750",
            "Die Abkürzung „Geburt.“ passt zu mehreren Namen: Mariä Geburt, Weihnachten.");
        row("Pauli of two feasts", "Pauli. 1750",
            "Die Abkürzung „Pauli.“ passt zu mehreren Namen: Johannes und Paulus, Pauli "
            "Bekehrung, Peter und Paul.");
        // A long word is cut in the message. The quote keeps 60 characters, five copies of the
        // twelve-letter word, and then an ellipsis.
        row("a long word is quoted short",
            "Laetare 1750 TaufregisterTaufregisterTaufregisterTaufregisterTaufregisterTaufregister",
            "Das Wort „TaufregisterTaufregisterTaufregisterTaufregisterTaufregister…“ wurde nicht "
            "verstanden.");
        row("a Catholic Sunday name alone", "Passionis 1750",
            "Das Wort „Passionis“ wurde nicht verstanden.");
        // Words that must not be guessed.
        row("a word of three letters is not read as another", "Ana 1750",
            "Das Wort „Ana“ wurde nicht verstanden.");
        // Sunday in a week named by its Sunday is refused as naming two Sundays. An ember week
        // without its season is refused as naming four weeks. XX before the Kalends of March would
        // reach past the Ides of February, so it is refused as an unknown word.
        row("Sunday in a week named by its Sunday", "Sonntag in der Osterwoche 1750",
            "„Sonntag in der Osterwoche“ nennt zwei Sonntage: den, mit dem die Woche beginnt, und "
            "den, mit dem sie endet.");
        row("Ember week without its season", "Mittwoch in der Quatemberwoche 1750",
            "Es gibt vier Quatemberwochen: bitte die Zeit nennen, zum Beispiel „in der "
            "Quatemberwoche nach Pfingsten“.");
        row("Roman count past the Ides before", "ante diem XX Kalendas Martias 1750",
            "Das Wort „XX“ wurde nicht verstanden.");
        row("double date across months of two days", "24. Jun./5. Jul. 1680",
            "Das Doppeldatum nennt zwei Tage: der 24. Juni 1680 julianisch ist der 4. Juli 1680 "
            "gregorianisch.");
    }
    // Besides the exact message, a refused reading must give no day from dayIn either.
    void unreadablePhrases() {
        QFETCH(QString, phrase);
        QFETCH(QString, message);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY(!read.isValid());
        QCOMPARE(read.error(), message);
        QVERIFY(!read.dayIn(Stil::Gregorianisch).dayNumber);
    }

    // A refused phrase names the first word that could not be read.
    void wordsNamed_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("word");
        QTest::newRow("a word after the year")
            << QStringLiteral("Laetare 1750 extra") << QStringLiteral("extra");
        // " extra" repeated 20000 times is 120000 characters after a valid phrase. The message
        // must still name a single "extra".
        QTest::newRow("100 KB after the year")
            << QStringLiteral("Laetare 1750") + QStringLiteral(" extra").repeated(20000)
            << QStringLiteral("extra");
        QTest::newRow("article before an unknown season")
            << QStringLiteral("am 3. Sonntag nach Trinkgeld 1750") << QStringLiteral("Trinkgeld");
        // The second word of a two-word abbreviation is named when only it fails. "v." is refused,
        // because no relation is read from it.
        QTest::newRow("second word of an abbreviation")
            << QStringLiteral("Purif. Marx. 1750") << QStringLiteral("Marx.");
        QTest::newRow("abbreviation of no relation")
            << QStringLiteral("Sonntag v. Michaelis 1750") << QStringLiteral("v.");
        // 5000 copies of "Mittwoch nach" (70000 characters) before a valid day must be refused,
        // naming "Mittwoch".
        QTest::newRow("long chain of relative phrases")
            << QStringLiteral("Mittwoch nach ").repeated(5000) + QStringLiteral("Oculi 1750")
            << QStringLiteral("Mittwoch");
    }
    // The expected text is built with arg, so every row checks the same unknown-word message form.
    void wordsNamed() {
        QFETCH(QString, phrase);
        QFETCH(QString, word);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY(!read.isValid());
        QCOMPARE(read.error(), QStringLiteral("Das Wort „%1“ wurde nicht verstanden.").arg(word));
    }

    // Phrases that are read but name no day in the reckoning.
    void daysThatDoNotExist_data() {
        // These phrases read without error, but dayIn finds no day and explains why in
        // Day::message.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* phrase, Stil stil, const char* message) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << stil << QString::fromUtf8(message);
        };
        // In this reckoning the dates between 18 February and 1 March 1700 do not exist. That
        // covers 20.2.1700 and Matthias, whose 24 February (1700 being a Gregorian common year)
        // falls in the gap.
        row("day skipped by the Protestant switch", "20.2.1700", ev,
            "Den 20. Februar 1700 gibt es im Stil evangelisch nicht: auf den 18. Februar 1700 "
            "folgte der 1. März 1700.");
        row("feast skipped by the Protestant switch", "Matthias 1700", ev,
            "Matthias fiel 1700 im Stil evangelisch aus: auf den 18. Februar 1700 folgte der "
            "1. März 1700.");
        row("30 February", "30.2.1750", greg, "Den 30. Februar 1750 gibt es nicht.");
        row("29 February of a Gregorian common year", "29.2.1700", greg,
            "Den 29. Februar 1700 gibt es nicht.");
        // A count past the year's Sundays is refused and names how many there are. 1750 has 26
        // Sundays after Trinity, which means 27 after Pentecost.
        row("too many Sundays after Trinity", "27. p. Trin. 1750", greg,
            "Das Jahr 1750 hat im Stil gregorianisch keinen 27. Sonntag nach Trinitatis, nur 26.");
        row("too many Sundays after Pentecost", "Dominica XXVIII post Pentecosten 1750", greg,
            "Das Jahr 1750 hat im Stil gregorianisch keinen 28. Sonntag nach Pfingsten, nur 27.");
        // 1 January 2023 is itself a Sunday, so the Sunday after Circumcisio is refused for that
        // year.
        row("no Sunday after Circumcisio when 1 January is one", "DominicaPostCircumcisio 2023",
            greg,
            "Das Jahr 2023 hat im Stil gregorianisch keinen Sonntag DominicaPostCircumcisio.");
        row("fifth Advent", "5. Advent 1750", greg, "Es gibt nur vier Adventssonntage.");
        // The vigil of New Year in year 1 would fall in year 0, outside the range.
        row("before the year 1", "Vigilia Neujahr 1", jul,
            "Der Tag liegt außerhalb der Jahre 1 bis 9999.");
        // Quatember alone names four weeks, and the message lists their Wednesdays. Invocavit 15
        // February gives the 18th, Pentecost 17 May gives 20 May, Kreuzerhöhung gives 16 September
        // and Lucia gives 16 December.
        row("Quatember alone names four weeks", "Quatember 1750", greg,
            "„Quatember“ nennt vier Wochen; ihre Mittwoche im Stil gregorianisch: 18. Februar 1750 "
            "(nach Invocavit), 20. Mai 1750 (nach Pfingsten), 16. September 1750 (nach "
            "Kreuzerhöhung), 16. Dezember 1750 (nach Lucia).");
        // 12 March 1724 Gregorian is a Sunday, so 12 March Julian, which is 23 March Gregorian
        // eleven days later, is a Thursday. The written Monday is refused.
        row("weekday that does not match the date", "Montag, den 12. März 1724", jul,
            "Der 12. März 1724 war im Stil julianisch ein Donnerstag, kein Montag.");
        // 1818 has one Sunday after Epiphany, and the German count does not resume it. In 1750 the
        // German count stops at 2, while the Latin count resumes VI in November.
        row("Sunday after Epiphany left out and not resumed", "Dominica II post Epiphaniam 1818",
            greg,
            "Das Jahr 1818 hat im Stil gregorianisch keinen 2. Sonntag nach Epiphanias, nur 1.");
        // Ash Wednesday, 11 February 1750, cannot be written as feria V, a Thursday.
        row("a feast whose weekday is not the one written", "Feria V Cinerum 1750", greg,
            "Der 11. Februar 1750 war im Stil gregorianisch ein Mittwoch, kein Donnerstag.");
        row("no Sunday within the octave of a feast on a Sunday",
            "Dominica infra octavam Epiphaniae 1754", greg,
            "Epiphanias fiel 1754 im Stil gregorianisch auf einen Sonntag: in seiner Oktav liegt "
            "kein weiterer Sonntag.");
        row("Latin count after Epiphany is resumed, the German one is not", "6. p. Epiph. 1750",
            greg,
            "Das Jahr 1750 hat im Stil gregorianisch keinen 6. Sonntag nach Epiphanias, nur 2.");
    }
    // The reading must succeed and give no day. The message is compared exactly and includes the
    // Stil name.
    void daysThatDoNotExist() {
        QFETCH(QString, phrase);
        QFETCH(Stil, stil);
        QFETCH(QString, message);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY2(read.isValid(), qPrintable(read.error()));
        const RecordPhrase::Day day = read.dayIn(stil);
        QVERIFY(!day.dayNumber);
        QCOMPARE(day.message, message);
    }

    // What the answer says about how it read the words: a word spelled otherwise or close to a
    // known one, an old month name, a saint's day of two usages. Nothing for the known words.
    void notesOfReadings_data() {
        // Known words, case endings and listed abbreviations give an empty list. Near misses,
        // period spellings, compounds and old month names give one note each, in reading order.
        // Margaretha and Petri Stuhlfeier get a note on the two usages. "Cathedra Petri" reads as
        // Petri Stuhlfeier and carries its note.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QStringList>("notes");
        const auto row = [](const char* name, const char* phrase, QStringList notes) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << notes;
        };
        row("known words", "Mittwoch nach Oculi 1750", {});
        row("case endings and listed abbreviations", "am Sonntage Trinitatis 1750", {});
        row("near miss", "Invokawit 1750", {QStringLiteral("„Invokawit“ gelesen als „Invocavit“")});
        row("period spelling", "Invokavit 1750",
            {QStringLiteral("„Invokavit“ gelesen als „Invocavit“")});
        row("two words", "Freytags nach Okuli 1750",
            {QStringLiteral("„Freytags“ gelesen als „Freitags“"),
             QStringLiteral("„Okuli“ gelesen als „Oculi“")});
        row("a compound as one name", "Kreutz-Erhöhung 1750",
            {QStringLiteral("„Kreutz-Erhöhung“ gelesen als „Kreuzerhöhung“")});
        row("old month name", "12. Brachmonat 1750",
            {QStringLiteral("„Brachmonat“ gelesen als „Juni“")});
        row("Margaretha", "Margaretha 1750",
            {QStringLiteral("Margaretha ist in deutschem Gebrauch der 13. Juli; der römische "
                            "Kalender von 1570 feiert sie am 20. Juli.")});
        row("Petri Stuhlfeier", "Cathedra Petri 1750",
            {QStringLiteral("Petri Stuhlfeier ist der 22. Februar; seit 1558 feiert der römische "
                            "Kalender die Cathedra Petri zu Rom am 18. Januar.")});
    }
    // Notes are taken from the Day that dayIn returns, here always under the Gregorian reckoning.
    void notesOfReadings() {
        QFETCH(QString, phrase);
        QFETCH(QStringList, notes);
        const RecordPhrase::Day day = RecordPhrase::read(phrase).dayIn(Stil::Gregorianisch);
        QVERIFY2(day.dayNumber, qPrintable(day.message));
        QCOMPARE(day.notes, notes);
    }

    // Running text: the longest phrase from a word on, and reading without near misses.
    void longestPhraseInRunningText_data() {
        // Each row gives the running text, the word the search starts at, whether near misses are
        // allowed, the expected phrase (empty when none) and its Gregorian date.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("nearMisses");
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("date");
        const auto row = [](const char* name, const char* text, const char* from, bool near,
                            const char* phrase, const char* date) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(from) << near
                                << QString::fromUtf8(phrase) << QString::fromLatin1(date);
        };
        // The longest phrase runs up to the year and stops before the word after it, such as "und"
        // or "getauft". "Invokawit" is found only when near misses are allowed, while the period
        // spelling "Sontags" is found without them. "Anno 1750" alone is a year, not a phrase.
        row("date inside a sentence", "getauft den 5. Martii 1750 und begraben", "den", true,
            "den 5. Martii 1750", "1750-03-05");
        row("phrase at the start", "Freytags nach Invocavit 1750 copuliert", "Freytags", true,
            "Freytags nach Invocavit 1750", "1750-02-20");
        row("a near miss in running text", "am Invokawit 1750 getauft", "am", true,
            "am Invokawit 1750", "1750-02-15");
        row("no near miss when not wanted", "am Invokawit 1750 getauft", "am", false, "", "");
        row("period spelling is read without near misses", "Sontags Judica 1750 getauft",
            "Sontags", false, "Sontags Judica 1750", "1750-03-15");
        row("a year alone is no phrase", "Anno 1750 getauft", "Anno", true, "", "");
        row("no phrase", "getauft Johann Georg", "getauft", true, "", "");
    }
    // longestAt gets the index of the first occurrence of the start word. Its result tests false
    // when nothing is found; otherwise it carries the length from that index and the RecordPhrase
    // that was read. The text of that length must equal the phrase and give the expected day.
    void longestPhraseInRunningText() {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(bool, nearMisses);
        QFETCH(QString, phrase);
        QFETCH(QString, date);
        RecordPhrase::Options options;
        options.nearMisses = nearMisses;
        const auto found = RecordPhrase::longestAt(text, text.indexOf(from), options);
        QCOMPARE(bool(found), !phrase.isEmpty());
        if (!found)
            return;
        QCOMPARE(text.mid(text.indexOf(from), found->length), phrase);
        const RecordPhrase::Day day = found->phrase.dayIn(Stil::Gregorianisch);
        QVERIFY(day.dayNumber);
        QCOMPARE(ownIso(Stil::Gregorianisch, *day.dayNumber), date);
    }

    // Every day of these years is named, and its name read back gives the same day.
    void namingReadsBack_data() {
        // The years cover the range limits 1 and 9999, the first whole Gregorian year 1583, the
        // years around the 1700 gap, 1724 with its differing Easter, 1752 and 2023.
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<qint64>("year");
        QTest::newRow("year 1, Julian") << jul << qint64(1);
        QTest::newRow("1583 Gregorian") << greg << qint64(1583);
        QTest::newRow("1699 Protestant") << ev << qint64(1699);
        QTest::newRow("1700 Protestant") << ev << qint64(1700);
        QTest::newRow("1700 Julian") << jul << qint64(1700);
        QTest::newRow("1724 Protestant") << ev << qint64(1724);
        QTest::newRow("1752 Gregorian") << greg << qint64(1752);
        QTest::newRow("2023 Gregorian") << greg << qint64(2023);
        QTest::newRow("9999 Julian") << jul << qint64(9999);
        QTest::newRow("9999 Gregorian") << greg << qint64(9999);
    }
    // Walks every day number from the first to the last of the year, inclusive. The description's
    // phrase, read back in the same Stil, must return that day; otherwise the failure prints the
    // date, the phrase, the day read ("none" if there is none), and the read error joined to the
    // Day message. The day's own ownIso text must read back as well.
    void namingReadsBack() {
        QFETCH(Stil, stil);
        QFETCH(qint64, year);
        const qint64 first = Calendars::firstDayOfYear(stil, year);
        const qint64 last = Calendars::lastDayOfYear(stil, year);
        for (qint64 day = first; day <= last; ++day) {
            const DayDescription d = describeDay(stil, day);
            const RecordPhrase read = RecordPhrase::read(d.phrase());
            const RecordPhrase::Day back = read.dayIn(stil);
            if (back.dayNumber != day)
                QFAIL(qPrintable(QStringLiteral("%1 (%2) reads back as %3: %4")
                                     .arg(ownIso(stil, day), d.phrase(),
                                          back.dayNumber ? ownIso(stil, *back.dayNumber)
                                                         : QStringLiteral("none"),
                                          read.error() + back.message)));
            // A day's own date also reads back.
            const RecordPhrase date = RecordPhrase::read(ownIso(stil, day));
            if (date.dayIn(stil).dayNumber != day)
                QFAIL(qPrintable(ownIso(stil, day)));
        }
    }

    // tsvLine's columns, as the rows show, are the Stil name, the date in that reckoning, the
    // Gregorian date, the weekday, and the names joined by "; ".
    void descriptions_data() {
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("tsv");
        const auto row = [](const char* name, Stil stil, const char* date, const char* tsv) {
            QTest::newRow(name) << stil << QString::fromLatin1(date) << QString::fromUtf8(tsv);
        };
        // A weekday is named by the Sunday before it, and a Sunday with a feast carries both
        // names. A Sunday after Trinity gives the Protestant count with the Catholic one in
        // brackets, one higher: 1 and II.
        row("weekday after a Sunday", greg, "1750-03-04",
            "gregorianisch\t1750-03-04\t1750-03-04\tMittwoch\tMittwoch nach Oculi");
        row("Sunday with a feast", greg, "1724-03-12",
            "gregorianisch\t1724-03-12\t1724-03-12\tSonntag\tReminiscere; Gregorius");
        row("Sunday after Trinity with both counts", greg, "1750-05-31",
            "gregorianisch\t1750-05-31\t1750-05-31\tSonntag\t1. PostTrinitatis (Dominica II post "
            "Pentecosten)");
        row("Julian day and its Gregorian date", jul, "1724-03-12",
            "julianisch\t1724-03-12\t1724-03-23\tDonnerstag\tDonnerstag nach Oculi; Gregorius");
        // The first days of January are named after the Sunday after Christmas of the year before,
        // with that year added.
        row("first days of January count from last year's Sunday", greg, "1750-01-01",
            "gregorianisch\t1750-01-01\t1750-01-01\tDonnerstag\tDonnerstag nach "
            "DominicaPostNativitas 1749; Neujahr");
        // Easter 1700 Gregorian is 11 April, and 46 days earlier is 24 February, Ash Wednesday. In
        // a common year that is also Matthias, so the day gets three names.
        row("movable and fixed feast on one day", greg, "1700-02-24",
            "gregorianisch\t1700-02-24\t1700-02-24\tMittwoch\tMittwoch nach Estomihi; "
            "Aschermittwoch; Matthias");
        // The Gregorian column may fall outside the years 1 to 9999. Julian 1 January of year 1 is
        // 0000-12-30, and Julian 31 December 9999 is 10000-03-13.
        row("Gregorian date in year 0", jul, "0001-01-01",
            "julianisch\t0001-01-01\t0000-12-30\tSamstag\tSamstag vor DominicaPostCircumcisio; "
            "Neujahr");
        row("Gregorian date in year 10000", jul, "9999-12-31",
            "julianisch\t9999-12-31\t10000-03-13\tMontag\tMontag nach DominicaPostNativitas; "
            "Silvester");
        row("first Gregorian day of the Protestant reckoning", ev, "1700-03-01",
            "evangelisch\t1700-03-01\t1700-03-01\tMontag\tMontag nach Invocavit");
        // A Sunday and a feast of the same name are written only once.
        row("Sunday and feast of one name, named once", greg, "2019-01-06",
            "gregorianisch\t2019-01-06\t2019-01-06\tSonntag\tEpiphanias");
        row("last Sunday before Advent keeps its name", greg, "1750-11-22",
            "gregorianisch\t1750-11-22\t1750-11-22\tSonntag\t26. PostTrinitatis (Dominica "
            "XXVII post Pentecosten)");
    }
    // The readable answer: "et ultima", a note of the phrase, the Gregorian calendar before
    // its introduction.
    void readableAnswers_data() {
        // readable's last line is indented two spaces. It is the note of the reading when there is
        // one, or otherwise the names of the day.
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("lastLine");
        const auto row = [](const char* name, const char* phrase, Stil stil, const char* line) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << stil << QString::fromUtf8(line);
        };
        row("last Sunday before Advent", "22.11.1750", greg,
            "  26. PostTrinitatis (Dominica XXVII et ultima post Pentecosten)");
        row("XXIV in a year of 23", "Dominica XXIV post Pentecosten 2038", greg,
            "  Das Jahr 2038 hat im Stil gregorianisch nur 23 Sonntage nach Pfingsten: die Messe "
            "des 24. wird am letzten Sonntag vor dem Advent gelesen.");
        row("resumed Sunday after Epiphany", "Dominica V post Epiphaniam 1750", greg,
            "  Die Dominica V post Epiphaniam fiel 1750 im Stil gregorianisch nicht vor "
            "Septuagesima: sie wurde nach dem 23. Sonntag nach Pfingsten nachgeholt.");
        // A Gregorian date before 15 October 1582 gets a note. 15 October Gregorian is a Friday,
        // and 4 October Julian is the Thursday before it.
        row("Gregorian date before 15 October 1582", "4.10.1582", greg,
            "  Der gregorianische Kalender galt erst ab dem 15. Oktober 1582.");
        row("first Gregorian day", "15.10.1582", greg, "  Freitag nach 17. PostTrinitatis");
        row("Julian date before 1582", "4.10.1582", jul, "  Donnerstag nach 16. PostTrinitatis");
    }
    // The reading's notes replace those of the description before readable is called. section with
    // -1 takes the text after the last newline.
    void readableAnswers() {
        QFETCH(QString, phrase);
        QFETCH(Stil, stil);
        QFETCH(QString, lastLine);
        const RecordPhrase::Day day = RecordPhrase::read(phrase).dayIn(stil);
        QVERIFY2(day.dayNumber, qPrintable(day.message));
        DayDescription d = describeDay(stil, *day.dayNumber);
        d.notes = day.notes;
        QCOMPARE(d.readable().section(QLatin1Char('\n'), -1), lastLine);
    }

    // The ISO date is read in the row's Stil, and the whole tsvLine of that day is compared.
    void descriptions() {
        QFETCH(Stil, stil);
        QFETCH(QString, date);
        QFETCH(QString, tsv);
        const RecordPhrase::Day day = RecordPhrase::read(date).dayIn(stil);
        QVERIFY(day.dayNumber);
        QCOMPARE(describeDay(stil, *day.dayNumber).tsvLine(), tsv);
    }
};

// Creates a QCoreApplication without a GUI and runs the test object. sameAnswersInEveryProcess
// needs that application for applicationFilePath. The moc include below is needed because the
// Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestRecordPhrase)
#include "tst_recordphrase.moc"
