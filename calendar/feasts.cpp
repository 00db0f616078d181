/*
 * Holds the two tables of feasts that days are named by, each built once on first use from short
 * helper calls. The movable feasts carry a day count from Easter Sunday and the fixed feasts a
 * month and a day. Every entry has its display name first, followed by the other spellings it can
 * be found by. Both tables are function-local statics returned by const reference, so a Feast
 * pointer or reference taken from them, such as the one DayExpression keeps, stays valid for the
 * rest of the program.
 */
#include "calendar/feasts.h"

namespace {
// Builds a fixed feast. movable stays false and easterOffset stays 0, so month and day are the
// only date it carries.
Feast fixedFeast(const char* name, int month, int day, QStringList otherNames) {
    Feast feast;
    // The display names are passed as UTF-8 literals because several contain umlauts, e.g. "Mariä
    // Geburt".
    feast.name = QString::fromUtf8(name);
    // Putting the display name at the head of `names` means a search over the names also finds the
    // name that is shown.
    feast.names = QStringList{feast.name} + otherNames;
    feast.month = month;
    feast.day = day;
    return feast;
}

// Builds a movable feast. month and day stay 0, so only easterOffset places it in the year.
Feast movableFeast(const char* name, int easterOffset, QStringList otherNames) {
    Feast feast;
    feast.name = QString::fromUtf8(name);
    feast.names = QStringList{feast.name} + otherNames;
    feast.movable = true;
    feast.easterOffset = easterOffset;
    return feast;
}
} // namespace

const QList<Feast>& movableFeasts() {
    // Easter Sunday is a Sunday, so each offset also fixes the weekday: -46 is a Wednesday, 39 and
    // 60 are Thursdays, and 1 and 50 are Mondays. With Easter on 23 April 2000, Aschermittwoch
    // falls on 8 March, Christi Himmelfahrt on 1 June, Pfingstmontag on 12 June and Fronleichnam
    // on 22 June. The bare "Himmelfahrt" belongs only to this list; Mariä Himmelfahrt in the fixed
    // table is found only by forms that name Mary.
    static const QList<Feast> feasts = {
        // The Tuesday before Ash Wednesday.
        movableFeast("Fastnacht", -47, {}),
        movableFeast("Aschermittwoch", -46, {QStringLiteral("Dies Cinerum")}),
        movableFeast("Gründonnerstag", -3, {QStringLiteral("Coena Domini")}),
        movableFeast("Karfreitag", -2,
                     {QStringLiteral("Charfreitag"), QStringLiteral("Parasceve")}),
        movableFeast("Karsamstag", -1, {QStringLiteral("Sabbatum Sanctum")}),
        movableFeast("Ostermontag", 1, {}),
        movableFeast("Christi Himmelfahrt", 39,
                     {QStringLiteral("Himmelfahrt Christi"), QStringLiteral("Himmelfahrt"),
                      QStringLiteral("Ascensio Domini"), QStringLiteral("Ascensionis Domini")}),
        movableFeast("Pfingstmontag", 50, {}),
        movableFeast("Fronleichnam", 60,
                     {QStringLiteral("Frohnleichnam"), QStringLiteral("Corpus Christi"),
                      QStringLiteral("Corporis Christi")}),
    };
    // The same list object is returned on every call. It is built once, and the language
    // guarantees that a function-local static is initialised only once even with several threads.
    return feasts;
}

const QList<Feast>& fixedFeasts() {
    // The list is built inside an immediately called lambda so it can still be edited (the
    // Matthias flag below) before it becomes the const static.
    static const QList<Feast> feasts = [] {
        // Entries run in calendar order. Two of them share 1 May (Philippi und Jacobi, Walpurgis),
        // so a month and day may match more than one feast. The bare "Johannis" and "Johanni"
        // belong to the Baptist on 24 June only; the Evangelist on 27 December is found only by
        // forms that contain "Evangelist". German forms with "Mariä" and Latin forms with "Mariae"
        // are listed side by side with the plain "Maria" spelling.
        QList<Feast> list = {
            fixedFeast("Neujahr", 1, 1,
                       {QStringLiteral("Neujahrstag"), QStringLiteral("Circumcisio"),
                        QStringLiteral("Circumcisio Domini"), QStringLiteral("Circumcisionis"),
                        QStringLiteral("Circumcisionis Domini"),
                        QStringLiteral("Beschneidung Christi"),
                        QStringLiteral("Beschneidung des Herrn")}),
            fixedFeast("Epiphanias", 1, 6,
                       {QStringLiteral("Heilige Drei Könige"),
                        QStringLiteral("Heiligen Drei Könige"), QStringLiteral("Dreikönigstag"),
                        QStringLiteral("Drei Könige"), QStringLiteral("Dreikönig"),
                        QStringLiteral("Epiphania"), QStringLiteral("Epiphania Domini"),
                        QStringLiteral("Epiphaniae"), QStringLiteral("Epiphaniae Domini"),
                        QStringLiteral("Erscheinung des Herrn")}),
            fixedFeast("Pauli Bekehrung", 1, 25,
                       {QStringLiteral("Bekehrung Pauli"), QStringLiteral("Conversio Pauli"),
                        QStringLiteral("Conversionis Pauli")}),
            fixedFeast("Lichtmess", 2, 2,
                       {QStringLiteral("Lichtmeß"), QStringLiteral("Mariä Lichtmess"),
                        QStringLiteral("Mariä Lichtmeß"), QStringLiteral("Mariä Reinigung"),
                        QStringLiteral("Reinigung Mariä"), QStringLiteral("Maria Lichtmess"),
                        QStringLiteral("Maria Lichtmeß"), QStringLiteral("Purificatio"),
                        QStringLiteral("Purificationis"), QStringLiteral("Purificatio Mariae"),
                        QStringLiteral("Purificationis Mariae")}),
            fixedFeast("Petri Stuhlfeier", 2, 22,
                       {QStringLiteral("Cathedra Petri"), QStringLiteral("Cathedrae Petri")}),
            fixedFeast("Matthias", 2, 24,
                       {QStringLiteral("Matthiä"), QStringLiteral("Matthiastag")}),
            fixedFeast("Gregorius", 3, 12, {QStringLiteral("Gregorii"), QStringLiteral("Gregor")}),
            fixedFeast(
                "Mariä Verkündigung", 3, 25,
                {QStringLiteral("Annuntiatio"), QStringLiteral("Annuntiationis"),
                 QStringLiteral("Annuntiatio Mariae"), QStringLiteral("Annuntiationis Mariae"),
                 QStringLiteral("Annunciatio"), QStringLiteral("Annunciationis"),
                 QStringLiteral("Annunciatio Mariae"), QStringLiteral("Annunciationis Mariae"),
                 QStringLiteral("Maria Verkündigung"), QStringLiteral("Verkündigung Mariä")}),
            fixedFeast("Georg", 4, 23,
                       {QStringLiteral("Georgs"), QStringLiteral("Georgi"),
                        QStringLiteral("Georgii"), QStringLiteral("Georgius")}),
            fixedFeast("Markus", 4, 25, {QStringLiteral("Marcus"), QStringLiteral("Marci")}),
            fixedFeast("Philippi und Jacobi", 5, 1,
                       {QStringLiteral("Philippi und Jakobi"), QStringLiteral("Philippi et Jacobi"),
                        QStringLiteral("Philippus und Jacobus"),
                        QStringLiteral("Philippus und Jakobus"), QStringLiteral("Philippi Jacobi"),
                        QStringLiteral("Philippi Jakobi")}),
            fixedFeast("Walpurgis", 5, 1,
                       {QStringLiteral("Walburgis"), QStringLiteral("Walpurgistag")}),
            fixedFeast("Kreuzauffindung", 5, 3,
                       {QStringLiteral("Kreuzerfindung"), QStringLiteral("Inventio Crucis"),
                        QStringLiteral("Inventionis Crucis")}),
            fixedFeast("Johannis der Täufer", 6, 24,
                       {QStringLiteral("Johannes der Täufer"),
                        QStringLiteral("Johannis des Täufers"),
                        QStringLiteral("Johannes des Täufers"), QStringLiteral("Johannistag"),
                        // German usage: Johannis alone is the Baptist's day.
                        QStringLiteral("Johannis"), QStringLiteral("Johanni"),
                        QStringLiteral("Johannis Baptistae"), QStringLiteral("Johannes Baptista"),
                        QStringLiteral("Nativitas Johannis Baptistae"),
                        QStringLiteral("Nativitatis Johannis Baptistae")}),
            fixedFeast("Peter und Paul", 6, 29,
                       {QStringLiteral("Peter und Pauls"), QStringLiteral("Petri und Pauli"),
                        QStringLiteral("Petri et Pauli"), QStringLiteral("Petri Pauli")}),
            fixedFeast("Mariä Heimsuchung", 7, 2,
                       {QStringLiteral("Visitatio"), QStringLiteral("Visitationis"),
                        QStringLiteral("Visitatio Mariae"), QStringLiteral("Visitationis Mariae"),
                        QStringLiteral("Maria Heimsuchung"), QStringLiteral("Heimsuchung Mariä")}),
            fixedFeast("Margaretha", 7, 13,
                       {QStringLiteral("Margarethe"), QStringLiteral("Margarethä")}),
            fixedFeast("Maria Magdalena", 7, 22,
                       {QStringLiteral("Mariä Magdalenä"), QStringLiteral("Mariae Magdalenae")}),
            fixedFeast("Jacobi", 7, 25,
                       {QStringLiteral("Jakobi"), QStringLiteral("Jacobus"),
                        QStringLiteral("Jakobus"), QStringLiteral("Jakobstag")}),
            fixedFeast("Petri Kettenfeier", 8, 1, {QStringLiteral("Petri ad vincula")}),
            fixedFeast("Laurentius", 8, 10, {QStringLiteral("Laurentii")}),
            fixedFeast("Mariä Himmelfahrt", 8, 15,
                       {QStringLiteral("Assumptio"), QStringLiteral("Assumptionis"),
                        QStringLiteral("Assumptio Mariae"), QStringLiteral("Assumptionis Mariae"),
                        QStringLiteral("Maria Himmelfahrt"), QStringLiteral("Himmelfahrt Mariä")}),
            fixedFeast("Bartholomäus", 8, 24, {QStringLiteral("Bartholomäi")}),
            fixedFeast("Mariä Geburt", 9, 8,
                       {QStringLiteral("Nativitas Mariae"), QStringLiteral("Nativitatis Mariae"),
                        QStringLiteral("Maria Geburt"), QStringLiteral("Geburt Mariä")}),
            fixedFeast("Kreuzerhöhung", 9, 14,
                       {QStringLiteral("Exaltatio Crucis"), QStringLiteral("Exaltationis Crucis")}),
            fixedFeast("Matthäus", 9, 21, {QStringLiteral("Matthäi")}),
            fixedFeast("Michaelis", 9, 29,
                       {QStringLiteral("Michael"), QStringLiteral("Michaelistag"),
                        QStringLiteral("Michaeli")}),
            fixedFeast("Gallus", 10, 16, {QStringLiteral("Galli")}),
            fixedFeast("Simon und Judas", 10, 28,
                       {QStringLiteral("Simon und Juda"), QStringLiteral("Simonis und Judä"),
                        QStringLiteral("Simonis et Judae"), QStringLiteral("Simonis Judae"),
                        QStringLiteral("Simonis Judä")}),
            fixedFeast("Allerheiligen", 11, 1, {QStringLiteral("Omnium Sanctorum")}),
            fixedFeast("Allerseelen", 11, 2, {}),
            fixedFeast("Martini", 11, 11,
                       {QStringLiteral("Martin"), QStringLiteral("Martinus"),
                        QStringLiteral("Martinstag")}),
            fixedFeast("Elisabeth", 11, 19, {QStringLiteral("Elisabethä")}),
            fixedFeast("Katharina", 11, 25,
                       {QStringLiteral("Catharina"), QStringLiteral("Katharinä"),
                        QStringLiteral("Catharinä")}),
            fixedFeast("Andreas", 11, 30, {QStringLiteral("Andreä")}),
            fixedFeast(
                "Nikolaus", 12, 6,
                {QStringLiteral("Nicolaus"), QStringLiteral("Nikolai"), QStringLiteral("Nicolai")}),
            fixedFeast("Mariä Empfängnis", 12, 8,
                       {QStringLiteral("Conceptio Mariae"), QStringLiteral("Conceptionis Mariae"),
                        QStringLiteral("Maria Empfängnis"), QStringLiteral("Empfängnis Mariä")}),
            fixedFeast("Lucia", 12, 13, {QStringLiteral("Luciae"), QStringLiteral("Luzia")}),
            fixedFeast("Thomas", 12, 21, {QStringLiteral("Thomä")}),
            fixedFeast("Weihnachten", 12, 25,
                       {QStringLiteral("Christtag"), QStringLiteral("Christfest"),
                        QStringLiteral("Christi Geburt"), QStringLiteral("Nativitas Domini"),
                        QStringLiteral("Nativitatis Domini")}),
            fixedFeast("Stephanus", 12, 26, {QStringLiteral("Stephani")}),
            fixedFeast("Johannes Evangelist", 12, 27,
                       {QStringLiteral("Johannes der Evangelist"),
                        QStringLiteral("Johannis des Evangelisten"),
                        QStringLiteral("Johannis Evangelistae")}),
            fixedFeast("Unschuldige Kinder", 12, 28,
                       {QStringLiteral("Unschuldigen Kinder"),
                        QStringLiteral("Unschuldige Kindlein"),
                        QStringLiteral("Unschuldigen Kindlein"), QStringLiteral("Innocentium")}),
            fixedFeast("Silvester", 12, 31,
                       {QStringLiteral("Sylvester"), QStringLiteral("Silvestri"),
                        QStringLiteral("Sylvestri")}),
        };
        // The leap day was counted in before 24 February, which moved Matthias by one day.
        for (Feast& feast : list)
            if (feast.name == QLatin1String("Matthias"))
                feast.leapDayLater = true;
        // The flag is found by comparing with the display name, so it reaches Matthias only while
        // "Matthias" stays the first string given to fixedFeast. Month and day remain 2 and 24;
        // the move to 25 February in a leap year is left to code that reads the flag. The loop
        // runs once, while the list is built.
        return list;
    }();
    return feasts;
}
