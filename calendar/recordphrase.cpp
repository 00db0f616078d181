#include "calendar/recordphrase.h"

#include "calendar/datingvocabulary.h"
#include "calendar/datingwords.h"
#include "calendar/dayexpression.h"
#include "calendar/phraseevaluation.h"
#include "calendar/phrasewords.h"

#include "calendar/churchyear.h"
#include "calendar/feasts.h"
#include "calendar/numberwords.h"
#include "calendar/romannumerals.h"
#include "calendar/sundaywalk.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <initializer_list>

namespace {
using namespace phrasewords;
using Expression = std::shared_ptr<const DayExpression>;

const QString emptyMessage = QStringLiteral("Bitte einen Tag, ein Datum oder ein Jahr eingeben.");
const QString unknownWordMessage = QStringLiteral("Das Wort „%1“ wurde nicht verstanden.");
const QString endsTooSoonMessage = QStringLiteral("Nach „%1“ fehlt der Tag.");
const QString ambiguousMessage = QStringLiteral("Die Abkürzung „%1“ passt zu mehreren Namen: %2.");
const QString ambiguousWordMessage = QStringLiteral("Das Wort „%1“ passt zu mehreren Namen: %2.");
const QString missingYearMessage = QStringLiteral("Die Jahreszahl fehlt, zum Beispiel „%1 1750“.");
const QString yearRangeMessage = QStringLiteral("Das Jahr %1 liegt nicht zwischen 1 und 9999.");
const QString shortYearMessage =
    QStringLiteral("Das Jahr „%1“ ist zu kurz: bitte das ganze Jahr schreiben, zum Beispiel 1724 "
                   "(das Jahr 24 als 0024).");
const QString weekSundayMessage =
    QStringLiteral("„Sonntag in der %1“ nennt zwei Sonntage: den, mit dem die Woche beginnt, und "
                   "den, mit dem sie endet.");
const QString emberWeekSeasonMessage =
    QStringLiteral("Es gibt vier Quatemberwochen: bitte die Zeit nennen, zum Beispiel „in der "
                   "Quatemberwoche nach Pfingsten“.");
const QString notUtf8Message =
    QStringLiteral("Der Text ist nicht in UTF-8 geschrieben: ein Zeichen ließ sich nicht lesen.");
const QString notSundayMessage =
    QStringLiteral("„%1“ ist kein Sonntag, sondern ein Fest: ohne „%2“ ist es gefunden.");
const QString outsideYearsMessage = QStringLiteral("Der Tag liegt außerhalb der Jahre 1 bis 9999.");
const QString doubleDateMessage =
    QStringLiteral("Das Doppeldatum nennt zwei Tage: der %1 julianisch ist der %2 gregorianisch.");
// A word or text as a message quotes it: a pasted page is cut short, so that the message stays
// readable and quick to lay out.

// Reads a day expression over tokens [0, end); every way of reading must reach `end`. The
// furthest token that some way could not read is the word named when none succeeds. Each way
// looks at a bounded number of tokens and the nesting is bounded, so reading is linear.
class Parser {
public:
    Parser(const QList<Token>& tokens, int end) : m_t(tokens), m_end(end) {}

    Expression day(int i) {
        if (i >= m_end)
            return fail(i);
        if (m_depth >= maxDepth)
            return fail(i);
        ++m_depth;
        Expression e = dayAt(i);
        --m_depth;
        return e;
    }

    int furthest() const { return m_furthest; }
    QString message() const { return m_message; }
    // What a reader should know about the reading that succeeded: the words read as other
    // words, in the order of the text.
    QStringList readingNotes() const {
        QStringList notes;
        for (int k = 0; k < m_end;) {
            int next = k + 1;
            bool own = true;
            for (const PlacedNote& note : m_notes)
                if (note.from == k) {
                    notes.append(note.text);
                    // A name spelled otherwise stands for its words' own notes.
                    if (note.to > k + 1 || note.replacesWords) {
                        next = std::max(next, note.to);
                        own = false;
                    }
                }
            if (own && !m_t.at(k).note.isEmpty())
                notes.append(m_t.at(k).note);
            k = next;
        }
        return notes;
    }

private:
    static constexpr int maxDepth = 8;

    Expression dayAt(int i) {
        if (const Expression e = vigilOrOctave(i))
            return e;
        if (const Expression e = date(i))
            return e;
        while (is(i, articles) && i + 1 < m_end)
            ++i;
        if (const Expression e = relativeWeekday(i))
            return e;
        if (const Expression e = numberedSunday(i))
            return e;
        if (const Expression e = ember(i))
            return e;
        return named(i);
    }

    // "Quatember Reminiscere", "Quatembermittwoch nach Luciae", "Quatemberfreitag nach
    // Kreuzerhöhung", "Quatember" alone.
    Expression ember(int i) {
        if (i >= m_end || !emberWords.contains(m_t.at(i).key))
            return nullptr;
        int weekday = emberWords.value(m_t.at(i).key);
        int j = i + 1;
        const bool plain = m_t.at(i).key == QLatin1String("quatember");
        int next = j;
        if (plain && j < m_end) {
            // "Quatember-Freitag"
            const auto w = this->weekday(j, next);
            if (w && (*w == 4 || *w == 6 || *w == 7) && next == j + 1) {
                weekday = *w;
                j = next;
            }
        }
        DayExpression e;
        if (j == m_end) {
            if (!plain || j != i + 1)
                return fail(j);
            e.kind = DayExpression::Kind::EmberWeeks;
            return make(std::move(e));
        }
        const int season = emberSeason(j);
        if (season < 0)
            return nullptr;
        e.kind = DayExpression::Kind::Ember;
        e.number = season;
        e.weekday = weekday;
        return make(std::move(e));
    }

    // The Ember week named from token j to the end: "nach Lucia", "Crucis", "Reminiscere" (by
    // the Sunday after it); -1 when none.
    int emberSeason(int j) {
        const bool after = is(j, afterWords);
        if (after)
            ++j;
        if (j >= m_end || m_end - j > 2) {
            fail(j);
            return -1;
        }
        const QString key = keysOf(j, m_end);
        const int season = emberAfter.value(key, after ? -1 : emberBefore.value(key, -1));
        if (season < 0)
            fail(j);
        return season;
    }

    bool is(int i, const QSet<QString>& words) const {
        return i < m_end && words.contains(m_t.at(i).key);
    }
    bool is(int i, const char* word) const {
        return i < m_end && m_t.at(i).key == QLatin1String(word);
    }
    Expression fail(int i) {
        if (i > m_furthest) {
            m_furthest = i;
            m_message.clear();
        }
        return nullptr;
    }
    void failWith(int i, const QString& message) {
        fail(i);
        if (m_furthest == i && m_message.isEmpty())
            m_message = message;
    }
    static Expression make(DayExpression e) {
        return std::make_shared<const DayExpression>(std::move(e));
    }
    static Expression around(DayExpression::Kind kind, Expression base, int number = 0) {
        if (!base)
            return nullptr;
        DayExpression e;
        e.kind = kind;
        e.number = number;
        e.base = std::move(base);
        return make(std::move(e));
    }
    static Expression sundayNamed(const QString& name) {
        DayExpression e;
        e.kind = DayExpression::Kind::Sunday;
        e.name = name;
        return make(std::move(e));
    }
    Expression shifted(const QString& of, int days) {
        const Target t = names().exact.value(joinedKey(of));
        return around(DayExpression::Kind::Shift, target(t, -1, 0), days);
    }

    Expression vigilOrOctave(int i) {
        // The eve: "vigilia", "in vigilia", "in profesto".
        if (is(i, "vigilia") || is(i, "profesto"))
            return around(DayExpression::Kind::Vigil, day(i + 1));
        if (is(i, "in") && (is(i + 1, "vigilia") || is(i + 1, "profesto")))
            return around(DayExpression::Kind::Vigil, day(i + 2));
        // "Tags nach Michaelis", "am Tage nach …": the next day.
        if (const int k = is(i, "am") ? i + 1 : i;
            (is(k, "tag") || is(k, "tage")) && is(k + 1, afterWords))
            return around(DayExpression::Kind::Shift, day(k + 2), 1);
        // "Dominica infra octavam Epiphaniae": the Sunday within the week after the feast.
        if (is(i, sundayWords) && is(i + 1, "infra") && is(i + 2, "octavam"))
            return around(DayExpression::Kind::SundayInOctave, day(i + 3));
        if (is(i, "am") && is(i + 1, "abend") && is(i + 2, "vor"))
            return around(DayExpression::Kind::Vigil, day(i + 3));
        if (is(i, "octava"))
            return around(DayExpression::Kind::Octave, day(i + 1));
        if (is(i, "in") && is(i + 1, "octava"))
            return around(DayExpression::Kind::Octave, day(i + 2));
        return nullptr;
    }

    struct Counted {
        int value;
        int next;
    };
    // A number in Arabic digits (with an ordinal ending), Roman digits (also as manuscripts
    // write them), or a German or Latin ordinal word.
    std::optional<Counted> number(int i) const {
        if (i >= m_end)
            return std::nullopt;
        const QString& key = m_t.at(i).key;
        if (const auto n = suffixedNumber(key))
            return Counted{*n, i + 1};
        if (const auto it = germanOrdinals().constFind(key); it != germanOrdinals().cend())
            return Counted{*it, i + 1};
        if (const auto it = latinOrdinals.constFind(key); it != latinOrdinals.cend()) {
            // "decima quarta", "vigesima prima", "quarta decima".
            const int first = *it;
            if (i + 1 < m_end) {
                const int second = latinOrdinals.value(m_t.at(i + 1).key);
                const bool tens = first == 10 || first == 20;
                if (second > 0 && second < 10 && tens && first + second <= 28)
                    return Counted{first + second, i + 2};
                if (first < 10 && second == 10)
                    return Counted{first + second, i + 2};
            }
            return Counted{first, i + 1};
        }
        if (key.size() > 8)
            return std::nullopt;
        const auto roman = manuscriptRomanValue(key);
        if (roman && *roman <= 100)
            return Counted{*roman, i + 1};
        return std::nullopt;
    }

    // Sonntag ... Samstag with their abbreviations and genitives ("Mittw.", "Sonntags"),
    // Dominica, Feria II (secunda) ... Feria VII (septima), Sabbato, die Lunae ... die Saturni.
    std::optional<int> weekday(int i, int& next) const {
        if (i >= m_end)
            return std::nullopt;
        const QString& key = m_t.at(i).key;
        if (key == QLatin1String("feria") || key == QLatin1String("fer")) {
            const auto n = number(i + 1);
            if (n && n->value >= 2 && n->value <= 7) {
                next = n->next;
                return n->value;
            }
            return std::nullopt;
        }
        if (key == QLatin1String("die") && i + 1 < m_end && latinDays.contains(m_t.at(i + 1).key)) {
            next = i + 2;
            return latinDays.value(m_t.at(i + 1).key);
        }
        if (const auto it = weekdayWords.constFind(key); it != weekdayWords.cend()) {
            next = i + 1;
            return *it;
        }
        if (key.size() >= 4) {
            int found = 0;
            for (const auto& [name, day] : fullWeekdays)
                if (name.startsWith(key) && name != key)
                    found = found && found != day ? -1 : day;
            if (found > 0) {
                next = i + 1;
                return found;
            }
        }
        return std::nullopt;
    }

    Expression relativeWeekday(int i) {
        int next = i;
        const auto w = weekday(i, next);
        if (!w)
            return nullptr;
        // "feria II Paschae", "Fer. 3. Pent.": a weekday of Easter or Pentecost week.
        if (m_t.at(i).key.startsWith(QLatin1String("fer")) && next + 1 == m_end) {
            if (is(next, easterWords))
                return shifted(QStringLiteral("Pascha"), *w - 1);
            if (is(next, pentecostWords))
                return shifted(QStringLiteral("Pentecoste"), *w - 1);
        }
        // "Feria IV Cinerum", "feria VI in Parasceve": a feast named with its weekday.
        if (m_t.at(i).key.startsWith(QLatin1String("fer")) && next < m_end &&
            !is(next, afterWords) && !is(next, beforeWords)) {
            const qsizetype notes = m_notes.size();
            if (const Expression feast = named(next);
                feast && feast->kind == DayExpression::Kind::Feast) {
                DayExpression e = *feast;
                e.weekday = *w;
                return make(std::move(e));
            }
            m_notes.resize(notes);
            return nullptr;
        }
        // "Mittwoch in der Osterwoche": a weekday of the week that begins with the Sunday.
        if (int k = next; is(k, "in")) {
            ++k;
            if (is(k, "der"))
                ++k;
            if (k + 1 == m_end && weekWords.contains(m_t.at(k).key)) {
                if (*w == 1) {
                    failWith(k, weekSundayMessage.arg(m_t.at(k).text));
                    return nullptr;
                }
                return shifted(weekWords.value(m_t.at(k).key), *w - 1);
            }
            // "Freitag in der Quatemberwoche nach Pfingsten": only with its season, since
            // there are four.
            if (is(k, "quatemberwoche")) {
                if (*w == 1) {
                    failWith(k, weekSundayMessage.arg(m_t.at(k).text));
                    return nullptr;
                }
                if (k + 1 == m_end) {
                    failWith(k, emberWeekSeasonMessage);
                    return nullptr;
                }
                const int season = emberSeason(k + 1);
                if (season < 0)
                    return nullptr;
                DayExpression e;
                e.kind = DayExpression::Kind::Ember;
                e.number = season;
                e.weekday = *w;
                return make(std::move(e));
            }
        }
        int direction = 0;
        if (is(next, afterWords))
            direction = 1;
        else if (is(next, beforeWords))
            direction = -1;
        else
            return fail(next);
        Expression base = day(next + 1);
        if (!base)
            return nullptr;
        DayExpression e;
        e.kind = DayExpression::Kind::Weekday;
        e.number = *w;
        e.direction = direction;
        e.base = std::move(base);
        return make(std::move(e));
    }

    Expression counted(DayExpression::Kind kind, int n, int next, bool resumable = false) {
        if (next != m_end)
            return fail(next);
        DayExpression e;
        e.kind = kind;
        e.number = n;
        e.resumable = resumable;
        return make(std::move(e));
    }

    // After the number: "[Sonntag] nach Trinitatis", "p. Epiph.", "post Pentecosten",
    // "post Pascha", "Quadragesimae", "[Sonntag] [im] Advent", "Adventus", "in Adventu",
    // "Adventssonntag", "PostTrinitatis", "Ostertag"; `last` for "ultima" / "letzter".
    Expression afterNumber(int n, int j, bool sundayWordSeen, bool last, int numberAt) {
        using Kind = DayExpression::Kind;
        // When nothing after the number is understood, the number is the word not read ("v."
        // in "Sonntag v. Michaelis" is no Roman five there).
        const int start = j;
        const auto fail = [this, start, numberAt](int k) {
            return this->fail(k == start ? numberAt : k);
        };
        if (!sundayWordSeen && is(j, sundayWords))
            ++j;
        if (is(j, afterWords)) {
            // "nach dem Fest der H. Dreifaltigkeit"
            int k = j + 1;
            while (k + 1 < m_end && is(k, frameWords))
                ++k;
            if (is(k, trinityWords) || is(k, pentecostWords))
                return last ? counted(Kind::LastSunday, 0, k + 1)
                            : counted(is(k, trinityWords) ? Kind::TrinitySunday
                                                          : Kind::PentecostSunday,
                                      n, k + 1);
            if (last)
                return fail(k);
            if (is(k, epiphanyWords))
                return counted(Kind::EpiphanySunday, n, k + 1, sundayWordSeen);
            // The Sundays after Easter: I is Quasimodogeniti, VI Exaudi.
            if (is(k, easterWords) && n <= 6) {
                if (k + 1 != m_end)
                    return fail(k + 1);
                return shifted(QStringLiteral("Pascha"), 7 * n);
            }
            return fail(k);
        }
        if (last)
            return fail(j);
        // "Dominica I Quadragesimae" is Invocavit ... IV Laetare.
        if (is(j, "in") && is(j + 1, lentWords))
            ++j;
        if (is(j, lentWords) && n <= 4) {
            if (j + 1 != m_end)
                return fail(j + 1);
            return sundayNamed(easterCycleSundayNames().at(size_t(2 + n)));
        }
        if (!sundayWordSeen && j < m_end && n <= 3) {
            if (const auto it = feastDayWords.constFind(m_t.at(j).key);
                it != feastDayWords.cend()) {
                if (j + 1 != m_end)
                    return fail(j + 1);
                return shifted(*it, n - 1);
            }
        }
        if (is(j, "posttrinitatis"))
            return counted(Kind::TrinitySunday, n, j + 1);
        if (is(j, "postepiphania"))
            return counted(Kind::EpiphanySunday, n, j + 1);
        if (is(j, adventSundayWords))
            return counted(Kind::AdventSunday, n, j + 1);
        if (is(j, "im") || is(j, "in"))
            ++j;
        if (is(j, adventWords))
            return counted(Kind::AdventSunday, n, j + 1);
        return fail(j);
    }

    Expression numberedSunday(int i) {
        bool sundayWordSeen = false;
        int j = i;
        if (is(j, lastWords))
            return afterNumber(0, j + 1, false, true, j);
        if (is(j, sundayWords) && j + 1 < m_end) {
            if (is(j + 1, lastWords))
                return afterNumber(0, j + 2, true, true, j + 1);
            sundayWordSeen = true;
            ++j;
        }
        const auto n = number(j);
        if (!n)
            return nullptr;
        // "XXIV et ultima": the last Sunday, which has the Mass of the twenty-fourth.
        if (is(n->next, "et") && is(n->next + 1, lastWords)) {
            if (n->value < 23)
                return fail(n->next);
            return afterNumber(n->value, n->next + 2, sundayWordSeen, true, j);
        }
        return afterNumber(n->value, n->next, sundayWordSeen, false, j);
    }

    // The month a word names in a date, with the note for an old German name ("Brachmonat").
    int monthAt(int k) {
        if (k >= m_end)
            return 0;
        const QString& key = m_t.at(k).key;
        if (const int old = DatingVocabulary::builtIn().oldMonths().value(key)) {
            m_pendingMonthNote = readAsNote.arg(m_t.at(k).dotted ? m_t.at(k).text.chopped(1)
                                                                 : m_t.at(k).text,
                                                Calendars::monthName(old));
            return old;
        }
        m_pendingMonthNote.clear();
        return monthOf(key);
    }

    // An ordinal in Latin or German words from token k ("vigesima prima", "decima septima",
    // "drey und zwanzigsten"), as calendar/numberwords reads it.
    std::optional<Counted> ordinalWordsAt(int k) const {
        constexpr int longestNumber = 6;
        QString text;
        QList<qsizetype> ends;
        for (int m = k; m < std::min(m_end, k + longestNumber); ++m) {
            if (m > k)
                text += QLatin1Char(' ');
            const Token& t = m_t.at(m);
            if (t.key.isEmpty() || t.key.at(0).isDigit())
                break;
            text += t.dotted ? t.text.chopped(1) : t.text;
            ends.append(text.size());
        }
        if (text.isEmpty())
            return std::nullopt;
        auto number = readLatinNumber(text);
        if (!number || !number->ordinal)
            number = readGermanNumber(text);
        if (!number || !number->ordinal || number->value < 1)
            return std::nullopt;
        for (qsizetype m = 0; m < ends.size(); ++m)
            if (ends.at(m) >= number->length)
                return Counted{number->value, k + int(m) + 1};
        return std::nullopt;
    }

    int dayOfMonth(int k) const {
        if (k >= m_end)
            return 0;
        const QString& key = m_t.at(k).key;
        if (isDigits(key) && key.size() > 2)
            return 0;
        const auto n = suffixedNumber(key);
        return n && *n <= 31 ? *n : 0;
    }

    // "[weekday[,]] [den|die] 12[./22.] [mensis] März" or "12. 3.": a date; its year is the
    // phrase's. A double date names the Julian date first: "12./22. März", "24. Jun./4. Jul.",
    // "31. Dec. 1699 / 10. Jan." (the phrase's year is the second date's).
    Expression date(int i) {
        int j = i;
        int weekdayNumber = 0;
        int next = j;
        if (const auto w = weekday(j, next)) {
            weekdayNumber = *w;
            j = next;
        }
        while (is(j, articles) || is(j, "die"))
            ++j;
        if (!weekdayNumber)
            if (const Expression e = romanDate(j))
                return e;
        int first = dayOfMonth(j);
        if (!first) {
            // "die vigesima prima Martii", "den dritten März".
            const auto words = ordinalWordsAt(j);
            if (!words || words->value > 31)
                return nullptr;
            first = words->value;
            j = words->next - 1;
        }
        int second = 0;
        if (m_t.at(j).slash && dayOfMonth(j + 1)) {
            second = dayOfMonth(j + 1);
            ++j;
        }
        ++j;
        if (is(j, "mensis"))
            ++j;
        int month = monthAt(j);
        if (!month && j < m_end && m_t.at(j - 1).dotted && isDigits(m_t.at(j).key) &&
            m_t.at(j).key.size() <= 2) {
            const int n = m_t.at(j).key.toInt();
            month = n >= 1 && n <= 12 ? n : 0;
        }
        if (!month)
            return fail(j);
        QList<PlacedNote> notes;
        if (!m_pendingMonthNote.isEmpty())
            notes.append({j, j + 1, m_pendingMonthNote, true});
        DayExpression e;
        e.kind = DayExpression::Kind::Date;
        e.date = {0, month, first};
        e.weekday = weekdayNumber;
        if (second)
            e.gregorian = {0, month, second};
        // The second date of a pair across months or years.
        if (!second && j + 1 < m_end) {
            int k = j + 1;
            const bool yearWritten = isDigits(m_t.at(k).key) && m_t.at(k).key.size() >= 3 &&
                                     m_t.at(k).slash;
            if (yearWritten)
                ++k;
            if ((yearWritten || m_t.at(j).slash) && dayOfMonth(k)) {
                const int otherDay = dayOfMonth(k);
                const int otherMonth = monthAt(k + 1);
                if (!otherMonth)
                    return fail(k + 1);
                if (!m_pendingMonthNote.isEmpty())
                    notes.append({k + 1, k + 2, m_pendingMonthNote, true});
                if (k + 2 != m_end)
                    return fail(k + 2);
                if (yearWritten)
                    e.date.year = m_t.at(j + 1).key.toLongLong();
                e.gregorian = {0, otherMonth, otherDay};
                j = k + 1;
            }
        }
        if (j + 1 != m_end)
            return fail(j + 1);
        if (e.gregorian.day)
            e.stil = Stil::Julianisch;
        m_notes += notes;
        return make(std::move(e));
    }

    // The Roman dating of Latin records: "Calendis Januarii", "Nonis Martii", "Idibus Octobris",
    // "pridie Calendas Februarias", "ante diem III Nonas Martias" (counted with both ends).
    Expression romanDate(int i) {
        enum class Mark { None, Kalends, Nones, Ides };
        const auto markAt = [this](int k) {
            if (k >= m_end)
                return Mark::None;
            // The words as romanDatingWords lists them: Kalends, Nones, Ides.
            const qsizetype at = romanDatingWords.indexOf(m_t.at(k).key);
            return at < 0 || at >= 17 ? Mark::None
                   : at < 10          ? Mark::Kalends
                   : at < 14          ? Mark::Nones
                                      : Mark::Ides;
        };
        // "Januarii", "Januarias", "Octobris", "Octobres", "Mart.": the month by its stem.
        const auto romanMonth = [this](int k) {
            if (k + 1 != m_end)
                return 0;
            const QString& key = m_t.at(k).key;
            static const QStringList stems = {"jan", "feb", "mar", "apr", "mai", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};
            for (int m = 0; m < 12; ++m)
                if (key.size() >= 3 && key.startsWith(stems.at(m)))
                    return m + 1;
            if (key.startsWith(QLatin1String("maj")))
                return 5;
            return 0;
        };
        int count = 1; // the day of the mark itself
        int j = i;
        if (is(j, "pridie")) {
            count = 2;
            ++j;
        } else if ((is(j, "ante") && is(j + 1, "diem")) || (is(j, "a") && is(j + 1, "d"))) {
            const auto n = number(j + 2);
            if (!n || n->value < 3)
                return nullptr;
            count = n->value;
            j = n->next;
        }
        const Mark mark = markAt(j);
        if (mark == Mark::None)
            return j == i ? nullptr : fail(j);
        const int month = romanMonth(j + 1);
        if (!month)
            return fail(j + 1);
        const bool longMonth = month == 3 || month == 5 || month == 7 || month == 10;
        const int nones = longMonth ? 7 : 5;
        DayExpression e;
        e.kind = DayExpression::Kind::Date;
        if (mark != Mark::Kalends) {
            const int markDay = mark == Mark::Nones ? nones : nones + 8;
            const int firstCounted = mark == Mark::Nones ? 1 : nones;
            if (markDay - count + 1 <= firstCounted)
                return fail(j - 1);
            e.date = {0, month, markDay - count + 1};
            return make(std::move(e));
        }
        if (count == 1) {
            e.date = {0, month, 1};
            return make(std::move(e));
        }
        // Counted back into the month before, from the day after its Ides.
        const int before = month == 1 ? 12 : month - 1;
        const bool longBefore = before == 3 || before == 5 || before == 7 || before == 10;
        const int idesBefore = (longBefore ? 7 : 5) + 8;
        static const int monthLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        if (count > monthLength[before - 1] - idesBefore + 1)
            return fail(j - 1);
        if (month == 3 && count >= 7) {
            // Before the leap day, which was counted in after 23 February: the same day in
            // every year ("a. d. VII Kal. Mart." is 23 February).
            e.date = {0, 2, 30 - count};
            return make(std::move(e));
        }
        // The Kalends of January of the next year: the day is in December of the year written.
        e.date = month == 1 ? CalendarDate{0, 12, 31} : CalendarDate{0, month, 1};
        return around(DayExpression::Kind::Shift, make(std::move(e)),
                      month == 1 ? -(count - 2) : -(count - 1));
    }

    // Fillers ("am Tage", "in festo"), a Sunday word ("Dominica", "Sonntag"), then a name.
    Expression named(int i) {
        static const QList<QStringList> fillers = {{QStringLiteral("am"), QStringLiteral("tage")},
                                                   {QStringLiteral("am"), QStringLiteral("tag")},
                                                   {QStringLiteral("am"), QStringLiteral("feste")},
                                                   {QStringLiteral("am"), QStringLiteral("fest")},
                                                   {QStringLiteral("in"), QStringLiteral("festo")},
                                                   {QStringLiteral("in"), QStringLiteral("die")},
                                                   {QStringLiteral("festo")},
                                                   {QStringLiteral("festum")},
                                                   {QStringLiteral("fest")},
                                                   {QStringLiteral("am")},
                                                   {QStringLiteral("tag")},
                                                   {QStringLiteral("tage")}};
        const NameTable& table = names();
        int sundayWord = -1;
        // Fillers and frame words ("der H.", "des heiligen") are left out while what follows
        // is no name: "Heiligen Abend" and "in albis" are names themselves.
        const auto isName = [&](int from) {
            return m_end - from <= table.longest && table.exact.contains(keysOf(from, m_end));
        };
        for (bool moved = true; moved && !isName(i);) {
            moved = false;
            for (const QStringList& filler : fillers) {
                bool matches = true;
                for (qsizetype k = 0; k < filler.size() && matches; ++k)
                    matches = i + int(k) < m_end && m_t.at(i + int(k)).key == filler.at(k);
                // A filler must leave a name to read.
                if (matches && i + int(filler.size()) < m_end) {
                    i += int(filler.size());
                    moved = true;
                    break;
                }
            }
            if (!moved && is(i, sundayWords) && i + 1 < m_end) {
                sundayWord = i;
                ++i;
                moved = true;
            }
            // Frame words, and an epithet before the name ("SS. Apostolorum Petri et Pauli").
            if (!moved && (is(i, frameWords) || isEpithet(i)) && i + 1 < m_end) {
                ++i;
                moved = true;
            }
        }
        if (i < m_end && m_end - i <= table.longest) {
            bool recognized = false;
            if (const Expression e = nameAt(i, m_end, sundayWord, recognized))
                return e;
            if (recognized)
                return nullptr;
        }
        // Epithets after a saint's name ("Matthiae Apostoli", "Lucae Evangelistae"); where the
        // name with one of them is another day's ("Johannis Apostoli et Evangelistae" is
        // Johannis Evangelistae), that day.
        int end = m_end;
        while (end - 1 > i && (isEpithet(end - 1) || (is(end - 1, "et") && end < m_end)))
            --end;
        if (end < m_end && end - i <= table.longest) {
            for (int k = end; k < m_end; ++k) {
                const QString longer = keysOf(i, end) + QLatin1Char(' ') + m_t.at(k).key;
                if (const auto found = table.exact.constFind(longer); found != table.exact.cend())
                    return target(*found, sundayWord, i);
            }
            bool recognized = false;
            if (const Expression e = nameAt(i, end, sundayWord, recognized))
                return e;
            if (recognized)
                return nullptr;
        }
        // Name the first word after the longest name the phrase begins with.
        for (int k = std::min(m_end - 1, i + table.longest); k > i; --k) {
            bool recognized = table.exact.contains(keysOf(i, k));
            if (!recognized) {
                Parser probe(m_t, k);
                probe.abbreviation(i, k, -1, recognized);
            }
            if (recognized)
                return fail(k);
        }
        return fail(i);
    }

    QString keysOf(int from, int to) const {
        QStringList keys;
        for (int k = from; k < to && k < m_end; ++k)
            keys.append(m_t.at(k).key);
        return keys.join(QLatin1Char(' '));
    }

    // An epithet after a saint's name, written out or cut short with its dot ("Ap.", "Ev.").
    bool isEpithet(int k) const {
        const QStringList& epithets = DatingVocabulary::builtIn().epithets();
        const Token& t = m_t.at(k);
        if (epithets.contains(t.key))
            return true;
        return t.dotted && t.key.size() >= 2 &&
               std::any_of(epithets.cbegin(), epithets.cend(),
                           [&t](const QString& epithet) { return epithet.startsWith(t.key); });
    }

    // The name of words [i, end): as written, abbreviated, or spelled otherwise (the words
    // written together meet a name's by their dating key: "Creutz-Erhöhung"). `recognized`
    // when the words name something but not one day.
    Expression nameAt(int i, int end, int sundayWord, bool& recognized) {
        const NameTable& table = names();
        recognized = false;
        QString written;
        QString typed;
        bool wordsReadOtherwise = false;
        for (int k = i; k < end; ++k) {
            const Token& t = m_t.at(k);
            written += t.raw.isEmpty() ? t.key : t.raw;
            if (k > i)
                typed += m_t.at(k - 1).hyphen ? QLatin1Char('-') : QLatin1Char(' ');
            typed += t.dotted ? t.text.chopped(1) : t.text;
            wordsReadOtherwise = wordsReadOtherwise || !t.note.isEmpty();
        }
        // Words of three letters or fewer are read only as written ("Ana" is not "Anna").
        const QList<Target> spelled =
            written.size() < 4 ? QList<Target>() : table.spelled.value(datingKey(written));
        const auto readSpelled = [&]() -> Expression {
            Expression e = target(spelled.first(), sundayWord, i);
            if (e)
                m_notes.append({i, end, readAsNote.arg(typed, spelled.first().shown), true});
            return e;
        };
        // A name spelled otherwise as a whole ("Kreutz-Erhöhung") rather than its words each
        // read as some other word.
        if (wordsReadOtherwise && spelled.size() == 1)
            return readSpelled();
        if (const auto found = table.exact.constFind(keysOf(i, end)); found != table.exact.cend())
            return target(*found, sundayWord, i);
        if (const Expression e = abbreviation(i, end, sundayWord, recognized))
            return e;
        if (recognized || spelled.isEmpty())
            return nullptr;
        recognized = true;
        if (spelled.size() > 1) {
            QStringList shown;
            for (const Target& t : spelled)
                if (!shown.contains(t.shown))
                    shown.append(t.shown);
            shown.sort();
            failWith(i, ambiguousWordMessage.arg(quoted(typed), shown.join(QStringLiteral(", "))));
            return nullptr;
        }
        return readSpelled();
    }

    // After a Sunday word (at `sundayWord`, -1 for none) only a Sunday is read.
    Expression target(const Target& t, int sundayWord, int i) {
        const bool sundayOnly = sundayWord >= 0;
        if (sundayOnly && (t.sunday.isEmpty() || t.shift)) {
            failWith(i, notSundayMessage.arg(quoted(m_t.at(i).text), m_t.at(sundayWord).text));
            return nullptr;
        }
        if (!sundayOnly && t.sundayWordOnly && !t.feast)
            return fail(i);
        DayExpression e;
        if (t.feast && !sundayOnly) {
            e.kind = DayExpression::Kind::Feast;
            e.feast = t.feast;
            e.name = t.feast->name;
            e.note = t.note;
        } else {
            e.kind = DayExpression::Kind::Sunday;
            e.name = t.sunday;
        }
        Expression day = make(std::move(e));
        if (t.shift)
            return around(DayExpression::Kind::Shift, std::move(day), t.shift);
        return day;
    }

    // An abbreviated name, with its marks or without: "Quasim." for Quasimodogeniti, "Purif.
    // Mar." for Purificatio Mariae. Each word is the same as the name's or, from three letters
    // (two after the first), its beginning; a single word may also begin a longer name ("Joh.").
    // Read only when exactly one day fits; several give a message listing them.
    Expression abbreviation(int i, int end, int sundayWord, bool& recognized) {
        recognized = false;
        const int count = end - i;
        if (count < 1 || m_t.at(i).key.size() < 3 || isDigits(m_t.at(i).key))
            return nullptr;
        QStringList shown;
        QList<Target> accepted;
        QStringList mentioned;
        // A whole word with its dot that begins a longer name ("Corpus.") is read when every
        // name holding the word belongs to one day ("Geburt." could be Christi or Mariä Geburt).
        bool wholeWord = false;
        QStringList holding;
        for (const auto& [words, target] : names().sorted) {
            if (target.sundayWordOnly && sundayWord < 0)
                continue;
            bool fits = true;
            bool shortened = false;
            if (count == 1 && m_t.at(i).dotted) {
                const QString& key = m_t.at(i).key;
                if (words.contains(key) && !holding.contains(target.shown))
                    holding.append(target.shown);
            }
            if (count == 1 && words.size() > 1) {
                // Without a dot, only a true beginning of the first word counts ("Joh"), not
                // the whole one ("Peter" alone is not read as Peter und Paul).
                const QString& key = m_t.at(i).key;
                if (!words.first().startsWith(key))
                    continue;
                if (words.first() == key) {
                    if (!m_t.at(i).dotted) {
                        if (!mentioned.contains(target.shown))
                            mentioned.append(target.shown);
                        continue;
                    }
                    wholeWord = true;
                }
                shortened = true;
            } else {
                if (words.size() != count)
                    continue;
                for (int k = 0; k < count && fits; ++k) {
                    const QString& key = m_t.at(i + k).key;
                    if (words.at(k) == key)
                        continue;
                    fits = key.size() >= (k == 0 ? 3 : 2) && words.at(k).startsWith(key);
                    shortened = true;
                }
            }
            if (!fits || !shortened)
                continue;
            const qsizetype at = shown.indexOf(target.shown);
            if (at < 0) {
                shown.append(target.shown);
                accepted.append(target);
            } else if (accepted[at].sunday.isEmpty()) {
                // The same day by another name may carry its Sunday ("Epiphaniae").
                accepted[at].sunday = target.sunday;
            }
        }
        if (wholeWord && holding.size() > 1)
            mentioned += holding;
        for (const QString& name : mentioned)
            if (!shown.contains(name))
                shown.append(name);
        if (shown.isEmpty())
            return nullptr;
        recognized = true;
        if (shown.size() == 1 && accepted.size() == 1)
            return target(accepted.first(), sundayWord, i);
        if (shown.size() == 1)
            return fail(i);
        shown.sort();
        QStringList typed;
        for (int k = i; k < end; ++k)
            typed.append(m_t.at(k).text);
        const QString word = typed.join(QLatin1Char(' '));
        failWith(i, (m_t.at(end - 1).dotted ? ambiguousMessage : ambiguousWordMessage)
                        .arg(quoted(word), shown.join(QStringLiteral(", "))));
        return nullptr;
    }

    const QList<Token>& m_t;
    int m_end;
    // Notes of the reading that succeeded: old month names, names spelled otherwise.
    // Notes of the reading that succeeded, at the words [from, to) they are about.
    struct PlacedNote {
        int from;
        int to;
        QString text;
        // Words read together as one name spelled otherwise: their own notes are not given.
        bool replacesWords;
    };
    QList<PlacedNote> m_notes;
    QString m_pendingMonthNote;
    int m_furthest = 0;
    int m_depth = 0;
    QString m_message;
};

// The word-level message for a phrase that could not be read.
QString unreadable(const QList<Token>& list, int end, const Parser& parser) {
    if (!parser.message().isEmpty())
        return parser.message();
    // A word equally close to several known words: the message names them, so that the
    // reader sees a form that works.
    if (parser.furthest() < end && !list.at(parser.furthest()).candidates.isEmpty()) {
        const Token& t = list.at(parser.furthest());
        return ambiguousWordMessage.arg(quoted(t.dotted ? t.text.chopped(1) : t.text),
                                        t.candidates.join(QStringLiteral(", ")));
    }
    if (parser.furthest() < end)
        return unknownWordMessage.arg(quoted(list.at(parser.furthest()).text));
    return endsTooSoonMessage.arg(quoted(list.at(end - 1).text));
}

// Old or new style written after the year ("a. St.", "stilo novo"): the tokens it takes at the
// end of [0, end), and the reckoning it names.
int styleMarker(const QList<Token>& list, int end, std::optional<Stil>& stil) {
    static const QList<std::pair<QStringList, Stil>> markers = {
        {{"a", "st"}, Stil::Julianisch},           {{"alten", "stils"}, Stil::Julianisch},
        {{"alten", "styls"}, Stil::Julianisch},    {{"st", "v"}, Stil::Julianisch},
        {{"st", "vet"}, Stil::Julianisch},         {{"stilo", "vetere"}, Stil::Julianisch},
        {{"stylo", "vetere"}, Stil::Julianisch},   {{"stilo", "veteri"}, Stil::Julianisch},
        {{"stylo", "veteri"}, Stil::Julianisch},   {{"styli", "veteris"}, Stil::Julianisch},
        {{"stili", "veteris"}, Stil::Julianisch},  {{"n", "st"}, Stil::Gregorianisch},
        {{"neuen", "stils"}, Stil::Gregorianisch}, {{"neuen", "styls"}, Stil::Gregorianisch},
        {{"st", "n"}, Stil::Gregorianisch},        {{"st", "nov"}, Stil::Gregorianisch},
        {{"stilo", "novo"}, Stil::Gregorianisch},  {{"stylo", "novo"}, Stil::Gregorianisch},
        {{"styli", "novi"}, Stil::Gregorianisch},  {{"stili", "novi"}, Stil::Gregorianisch}};
    for (const auto& [words, which] : markers) {
        const int n = int(words.size());
        if (end < n)
            continue;
        bool matches = true;
        for (int k = 0; k < n && matches; ++k)
            matches = list.at(end - n + k).key == words.at(k);
        if (matches) {
            stil = which;
            return n;
        }
    }
    return 0;
}

// "Anno", "Ao.", "A.", "anno Domini", "Ao. Dni.", "im Jahre" before the year at `year`: where
// the marker begins.
int yearMarkerStart(const QList<Token>& list, int year) {
    const auto key = [&list](int k) { return k >= 0 ? list.at(k).key : QString(); };
    static const QSet<QString> anno = {QStringLiteral("anno"), QStringLiteral("ao"),
                                       QStringLiteral("a")};
    static const QSet<QString> domini = {QStringLiteral("domini"), QStringLiteral("dom"),
                                         QStringLiteral("dni"), QStringLiteral("d")};
    if (domini.contains(key(year - 1)) && anno.contains(key(year - 2)))
        return year - 2;
    if (anno.contains(key(year - 1)))
        return year - 1;
    if (key(year - 2) == QLatin1String("im") &&
        (key(year - 1) == QLatin1String("jahr") || key(year - 1) == QLatin1String("jahre")))
        return year - 2;
    return year;
}

// A year written after "Anno [Domini]" in Roman numerals ("Anno Domini MDCCXII") or in Latin
// words ("anno millesimo septingentesimo vigesimo") becomes the year in figures, which the
// reader then finds as it finds any year. Only years from 100: "a. d. VI" is a Roman date.
void writeYearsInFigures(QList<Token>& list) {
    static const QSet<QString> anno = {QStringLiteral("anno"), QStringLiteral("ao"),
                                       QStringLiteral("a")};
    static const QSet<QString> domini = {QStringLiteral("domini"), QStringLiteral("dom"),
                                         QStringLiteral("dni"), QStringLiteral("d")};
    constexpr int longestYear = 8; // "millesimo septingentesimo septuagesimo septimo"
    for (int i = 0; i + 1 < int(list.size()); ++i) {
        const QString& key = list.at(i).key;
        if (key.isEmpty() || key.size() > 4 || key.at(0) != QLatin1Char('a') ||
            !anno.contains(key))
            continue;
        int k = i + 1;
        if (domini.contains(list.at(k).key) && k + 1 < int(list.size()))
            ++k;
        const Token& first = list.at(k);
        // Most words after "Anno" in running text are no number: they are passed over by their
        // letters, before any number is read.
        static constexpr const char* hundredsAndThousands[] = {
            "cen", "duc", "tre", "qua", "qui", "ses", "sex", "sep",
            "oct", "non", "mil", "bis", "duo", "tri", "ter"};
        const bool romanLetters =
            first.key.size() <= 16 && !first.key.isEmpty() &&
            std::all_of(first.key.cbegin(), first.key.cend(),
                        [](QChar c) { return QStringView(u"mdclxvij").contains(c); });
        const QStringView start = QStringView(first.key).left(3);
        const bool numberWord =
            first.key.size() >= 4 &&
            std::any_of(std::begin(hundredsAndThousands), std::end(hundredsAndThousands),
                        [&start](const char* s) { return start == QLatin1StringView(s); });
        if (!romanLetters && !numberWord)
            continue;
        int value = 0;
        int words = 1;
        if (romanLetters)
            value = romanValue(first.key).value_or(0);
        if (!value && numberWord) {
            QString text;
            QList<qsizetype> ends;
            for (int m = k; m < std::min(int(list.size()), k + longestYear); ++m) {
                const Token& t = list.at(m);
                if (t.key.isEmpty() || t.key.at(0).isDigit())
                    break;
                if (m > k)
                    text += QLatin1Char(' ');
                text += t.dotted ? t.text.chopped(1) : t.text;
                ends.append(text.size());
            }
            const auto number = readLatinNumber(text);
            if (number) {
                value = number->value;
                words = int(std::find_if(ends.cbegin(), ends.cend(),
                                         [&number](qsizetype end) {
                                             return end >= number->length;
                                         }) -
                            ends.cbegin()) +
                        1;
            }
        }
        if (value < 100)
            continue;
        Token year = list.at(k + words - 1);
        QStringList typed;
        for (int m = k; m < k + words; ++m)
            typed.append(list.at(m).text);
        year.text = typed.join(QLatin1Char(' '));
        year.key = QString::number(value);
        year.dotted = false;
        list.erase(list.begin() + k, list.begin() + k + words);
        list.insert(k, year);
    }
}

// The tokens of the day part with the marks that add nothing taken out: "B. M. V." and "Beatae
// Mariae Virginis" read as "Mariae", saints' marks before a name are left out.
QList<Token> cleaned(const QList<Token>& list, int begin, int end) {
    static const QList<QStringList> virgin = {{"b", "m", "v"},
                                              {"b", "v", "m"},
                                              {"bmv"},
                                              {"bvm"},
                                              {"b", "mariae", "v"},
                                              {"beatae", "mariae", "virginis"},
                                              {"beatae", "virginis", "mariae"},
                                              {"mariae", "virginis"}};
    QList<Token> out;
    for (int i = begin; i < end;) {
        bool replaced = false;
        for (const QStringList& words : virgin) {
            const int n = int(words.size());
            bool matches = i + n <= end;
            for (int k = 0; k < n && matches; ++k)
                matches = list.at(i + k).key == words.at(k);
            if (matches) {
                Token t = list.at(i + n - 1);
                QStringList typed;
                for (int k = 0; k < n; ++k)
                    typed.append(list.at(i + k).text);
                t.text = typed.join(QLatin1Char(' '));
                t.key = QStringLiteral("mariae");
                out.append(t);
                i += n;
                replaced = true;
                break;
            }
        }
        if (replaced)
            continue;
        if (saintMarks.contains(list.at(i).key) && i + 1 < end && !isDigits(list.at(i + 1).key)) {
            ++i;
            continue;
        }
        out.append(list.at(i));
        ++i;
    }
    return out;
}

} // namespace

RecordPhrase RecordPhrase::read(const QString& input) {
    return read(input, Options());
}

std::optional<FoundPhrase> RecordPhrase::longestAt(QStringView text, qsizetype from,
                                                   const Options& options, int maxWords) {
    // Where each of the next words ends, with its abbreviation mark.
    QList<qsizetype> ends;
    qsizetype i = from;
    const qsizetype n = text.size();
    while (i < n && int(ends.size()) < maxWords) {
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        while (i < n && (text.at(i).isLetterOrNumber() || text.at(i).isMark()))
            ++i;
        if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(':')))
            ++i;
        ends.append(i);
    }
    for (qsizetype k = ends.size() - 1; k >= 0; --k) {
        RecordPhrase phrase = read(text.mid(from, ends.at(k) - from).toString(), options);
        if (phrase.isValid() && !phrase.isYear())
            return FoundPhrase{ends.at(k) - from, std::move(phrase)};
    }
    return std::nullopt;
}

RecordPhrase RecordPhrase::read(const QString& input, const Options& options) {
    RecordPhrase phrase;
    // Decomposed umlauts (as copied from PDFs) read as the composed ones.
    const QString text = input.normalized(QString::NormalizationForm_C);
    static const QRegularExpression plainYear(QStringLiteral("^\\s*([0-9]+)\\.?\\s*$"));
    static const QRegularExpression germanDate(
        QStringLiteral("^\\s*([0-9]{1,2})\\.\\s*([0-9]{1,2})\\.\\s*([0-9]+)\\s*$"));
    static const QRegularExpression isoDate(
        QStringLiteral("^\\s*([0-9]+)-([0-9]{1,2})-([0-9]{1,2})\\s*$"));

    const auto setYear = [&phrase](const QString& digits) {
        const auto year =
            digits.size() <= 6 ? std::optional<qint64>(digits.toLongLong()) : std::nullopt;
        if (!year || *year < Calendars::firstYear || *year > Calendars::lastYear) {
            phrase.m_error = yearRangeMessage.arg(digits);
            return false;
        }
        phrase.m_year = *year;
        return true;
    };
    const auto setDate = [&phrase, &setYear](const QString& y, int month, int day) {
        if (y.size() <= 2) {
            phrase.m_error = shortYearMessage.arg(y);
            return;
        }
        if (!setYear(y))
            return;
        DayExpression e;
        e.kind = DayExpression::Kind::Date;
        e.date = {phrase.m_year, month, day};
        phrase.m_day = std::make_shared<const DayExpression>(e);
    };

    if (text.contains(QChar::ReplacementCharacter)) {
        phrase.m_error = notUtf8Message;
        return phrase;
    }
    if (text.trimmed().isEmpty()) {
        phrase.m_error = emptyMessage;
        return phrase;
    }
    // A year or a date in figures is short; a long text is not tried against them.
    constexpr qsizetype longestDate = 40;
    const bool shortText = text.size() <= longestDate;
    if (const auto m = shortText ? plainYear.match(text) : QRegularExpressionMatch();
        m.hasMatch()) {
        if (setYear(m.captured(1)))
            phrase.m_isYear = true;
        return phrase;
    }
    if (const auto m = shortText ? germanDate.match(text) : QRegularExpressionMatch();
        m.hasMatch()) {
        setDate(m.captured(3), m.captured(2).toInt(), m.captured(1).toInt());
        return phrase;
    }
    if (const auto m = shortText ? isoDate.match(text) : QRegularExpressionMatch(); m.hasMatch()) {
        setDate(m.captured(1), m.captured(2).toInt(), m.captured(3).toInt());
        return phrase;
    }

    QList<Token> list = tokens(text);
    // A year in words or Roman numerals only where none is written in figures.
    if (std::none_of(list.cbegin(), list.cend(), [](const Token& t) {
            return t.key.size() >= 3 && t.key.at(0).isDigit() && isDigits(t.key);
        }))
        writeYearsInFigures(list);
    if (list.isEmpty()) {
        phrase.m_error = emptyMessage;
        return phrase;
    }
    const int count = int(list.size());
    std::optional<Stil> style;
    const int end = count - styleMarker(list, count, style);
    // The year: the last word when it is a number, or else the last number of three or more
    // digits (the words after it are not read); it may also come first ("1750, Mittwoch ...").
    int yearAt = -1;
    if (end > 0 && isDigits(list.at(end - 1).key)) {
        yearAt = end - 1;
    } else {
        for (int k = end - 1; k >= 0 && yearAt < 0; --k)
            if (isDigits(list.at(k).key) && list.at(k).key.size() >= 3 && !list.at(k).dotted)
                yearAt = k;
    }
    int begin = 0;
    int dayEnd = end;
    int after = end;
    bool marked = false;
    if (yearAt >= 0) {
        const int marker = yearMarkerStart(list, yearAt);
        marked = marker < yearAt;
        if (marker == 0 && yearAt + 1 < end) {
            begin = yearAt + 1;
        } else {
            dayEnd = marker;
            after = yearAt + 1;
            if (!style)
                dayEnd -= styleMarker(list, dayEnd, style);
        }
    }
    if (begin >= dayEnd) {
        if (yearAt >= 0 && (marked || style) && after == end) {
            // "Anno 1750": the year.
            if (setYear(list.at(yearAt).key))
                phrase.m_isYear = true;
            return phrase;
        }
        phrase.m_error = endsTooSoonMessage.arg(quoted(list.at(std::max(0, dayEnd - 1)).text));
        return phrase;
    }

    QList<Token> words = cleaned(list, begin, dayEnd);
    readWords(words, options.nearMisses);
    Parser parser(words, int(words.size()));
    const Expression day = parser.day(0);
    if (!day) {
        phrase.m_error = unreadable(words, int(words.size()), parser);
        return phrase;
    }
    phrase.m_notes = parser.readingNotes();
    if (after < end) {
        phrase.m_error = unknownWordMessage.arg(quoted(list.at(after).text));
        return phrase;
    }
    if (yearAt < 0) {
        phrase.m_error = missingYearMessage.arg(quoted(text.simplified()));
        return phrase;
    }
    const Token& yearToken = list.at(yearAt);
    if (yearToken.negative) {
        phrase.m_error = yearRangeMessage.arg(QLatin1Char('-') + yearToken.key);
        return phrase;
    }
    if (day->kind == DayExpression::Kind::Date && yearToken.key.size() <= 2) {
        phrase.m_error = shortYearMessage.arg(yearToken.key);
        return phrase;
    }
    if (!setYear(yearToken.key))
        return phrase;
    if (day->kind == DayExpression::Kind::Date && day->gregorian.day) {
        // A double date names one day: the Julian date first, the Gregorian one second.
        const CalendarDate julian{day->date.year ? day->date.year : phrase.m_year,
                                  day->date.month, day->date.day};
        const CalendarDate gregorian{phrase.m_year, day->gregorian.month, day->gregorian.day};
        for (const auto& [stil, date] :
             {std::pair{Stil::Julianisch, julian}, std::pair{Stil::Gregorianisch, gregorian}}) {
            if (const Day d = dayOfDate(stil, date); !d.dayNumber) {
                phrase.m_error = d.message;
                return phrase;
            }
        }
        const qint64 julianDay = Calendars::julianDay(julian.year, julian.month, julian.day);
        if (julianDay != Calendars::gregorianDay(gregorian.year, gregorian.month, gregorian.day)) {
            phrase.m_error =
                doubleDateMessage.arg(Calendars::longText(julian),
                                      Calendars::longText(Calendars::gregorianDate(julianDay)));
            return phrase;
        }
    }
    phrase.m_day = day;
    phrase.m_style = style;
    return phrase;
}

RecordPhrase::Day RecordPhrase::dayIn(Stil stil) const {
    if (!isValid() || m_isYear || !m_day)
        return {std::nullopt, m_error, {}};
    Day day = evaluateDay(*m_day, m_style.value_or(stil), m_year);
    day.notes = m_notes + day.notes;
    if (day.dayNumber) {
        const qint64 ownYear = Calendars::ownDate(stil, *day.dayNumber).year;
        if (ownYear < Calendars::firstYear || ownYear > Calendars::lastYear)
            return {std::nullopt, outsideYearsMessage, {}};
    }
    return day;
}
