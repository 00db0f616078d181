#include "reading/textreading.h"

#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"
#include "reading/termfinder.h"
#include "reading/textwords.h"

#include "calendar/agecount.h"
#include "calendar/daydescription.h"
#include "calendar/recordage.h"
#include "calendar/recordphrase.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <map>

namespace {

// The longest run of chunks read as one date or age: the longest forms ("Dominica decima quarta
// post Trinitatis 1750", "alt 63 Jahr 4 Mon. 12 Tag") fit, and reading stays linear.
constexpr size_t maxDateChunks = 12;
constexpr size_t maxAgeChunks = 10;
// The year that completes a phrase without one, to see whether it names a day: a leap year in
// both calendars, so that "den 29. Februarii" is a date too.
const QString probeYear = QStringLiteral("1752");

const QString yearMissingNote = QStringLiteral("Jahr fehlt");
const QString sameDayNote = QStringLiteral("derselbe Tag wie zuvor");
const QString sameMonthNote = QStringLiteral("Monat und Jahr wie zuvor");
const QString noPreviousDateNote = QStringLiteral("kein Datum zuvor");

// Words after which a name of a place follows.
bool isPlaceWord(const QString& folded) {
    return folded == u"zu" || folded == u"von" || folded == u"aus" || folded == u"in";
}

bool isArticle(const QString& folded) {
    return folded == u"des" || folded == u"der" || folded == u"dem" || folded == u"den" ||
           folded == u"die" || folded == u"das";
}

// The context a register carries from entry to entry.
struct Context {
    std::optional<qint64> year;
    std::optional<qint64> previousDay;
    bool operator==(const Context&) const = default;
};

// A word that may be listed as unknown, and where.
struct WordCandidate {
    QString word;
    qsizetype position = 0;
    bool afterPlaceWord = false;
};

struct EntryResult {
    std::vector<Finding> findings; // terms, dates and ages
    std::vector<WordCandidate> candidates;
    QStringList names; // words used as a name beside another name
};

struct Entry {
    qsizetype start = 0;
    qsizetype end = 0;
    Context in;
    Context out;
    EntryResult result;
};

bool startsWithDigit(QStringView chunk) {
    return !chunk.isEmpty() && chunk.front().isDigit();
}

// The error names the word as not understood ("Das Wort „X“ wurde nicht verstanden."), as
// against a word understood but incomplete ("Nach „Sonntag“ fehlt der Tag."). A message worded
// otherwise only costs more reading, never a finding.
bool errorRejects(const QString& error, QStringView chunk) {
    return error.contains(QStringLiteral("\u201E") + chunk.toString() + QStringLiteral("\u201C")) &&
           error.contains(QStringLiteral("nicht verstanden"));
}

// Words that may stand before an age without being part of it ("und 5 Jahr").
bool isFillerBeforeAge(const QString& folded) {
    return folded == u"und" || folded == u"u." || folded == u"ist" || folded == u"war" ||
           folded == u"et" || folded == u"so";
}

// Spans of the text (start, end), sorted and not overlapping: whether a range touches one, in
// logarithmic time, so that a long entry is read in time in proportion to its length.
class SpanSet {
public:
    void add(qsizetype start, qsizetype end) { m_spans.emplace_back(start, end); }
    void sort() { std::sort(m_spans.begin(), m_spans.end()); }
    bool overlaps(qsizetype start, qsizetype end) const {
        auto it = std::upper_bound(m_spans.begin(), m_spans.end(), start,
                                   [](qsizetype p, const std::pair<qsizetype, qsizetype>& span) {
                                       return p < span.second;
                                   });
        return it != m_spans.end() && it->first < end;
    }

private:
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
};

class Reader {
public:
    Reader(const ReadingLexicon& lexicon, const OrdinaryWords* ordinary,
           const ReadingOptions& options)
        : m_lexicon(lexicon), m_finder(lexicon), m_ordinary(ordinary), m_options(options) {}

    const ReadingOptions& options() const { return m_options; }

    // The entries of text between from and to (both at line starts or the text's ends).
    std::vector<std::pair<qsizetype, qsizetype>> entries(QStringView text, qsizetype from,
                                                         qsizetype to);
    EntryResult read(QStringView text, qsizetype start, qsizetype end, Context& context);

private:
    struct Span {
        size_t first = 0;
        size_t last = 0; // inclusive
    };
    QString spanText(QStringView text, const std::vector<TextChunk>& chunks, size_t first,
                     size_t last) const;
    bool canStartDate(QStringView chunk);
    bool isDateWord(QStringView chunk);
    bool readInPatterns(QStringView chunk, const QStringList& first, const QStringList& more);
    bool canStartAge(QStringView chunk);
    bool isEntryNumber(QStringView text, const std::vector<TextChunk>& chunks) const;
    // The longest date from chunk at, not reaching limit.
    struct DateHit {
        size_t last = 0;
        RecordPhrase phrase;
        bool withYear = true;
        bool yearOnly = false;
        enum { Phrase, SameDay, DayOfMonth } kind = Phrase;
        int dayOfMonth = 0;
    };
    std::optional<DateHit> dateAt(QStringView text, const std::vector<TextChunk>& chunks,
                                  size_t at, size_t limit, bool lineStart);
    std::optional<std::pair<size_t, RecordAge>> ageAt(QStringView text,
                                                       const std::vector<TextChunk>& chunks,
                                                       size_t at, size_t limit);
    Finding dateFinding(const DateHit& hit, QStringView written, Context& context) const;
    void describe(Finding& finding, qint64 day) const;

    const ReadingLexicon& m_lexicon;
    TermFinder m_finder;
    const OrdinaryWords* m_ordinary;
    ReadingOptions m_options;
    QHash<QString, bool> m_dateStarters;
    QHash<QString, bool> m_dateWords;
    // Registers repeat their phrases ("Eodem die", "Dom. Laetare", "den 5. Martii"): each is
    // read once. Bounded, so that memory stays in proportion to what a text repeats.
    QHash<QString, RecordPhrase> m_phrases;
    QHash<QString, RecordAge> m_ages;
    mutable QHash<qint64, Finding> m_days;
    const RecordPhrase& phrase(const QString& text);
    const RecordAge& age(const QString& text);
    QHash<QString, bool> m_ageStarters;
};

// In running text a given name close to a saint's day ("Johann") is no near miss of that day:
// dates are read from known words, their endings and period spellings only.
const RecordPhrase::Options runningTextReading{.nearMisses = false};

const RecordPhrase& Reader::phrase(const QString& text) {
    if (auto it = m_phrases.constFind(text); it != m_phrases.constEnd())
        return *it;
    if (m_phrases.size() > 100000)
        m_phrases.clear();
    return *m_phrases.insert(text, RecordPhrase::read(text, runningTextReading));
}

const RecordAge& Reader::age(const QString& text) {
    if (auto it = m_ages.constFind(text); it != m_ages.constEnd())
        return *it;
    if (m_ages.size() > 100000)
        m_ages.clear();
    return *m_ages.insert(text, RecordAge::read(text));
}

QString Reader::spanText(QStringView text, const std::vector<TextChunk>& chunks, size_t first,
                         size_t last) const {
    const qsizetype start = chunks[first].position;
    const qsizetype end = chunks[last].position + chunks[last].length;
    QString span = text.mid(start, end - start).toString();
    for (QChar& c : span)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return span;
}

// Whether the calendar reads a word in one of the phrases made from the patterns ("%1" stands for
// the word): tried on a few patterns first, where a word it does not know at all ("getauft",
// "Johann") is named as not understood in each, and on the rest only for words it knew there.
// Only a phrase read as a day counts: an error about another word says nothing of this one.
bool Reader::readInPatterns(QStringView chunk, const QStringList& first, const QStringList& more) {
    const QString word = chunk.toString();
    bool understood = false;
    for (const QString& pattern : first) {
        const RecordPhrase& read = phrase(pattern.arg(word));
        if (read.isValid())
            return true;
        understood |= !errorRejects(read.error(), chunk);
    }
    if (!understood)
        return false;
    for (const QString& pattern : more)
        if (phrase(pattern.arg(word)).isValid())
            return true;
    return false;
}

// Whether a chunk may start a date ("den", "Dom.", "Laetare", "Mittwoch", "in", "Anno").
bool Reader::canStartDate(QStringView chunk) {
    if (startsWithDigit(chunk))
        return true;
    const QString key = chunk.toString().toCaseFolded();
    if (auto it = m_dateStarters.constFind(key); it != m_dateStarters.constEnd())
        return *it;
    static const QStringList first{QStringLiteral("%1 1750"), QStringLiteral("%1 5. Martii 1750"),
                                   QStringLiteral("%1 Laetare 1750")};
    static const QStringList more{
        QStringLiteral("%1 nach Laetare 1750"),      QStringLiteral("%1 festo Michaelis 1750"),
        QStringLiteral("%1 post Trinitatis 1750"),   QStringLiteral("%1 Domini 1750"),
        QStringLiteral("%1 secunda post Pascha 1750"), QStringLiteral("%1 Sonntag nach Laetare 1750"),
        QStringLiteral("%1 1750 den 5. Martii"),     QStringLiteral("%1 Tage Michaelis 1750")};
    const bool starts = readInPatterns(chunk, first, more);
    m_dateStarters.insert(key, starts);
    return starts;
}

// Whether a chunk may stand inside a date: a starter, or a word the calendar reads after a day
// number, a weekday or "in" ("Martii", "nach", "festo", "Trinitatis", "St.").
bool Reader::isDateWord(QStringView chunk) {
    if (canStartDate(chunk))
        return true;
    const QString key = chunk.toString().toCaseFolded();
    if (auto it = m_dateWords.constFind(key); it != m_dateWords.constEnd())
        return *it;
    static const QStringList first{QStringLiteral("5. %1 1750"),
                                   QStringLiteral("Sonntag nach %1 1750"),
                                   QStringLiteral("in %1 Michaelis 1750")};
    static const QStringList more{
        QStringLiteral("Sonntag %1 Laetare 1750"),     QStringLiteral("am %1 Michaelis 1750"),
        QStringLiteral("Dominica %1 post Trinitatis 1750"), QStringLiteral("5. Martii 1750 a. %1"),
        QStringLiteral("5. Martii 1750 %1 St."),       QStringLiteral("5. Martii 1750 stilo %1"),
        QStringLiteral("Anno %1 1750"),                QStringLiteral("am 2. %1 1750"),
        QStringLiteral("am Tage Johannis %1 Täufers 1750"),
        QStringLiteral("am Tage Johannis des %1 1750"), QStringLiteral("Sonntag %1 1750")};
    const bool inside = readInPatterns(chunk, first, more);
    m_dateWords.insert(key, inside);
    return inside;
}

bool Reader::canStartAge(QStringView chunk) {
    if (startsWithDigit(chunk))
        return true;
    const QString key = chunk.toString().toCaseFolded();
    if (auto it = m_ageStarters.constFind(key); it != m_ageStarters.constEnd())
        return *it;
    bool starts = false;
    for (const char* rest : {" 5 Jahr", " 45 annorum", " 5. Jahr"}) {
        const RecordAge age = RecordAge::read(chunk.toString() + QString::fromLatin1(rest));
        if (age.isValid() || !errorRejects(age.error(), chunk)) {
            starts = true;
            break;
        }
    }
    m_ageStarters.insert(key, starts);
    return starts;
}

std::optional<Reader::DateHit> Reader::dateAt(QStringView text,
                                              const std::vector<TextChunk>& chunks, size_t at,
                                              size_t limit, bool lineStart) {
    const auto folded = [&](size_t i) {
        return text.mid(chunks[i].position, chunks[i].length).toString().toCaseFolded();
    };
    // What registers write for the date just given.
    {
        const QString first = folded(at);
        if (first == u"eodem" || first == u"dito" || first == u"ditto" || first == u"dto.") {
            DateHit hit;
            hit.kind = DateHit::SameDay;
            hit.last = at;
            if (at + 1 < limit) {
                const QString next = folded(at + 1);
                if (next == u"die" || next == u"dato" || next == u"eodem")
                    hit.last = at + 1;
            }
            return hit;
        }
        if (first == u"ut" && at + 1 < limit && folded(at + 1).startsWith(u"supra")) {
            DateHit hit;
            hit.kind = DateHit::SameDay;
            hit.last = at + 1;
            return hit;
        }
        // "die 5. ejusdem (mensis)", "den 5ten ejusdem".
        size_t n = at;
        if ((first == u"die" || first == u"den" || first == u"d." || first == u"am") &&
            at + 1 < limit)
            ++n;
        if (n + 1 < limit && folded(n + 1).startsWith(u"ejusd")) {
            const QString number = folded(n);
            qsizetype digits = 0;
            while (digits < number.size() && number[digits].isDigit())
                ++digits;
            const int day = number.left(digits).toInt();
            if (digits > 0 && day >= 1 && day <= 31) {
                DateHit hit;
                hit.kind = DateHit::DayOfMonth;
                hit.dayOfMonth = day;
                hit.last = n + 1;
                if (n + 2 < limit && folded(n + 2).startsWith(u"mens"))
                    hit.last = n + 2;
                return hit;
            }
        }
    }
    if (!canStartDate(text.mid(chunks[at].position, chunks[at].length)))
        return std::nullopt;
    std::optional<DateHit> best;
    const size_t end = std::min(limit, at + maxDateChunks);
    for (size_t last = at; last < end; ++last) {
        // A phrase is made of calendar words only: a word that is none ends it.
        if (last > at && !isDateWord(text.mid(chunks[last].position, chunks[last].length)))
            break;
        const QString span = spanText(text, chunks, at, last);
        const RecordPhrase read = phrase(span);
        if (read.isValid()) {
            if (!read.isYear()) {
                best = DateHit{last, read};
            } else {
                // A year alone counts at the start of a line or after "Anno", and only as a
                // whole year of the registers' times, never a count ("63").
                const QString first = folded(at);
                if ((lineStart || first.startsWith(u"anno")) && read.year() >= 1000 &&
                    !(lineStart && last == at && first.endsWith(u'.')))
                    best = DateHit{last, read, true, true};
            }
            continue;
        }
        // Perhaps only the year is missing; not when a word was not understood.
        bool rejected = false;
        for (size_t i = at; i <= last && !rejected; ++i)
            rejected = errorRejects(read.error(), text.mid(chunks[i].position, chunks[i].length));
        if (rejected)
            continue;
        const RecordPhrase& withYear = phrase(span + u' ' + probeYear);
        if (withYear.isValid() && !withYear.isYear())
            best = DateHit{last, read, false};
    }
    if (!best)
        return std::nullopt;
    // A word alone is no date in running text: "Georg" is a name far more often than the
    // saint's day, "die" an article.
    if (best->last == at && !startsWithDigit(folded(at)))
        return std::nullopt;
    return best;
}

std::optional<std::pair<size_t, RecordAge>> Reader::ageAt(QStringView text,
                                                          const std::vector<TextChunk>& chunks,
                                                          size_t at, size_t limit) {
    if (!canStartAge(text.mid(chunks[at].position, chunks[at].length)))
        return std::nullopt;
    std::optional<std::pair<size_t, RecordAge>> best;
    const size_t end = std::min(limit, at + maxAgeChunks);
    for (size_t last = at; last < end; ++last) {
        const RecordAge& read = age(spanText(text, chunks, at, last));
        if (read.isValid()) {
            best = std::make_pair(last, read);
            continue;
        }
        std::optional<size_t> named;
        for (size_t i = at; i <= last && !named; ++i)
            if (errorRejects(read.error(), text.mid(chunks[i].position, chunks[i].length)))
                named = i;
        if (named && *named < last)
            break;
    }
    return best;
}

void Reader::describe(Finding& finding, qint64 day) const {
    // A register names the same days again and again; each is described once (a description
    // lays out the church year).
    auto it = m_days.constFind(day);
    if (it == m_days.constEnd()) {
        if (m_days.size() > 100000)
            m_days.clear();
        const DayDescription description = describeDay(m_options.stil, day);
        Finding described;
        described.date = Calendars::isoText(description.own);
        described.gregorian = Calendars::isoText(description.gregorian);
        described.weekday = description.weekday;
        described.liturgical = description.liturgical();
        it = m_days.insert(day, described);
    }
    finding.dayNumber = day;
    finding.date = it->date;
    finding.gregorian = it->gregorian;
    finding.weekday = it->weekday;
    finding.liturgical = it->liturgical;
}

Finding Reader::dateFinding(const DateHit& hit, QStringView written, Context& context) const {
    Finding finding;
    finding.kind = FindingKind::Date;
    finding.written = written.toString();
    finding.stil = m_options.stil;
    if (hit.kind == DateHit::SameDay) {
        if (context.previousDay) {
            describe(finding, *context.previousDay);
            finding.note = sameDayNote;
        } else {
            finding.note = noPreviousDateNote;
        }
        return finding;
    }
    if (hit.kind == DateHit::DayOfMonth) {
        if (!context.previousDay) {
            finding.note = noPreviousDateNote;
            return finding;
        }
        CalendarDate date = Calendars::ownDate(m_options.stil, *context.previousDay);
        date.day = hit.dayOfMonth;
        if (auto day = Calendars::existingDay(m_options.stil, date)) {
            describe(finding, *day);
            finding.note = sameMonthNote;
            context.previousDay = *day;
        } else {
            finding.note = QStringLiteral("Den %1. gibt es in diesem Monat nicht.")
                               .arg(hit.dayOfMonth);
        }
        return finding;
    }
    RecordPhrase phrase = hit.phrase;
    if (!hit.withYear) {
        if (!context.year) {
            finding.note = yearMissingNote;
            return finding;
        }
        phrase = RecordPhrase::read(finding.written.simplified() + u' ' +
                                        QString::number(*context.year),
                                    runningTextReading);
    }
    const RecordPhrase::Day day = phrase.dayIn(m_options.stil);
    if (!day.dayNumber) {
        finding.note = day.message;
        return finding;
    }
    describe(finding, *day.dayNumber);
    finding.note = day.notes.join(QStringLiteral("; "));
    context.previousDay = *day.dayNumber;
    if (hit.withYear)
        context.year = Calendars::ownDate(m_options.stil, *day.dayNumber).year;
    return finding;
}

bool Reader::isEntryNumber(QStringView text, const std::vector<TextChunk>& chunks) const {
    if (chunks.empty())
        return false;
    const QString first = text.mid(chunks[0].position, chunks[0].length).toString().toCaseFolded();
    if (first == u"nr." || first == u"no." || first == u"nro." || first == u"num.")
        return true;
    // "12." or "12)" alone before the entry's words.
    qsizetype digits = 0;
    while (digits < first.size() && first[digits].isDigit())
        ++digits;
    return digits > 0 && (digits == first.size() ||
                          (digits + 1 == first.size() && (first[digits] == u'.' ||
                                                          first[digits] == u')')));
}

std::vector<std::pair<qsizetype, qsizetype>> Reader::entries(QStringView text, qsizetype from,
                                                             qsizetype to) {
    std::vector<std::pair<qsizetype, qsizetype>> list;
    qsizetype entryStart = -1;
    qsizetype lineStart = from;
    while (lineStart < to) {
        qsizetype lineEnd = text.indexOf(u'\n', lineStart);
        if (lineEnd < 0 || lineEnd > to)
            lineEnd = to;
        const qsizetype next = std::min(to, lineEnd + 1);
        const auto chunks = textChunks(text, lineStart, lineEnd);
        if (chunks.empty()) {
            // An empty line ends the entry.
            if (entryStart >= 0)
                list.emplace_back(entryStart, lineStart);
            entryStart = -1;
        } else {
            bool starts = entryStart < 0 || isEntryNumber(text, chunks);
            if (!starts) {
                const auto hit = dateAt(text, chunks, 0, chunks.size(), true);
                starts = hit && hit->kind == DateHit::Phrase;
            }
            if (starts) {
                if (entryStart >= 0)
                    list.emplace_back(entryStart, lineStart);
                entryStart = lineStart;
            }
        }
        lineStart = next;
    }
    if (entryStart >= 0)
        list.emplace_back(entryStart, to);
    return list;
}

EntryResult Reader::read(QStringView text, qsizetype start, qsizetype end, Context& context) {
    EntryResult result;
    const auto chunks = textChunks(text, start, end);
    // Which chunks begin a line: a line break between them and the chunk before.
    std::vector<bool> lineStarts(chunks.size(), false);
    for (size_t i = 0; i < chunks.size(); ++i) {
        const qsizetype from = i == 0 ? start : chunks[i - 1].position + chunks[i - 1].length;
        lineStarts[i] = i == 0 || text.mid(from, chunks[i].position - from).contains(u'\n');
    }
    const auto isLineStart = [&](size_t i) { return bool(lineStarts[i]); };

    // Dates first, in text order, each taking the context; then ages in what is left.
    struct Found {
        size_t first;
        size_t last;
        Finding finding;
        std::optional<RecordAge> age;
    };
    std::vector<Found> found;
    std::vector<bool> taken(chunks.size(), false);
    std::vector<std::pair<qsizetype, qsizetype>> yearSpans; // "Anno 1750": no finding of its own
    for (size_t at = 0; at < chunks.size();) {
        const auto hit = dateAt(text, chunks, at, chunks.size(), isLineStart(at));
        if (!hit) {
            ++at;
            continue;
        }
        const qsizetype p = chunks[at].position;
        const qsizetype e = chunks[hit->last].position + chunks[hit->last].length;
        std::fill(taken.begin() + qsizetype(at), taken.begin() + qsizetype(hit->last) + 1, true);
        if (hit->yearOnly) {
            context.year = hit->phrase.year();
            yearSpans.emplace_back(p, e);
        } else {
            Finding finding = dateFinding(*hit, text.mid(p, e - p), context);
            finding.position = p;
            finding.length = e - p;
            found.push_back({at, hit->last, finding, std::nullopt});
        }
        at = hit->last + 1;
    }
    for (size_t at = 0; at < chunks.size();) {
        if (taken[at]) {
            ++at;
            continue;
        }
        size_t limit = at;
        while (limit < chunks.size() && !taken[limit])
            ++limit;
        auto hit = ageAt(text, chunks, at, limit);
        if (!hit) {
            ++at;
            continue;
        }
        // Filler words before the age ("und 5 Jahr") are not part of it.
        size_t first = at;
        while (first < hit->first &&
               isFillerBeforeAge(text.mid(chunks[first].position, chunks[first].length)
                                     .toString()
                                     .toCaseFolded())) {
            const RecordAge shorter = RecordAge::read(spanText(text, chunks, first + 1, hit->first));
            if (!shorter.isValid() || shorter.text() != hit->second.text())
                break;
            ++first;
        }
        const qsizetype p = chunks[first].position;
        const qsizetype e = chunks[hit->first].position + chunks[hit->first].length;
        Finding finding;
        finding.kind = FindingKind::Age;
        finding.written = text.mid(p, e - p).toString();
        finding.position = p;
        finding.length = e - p;
        finding.stil = m_options.stil;
        std::fill(taken.begin() + qsizetype(first), taken.begin() + qsizetype(hit->first) + 1,
                  true);
        found.push_back({first, hit->first, finding, hit->second});
        at = hit->first + 1;
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.first < b.first; });
    // An age counts from the entry's date: the last one before it, else the first after it.
    for (size_t i = 0; i < found.size(); ++i) {
        if (!found[i].age)
            continue;
        std::optional<qint64> day;
        for (size_t j = i; j-- > 0 && !day;)
            if (!found[j].age && found[j].finding.dayNumber)
                day = found[j].finding.dayNumber;
        for (size_t j = i + 1; j < found.size() && !day; ++j)
            if (!found[j].age && found[j].finding.dayNumber)
                day = found[j].finding.dayNumber;
        Finding& finding = found[i].finding;
        finding.birthText = found[i].age->text();
        if (!day) {
            finding.note = QStringLiteral("Datum fehlt");
            continue;
        }
        const BirthRange birth = birthFromAge(m_options.stil, *day, *found[i].age);
        if (!birth.isValid()) {
            finding.note = birth.message;
            continue;
        }
        finding.firstBirthday = Calendars::isoText(Calendars::ownDate(m_options.stil, birth.first));
        finding.lastBirthday = Calendars::isoText(Calendars::ownDate(m_options.stil, birth.last));
        finding.birthText = birth.text();
        finding.note = birth.notes.join(QStringLiteral("; "));
    }

    // Terms in the words outside dates and ages.
    SpanSet foundSpans;
    for (const Found& f : found)
        foundSpans.add(f.finding.position, f.finding.position + f.finding.length);
    for (const auto& [a, b] : yearSpans)
        foundSpans.add(a, b);
    foundSpans.sort();
    const auto insideFound = [&](qsizetype p, qsizetype e) { return foundSpans.overlaps(p, e); };
    const auto ordinary = [this](QStringView word) {
        return m_ordinary && m_ordinary->isAvailable() && m_ordinary->isDictionaryWord(word);
    };
    std::vector<Finding> terms;
    for (const TermHit& hit : m_finder.findAll(text, start, end, ordinary)) {
        if (insideFound(hit.position, hit.position + hit.length))
            continue;
        const LexiconTerm term = m_lexicon.term(hit.row);
        Finding finding;
        finding.kind = FindingKind::Term;
        finding.position = hit.position;
        finding.length = hit.length;
        finding.written = text.mid(hit.position, hit.length).toString();
        finding.term = term.term;
        finding.row = term.row;
        finding.termKind = term.kind;
        finding.firstLine = term.firstLine;
        finding.match = hit.match;
        terms.push_back(finding);
    }
    // A term that stands in a run of names is a name there: "Hans Georg Kühn" (the saint's
    // day "Georg"), "Johann Christoph Weber" (the weaver). It is read so when the capitalised
    // words around it, with nothing but a blank between, are no terms: before and after it, or
    // two before it. A term that opens such a run ("Meister Johann Pöhlmann") or follows a
    // genitive ("Mstr. Gottfried Pöhlmanns Wittib") stays.
    {
        const auto words = textWords(text, start, end);
        SpanSet termSpans;
        for (const Finding& f : terms)
            termSpans.add(f.position, f.position + f.length);
        termSpans.sort();
        const auto termAt = [&](const TextWord& w) {
            return termSpans.overlaps(w.position, w.end());
        };
        const auto joined = [&](const TextWord& a, const TextWord& b) {
            if (a.dot)
                return false;
            for (qsizetype k = a.end(); k < b.position; ++k)
                if (text[k] != u' ' && text[k] != u'\t')
                    return false;
            return true;
        };
        const auto nameLike = [&](size_t i) {
            return i < words.size() && text[words[i].position].isUpper() && !termAt(words[i]) &&
                   isLetterWord(text.mid(words[i].position, words[i].length));
        };
        std::vector<qsizetype> names;
        for (size_t i = 1; i < words.size(); ++i) {
            const TextWord& w = words[i];
            if (!text[w.position].isUpper() || !termAt(w) || !joined(words[i - 1], w) ||
                !nameLike(i - 1))
                continue;
            const bool after = i + 1 < words.size() && joined(w, words[i + 1]) && nameLike(i + 1);
            // After a name in the genitive the term is what the person was: "Pöhlmanns Wittib".
            const QStringView before = text.mid(words[i - 1].position, words[i - 1].length);
            const bool twoBefore = i >= 2 && !before.endsWith(u's') &&
                                   joined(words[i - 2], words[i - 1]) && nameLike(i - 2);
            if (after || twoBefore)
                names.push_back(w.position);
        }
        std::erase_if(terms, [&](const Finding& f) {
            return f.length == text.mid(f.position, f.length).size() &&
                   std::find(names.begin(), names.end(), f.position) != names.end() &&
                   !f.written.contains(u' ');
        });
        for (qsizetype p : names)
            for (const TextWord& w : words)
                if (w.position == p)
                    result.names.append(text.mid(w.position, w.length).toString());
    }
    SpanSet termSpans;
    for (const Finding& f : terms)
        termSpans.add(f.position, f.position + f.length);
    termSpans.sort();
    const auto insideTerm = [&](qsizetype p, qsizetype e) { return termSpans.overlaps(p, e); };

    // The words left: candidates for unknown words, and names beside names.
    const auto words = textWords(text, start, end);
    const auto capitalised = [&](const TextWord& w) {
        return text[w.position].isUpper();
    };
    // A word with a dot may be an abbreviation ("Joh.", "hinterl."), which is no unknown word;
    // at the end of a line or of the text the dot ends a sentence.
    const auto endsSentence = [&](const TextWord& w) {
        for (qsizetype k = w.end(); k < end; ++k) {
            if (text[k] == u'\n')
                return true;
            if (!text[k].isSpace())
                return false;
        }
        return true;
    };
    const auto plain = [&](size_t i) {
        const TextWord& w = words[i];
        return (!w.dot || endsSentence(w)) && isLetterWord(text.mid(w.position, w.length)) &&
               !insideFound(w.position, w.end()) && !insideTerm(w.position, w.end());
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const TextWord& w = words[i];
        if (!plain(i) || w.length < 3)
            continue;
        const QString word = text.mid(w.position, w.length).toString();
        WordCandidate candidate{word, w.position, false};
        if (i > 0) {
            const TextWord& before = words[i - 1];
            candidate.afterPlaceWord =
                isPlaceWord(text.mid(before.position, before.length).toString().toCaseFolded());
        }
        // Beside another capitalised word with nothing but a blank between: a name; but not
        // after an article ("des Bortenwirkers Hans Georg Kühn": what the man was).
        const bool afterArticle =
            i > 0 && isArticle(text.mid(words[i - 1].position, words[i - 1].length)
                                   .toString()
                                   .toCaseFolded());
        if (capitalised(w) && !afterArticle) {
            for (size_t j : {i - 1, i + 1}) {
                if (j >= words.size() || !plain(j) || !capitalised(words[j]))
                    continue;
                const qsizetype a = std::min(words[i].end(), words[j].end());
                const qsizetype b = std::max(words[i].position, words[j].position);
                bool blanksOnly = a <= b;
                for (qsizetype k = a; k < b && blanksOnly; ++k)
                    blanksOnly = text[k] == u' ' || text[k] == u'\t';
                if (blanksOnly && !(words[std::min(i, j)].dot)) {
                    result.names.append(word);
                    break;
                }
            }
        }
        result.candidates.push_back(candidate);
    }

    for (Found& f : found)
        result.findings.push_back(std::move(f.finding));
    for (Finding& t : terms)
        result.findings.push_back(std::move(t));
    std::stable_sort(result.findings.begin(), result.findings.end(),
                     [](const Finding& a, const Finding& b) { return a.position < b.position; });
    return result;
}

// Line and column (from 1, in code points) of positions, asked in ascending order.
class LinePositions {
public:
    explicit LinePositions(QStringView text) : m_text(text) {}
    void place(Finding& finding) {
        while (m_at < finding.position) {
            if (m_text[m_at] == u'\n') {
                ++m_line;
                m_column = 1;
            } else if (!m_text[m_at].isLowSurrogate()) {
                ++m_column;
            }
            ++m_at;
        }
        finding.line = m_line;
        finding.column = m_column;
    }

private:
    QStringView m_text;
    qsizetype m_at = 0;
    int m_line = 1;
    int m_column = 1;
};

} // namespace

struct TextReading::State {
    std::shared_ptr<const ReadingLexicon> lexicon;
    std::shared_ptr<const OrdinaryWords> ordinaryWords;
    ReadingOptions options;
    QString text;
    std::vector<Entry> entries;
    std::vector<Finding> findings;
    int entriesReadLast = 0;
    std::unique_ptr<Reader> reader;

    Reader& theReader() {
        if (!reader)
            reader = std::make_unique<Reader>(*lexicon, ordinaryWords.get(), options);
        return *reader;
    }
    Context startContext() const { return Context{options.year, std::nullopt}; }
    // Reads the entries from index `from` on, until one whose context in is unchanged (and
    // which lies at or after `mustRead`).
    void readFrom(size_t from, size_t mustRead);
    void collect();
};

void TextReading::State::readFrom(size_t from, size_t mustRead) {
    Reader& r = theReader();
    Context context = from == 0 ? startContext() : entries[from - 1].out;
    for (size_t i = from; i < entries.size(); ++i) {
        Entry& entry = entries[i];
        if (i >= mustRead && entry.in == context)
            break;
        entry.in = context;
        entry.result = r.read(text, entry.start, entry.end, context);
        entry.out = context;
        ++entriesReadLast;
    }
}

void TextReading::State::collect() {
    findings.clear();
    QSet<QString> names;
    QSet<QString> placeNames;
    for (const Entry& entry : entries) {
        for (const QString& name : entry.result.names)
            names.insert(name);
        for (const WordCandidate& c : entry.result.candidates)
            if (c.afterPlaceWord)
                placeNames.insert(c.word);
    }
    QSet<QString> hidden;
    for (const QString& word : options.hiddenWords)
        hidden.insert(word.toCaseFolded());
    // A name in another case ("Mariae" beside "Anna Maria", "Fiedlers" beside "Christoph
    // Fiedler") is a name too: the name and at most two letters more.
    const auto isNameForm = [&](const QString& word) {
        for (qsizetype cut = 1; cut <= 2 && word.size() - cut >= 4; ++cut)
            if (names.contains(word.chopped(cut)))
                return true;
        return false;
    };
    // Unknown words: one finding each, where it first occurs, with all its places.
    std::map<QString, size_t> unknownAt;
    std::vector<Finding> unknown;
    for (const Entry& entry : entries)
        for (const WordCandidate& c : entry.result.candidates) {
            if (names.contains(c.word) || isNameForm(c.word) || placeNames.contains(c.word) ||
                hidden.contains(c.word.toCaseFolded()))
                continue;
            if (ordinaryWords && ordinaryWords->isAvailable() &&
                ordinaryWords->isOrdinary(c.word))
                continue;
            if (!ordinaryWords || !ordinaryWords->isAvailable())
                continue;
            auto [it, inserted] = unknownAt.try_emplace(c.word, unknown.size());
            if (inserted) {
                Finding finding;
                finding.kind = FindingKind::Unknown;
                finding.written = c.word;
                finding.position = c.position;
                finding.length = c.word.size();
                unknown.push_back(finding);
            }
            Finding& finding = unknown[it->second];
            ++finding.count;
            finding.occurrences.push_back(c.position);
        }
    size_t u = 0;
    for (const Entry& entry : entries) {
        for (const Finding& f : entry.result.findings) {
            while (u < unknown.size() && unknown[u].position < f.position)
                findings.push_back(unknown[u++]);
            findings.push_back(f);
        }
    }
    while (u < unknown.size())
        findings.push_back(unknown[u++]);
    LinePositions lines(text);
    for (Finding& f : findings)
        lines.place(f);
}

TextReading::TextReading(std::shared_ptr<const ReadingLexicon> lexicon,
                         std::shared_ptr<const OrdinaryWords> ordinaryWords,
                         ReadingOptions options)
    : m_state(std::make_unique<State>()) {
    m_state->lexicon = lexicon ? std::move(lexicon) : std::make_shared<const ReadingLexicon>();
    m_state->ordinaryWords = std::move(ordinaryWords);
    m_state->options = std::move(options);
}
TextReading::~TextReading() = default;

void TextReading::setText(const QString& text) {
    State& s = *m_state;
    s.text = text;
    s.entries.clear();
    for (const auto& [start, end] : s.theReader().entries(s.text, 0, s.text.size()))
        s.entries.push_back(Entry{start, end, {}, {}, {}});
    s.entriesReadLast = 0;
    s.readFrom(0, s.entries.size());
    s.collect();
}

void TextReading::changeText(const QString& newText, qsizetype position, qsizetype removed,
                             qsizetype added) {
    State& s = *m_state;
    const qsizetype delta = added - removed;
    if (position < 0 || removed < 0 || added < 0 || position + removed > s.text.size() ||
        position + added > newText.size() || s.text.size() + delta != newText.size()) {
        setText(newText);
        return;
    }
    // The paragraphs around the change, in the new text: from the empty line before it to
    // the empty line after it; entries there are found and read anew.
    const auto paragraphStart = [&](qsizetype p) {
        qsizetype start = newText.lastIndexOf(u'\n', std::max<qsizetype>(0, p - 1));
        while (start > 0) {
            qsizetype before = newText.lastIndexOf(u'\n', start - 1);
            const QStringView line = QStringView(newText).mid(before + 1, start - before - 1);
            if (line.trimmed().isEmpty())
                return start + 1;
            start = before;
        }
        return qsizetype(0);
    };
    const auto paragraphEnd = [&](qsizetype p) {
        qsizetype end = p;
        while (true) {
            const qsizetype lineEnd = newText.indexOf(u'\n', end);
            if (lineEnd < 0)
                return newText.size();
            const qsizetype nextEnd = newText.indexOf(u'\n', lineEnd + 1);
            const QStringView next =
                QStringView(newText).mid(lineEnd + 1, (nextEnd < 0 ? newText.size() : nextEnd) -
                                                           lineEnd - 1);
            if (next.trimmed().isEmpty())
                return nextEnd < 0 ? newText.size() : nextEnd + 1;
            end = lineEnd + 1;
        }
    };
    qsizetype from = paragraphStart(position);
    qsizetype to = paragraphEnd(position + added);
    // Old entries touching [from, to) in old positions are replaced.
    const qsizetype oldFrom = from;
    const qsizetype oldTo = to - delta;
    size_t first = 0;
    while (first < s.entries.size() && s.entries[first].end <= oldFrom &&
           s.entries[first].end < position)
        ++first;
    size_t last = first;
    while (last < s.entries.size() && (s.entries[last].start < oldTo ||
                                       s.entries[last].start <= position + removed))
        ++last;
    if (first < s.entries.size())
        from = std::min(from, s.entries[first].start);
    if (last > first)
        to = std::max(to, s.entries[last - 1].end + delta);
    to = std::min(to, newText.size());
    s.text = newText;
    std::vector<Entry> fresh;
    for (const auto& [start, end] : s.theReader().entries(s.text, from, to))
        fresh.push_back(Entry{start, end, {}, {}, {}});
    // Entries after the change keep their readings, moved by the change.
    for (size_t i = last; i < s.entries.size(); ++i) {
        Entry& entry = s.entries[i];
        entry.start += delta;
        entry.end += delta;
        for (Finding& f : entry.result.findings) {
            f.position += delta;
            for (qsizetype& o : f.occurrences)
                o += delta;
        }
        for (WordCandidate& c : entry.result.candidates)
            c.position += delta;
    }
    const size_t freshCount = fresh.size();
    s.entries.erase(s.entries.begin() + qsizetype(first), s.entries.begin() + qsizetype(last));
    s.entries.insert(s.entries.begin() + qsizetype(first), std::make_move_iterator(fresh.begin()),
                     std::make_move_iterator(fresh.end()));
    s.entriesReadLast = 0;
    s.readFrom(first, first + freshCount);
    s.collect();
}

void TextReading::setOptions(const ReadingOptions& options) {
    m_state->options = options;
    m_state->reader.reset();
    setText(m_state->text);
}

const QString& TextReading::text() const {
    return m_state->text;
}
const ReadingOptions& TextReading::options() const {
    return m_state->options;
}
const std::vector<Finding>& TextReading::findings() const {
    return m_state->findings;
}
int TextReading::entriesReadLast() const {
    return m_state->entriesReadLast;
}

std::vector<Finding> readText(const QString& text, const ReadingOptions& options,
                              const ReadingLexicon& lexicon, const OrdinaryWords* ordinaryWords) {
    // The reading does not own what it is given: borrowed pointers that delete nothing.
    TextReading reading(std::shared_ptr<const ReadingLexicon>(&lexicon, [](auto*) {}),
                        std::shared_ptr<const OrdinaryWords>(ordinaryWords, [](auto*) {}),
                        options);
    reading.setText(text);
    return reading.findings();
}
