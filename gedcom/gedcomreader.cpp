#include "gedcom/gedcomreader.h"

#include "lexicon/textkind.h"

#include "gedcom/termsplit.h"
#include "lexicon/lexiconfile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <array>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

const QString emptyFileText =
    QStringLiteral("Die Datei „%1“ ist leer. Sie ist keine GEDCOM-Datei.");
const QString binaryFileText =
    QStringLiteral("Die Datei „%1“ ist keine GEDCOM-Datei: sie enthält Binärdaten.");
const QString noHeaderText = QStringLiteral(
    "Die Datei „%1“ ist keine GEDCOM-Datei: eine GEDCOM-Datei beginnt mit der Zeile „0 HEAD“.");
const QString noCharsetNote =
    QStringLiteral("Die Datei nennt keinen Zeichensatz; sie wurde als %1 gelesen.");
const QString unknownCharsetNote =
    QStringLiteral("Den Zeichensatz „%1“ kennt Veltra nicht; die Datei wurde als %2 gelesen.");
const QString codePageNote =
    QStringLiteral("Der Zeichensatz IBMPC kann die Codepage 437 oder 850 sein; die Datei wurde "
                   "als Codepage 850 gelesen. Prüfen Sie Sonderzeichen außer Umlauten und ß.");
const QString repairedLineNote = QStringLiteral(
    "1 Zeile passte nicht zum Zeichensatz %1 und wurde als UTF-8 oder Windows-1252 gelesen.");
const QString repairedLinesNote = QStringLiteral(
    "%1 Zeilen passten nicht zum Zeichensatz %2 und wurden als UTF-8 oder Windows-1252 gelesen.");
// A line of a file declared UTF-8 that is no UTF-8 can only have been read as Windows-1252.
const QString repairedUtf8LineNote =
    QStringLiteral("1 Zeile war kein gültiges UTF-8 und wurde als Windows-1252 gelesen.");
const QString repairedUtf8LinesNote =
    QStringLiteral("%1 Zeilen waren kein gültiges UTF-8 und wurden als Windows-1252 gelesen.");

const QString kindOccupation = QStringLiteral("Beruf");
const QString kindRank = QStringLiteral("Stand");
const QString kindDisease = QStringLiteral("Krankheit");
const QString kindChurch = QStringLiteral("Kirche");

struct Line {
    int level = -1;
    QByteArrayView tag;
    QByteArrayView value;
};

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// "level [@xref@] TAG [value]", with blanks before the level tolerated. A line of another shape
// has level -1.
Line parseLine(QByteArrayView text) {
    Line line;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end && isBlank(*p))
        ++p;
    int level = 0;
    const char* digits = p;
    while (p < end && *p >= '0' && *p <= '9' && p - digits < 4)
        level = level * 10 + (*p++ - '0');
    if (p == digits || p == end || !isBlank(*p))
        return line;
    while (p < end && isBlank(*p))
        ++p;
    if (p < end && *p == '@') {
        const char* close = static_cast<const char*>(std::memchr(p + 1, '@', end - p - 1));
        if (!close)
            return line;
        p = close + 1;
        while (p < end && isBlank(*p))
            ++p;
    }
    const char* tag = p;
    while (p < end && !isBlank(*p))
        ++p;
    if (p == tag)
        return line;
    line.level = level;
    line.tag = QByteArrayView(tag, p - tag);
    if (p < end)
        ++p; // the one delimiter; further blanks belong to the value
    line.value = QByteArrayView(p, end - p);
    return line;
}

// Calls lineFound(text) for each line; CR, LF and CR LF end lines, empty lines are skipped.
template <class Found> void forEachLine(QByteArrayView bytes, Found&& lineFound) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    while (p < end) {
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', end - p));
        const char* stop = lf ? lf : end;
        const char* cr = static_cast<const char*>(std::memchr(p, '\r', stop - p));
        if (cr)
            stop = cr;
        if (stop > p && !lineFound(QByteArrayView(p, stop - p)))
            return;
        p = stop + 1;
    }
}

bool hasHighBytes(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 word;
        std::memcpy(&word, p + i, 8);
        if (word & 0x8080808080808080ULL)
            return true;
    }
    for (; i < n; ++i)
        if (static_cast<unsigned char>(p[i]) >= 0x80)
            return true;
    return false;
}

struct Header {
    bool startsWithHead = false;
    QString charset;
    bool hasCharset = false;
    QString version;
};

Header readHeader(QByteArrayView bytes) {
    Header header;
    bool first = true;
    QByteArrayView parentAtOne;
    forEachLine(bytes, [&](QByteArrayView text) {
        const Line line = parseLine(text);
        if (first) {
            first = false;
            header.startsWithHead = line.level == 0 && line.tag == "HEAD";
            return header.startsWithHead;
        }
        if (line.level == 0)
            return false;
        if (line.level == 1) {
            parentAtOne = line.tag;
            if (line.tag == "CHAR") {
                header.hasCharset = true;
                header.charset = QString::fromLatin1(line.value).trimmed();
            }
        } else if (line.level == 2 && parentAtOne == "GEDC" && line.tag == "VERS") {
            header.version = QString::fromLatin1(line.value).trimmed();
        }
        return true;
    });
    return header;
}

enum class RecordKind { Other, Person, Family };

// A tag of up to eight characters as one number, so that the tags of ten million lines are
// compared and counted without comparing texts. Longer tags (none that holds a term) share one
// number and are counted by name.
constexpr quint64 longTag = ~quint64(0);
constexpr quint64 tagKey(std::string_view tag) {
    if (tag.size() > 8)
        return longTag;
    quint64 key = 0;
    for (size_t i = 0; i < tag.size(); ++i)
        key |= quint64(static_cast<unsigned char>(tag[i])) << (8 * i);
    return key;
}
quint64 keyOfTag(QByteArrayView tag) {
    return tagKey(std::string_view(tag.data(), size_t(tag.size())));
}
QByteArray tagName(quint64 key) {
    QByteArray name;
    for (; key; key >>= 8)
        name.append(char(key & 0xFF));
    return name;
}

constexpr quint64 INDI = tagKey("INDI"), FAM = tagKey("FAM"), CONC = tagKey("CONC"),
                  CONT = tagKey("CONT"), OCCU = tagKey("OCCU"), RELI = tagKey("RELI"),
                  PROP = tagKey("PROP"), EDUC = tagKey("EDUC"), NATI = tagKey("NATI"),
                  DSCR = tagKey("DSCR"), FACT = tagKey("FACT"), EVEN = tagKey("EVEN"),
                  TITL = tagKey("TITL"), CAUS = tagKey("CAUS"), RELA = tagKey("RELA"),
                  ASSO = tagKey("ASSO"), ROLE = tagKey("ROLE"), PHRASE = tagKey("PHRASE"),
                  TYPE = tagKey("TYPE");

// How many lines carry each tag: an open-addressed table, for the few dozen tags a file uses.
class TagCounter {
public:
    void add(quint64 key, QByteArrayView tag) {
        if (key == longTag) {
            ++m_long[tag.toByteArray()];
            return;
        }
        for (size_t i = slotOf(key);; i = (i + 1) % slotCount) {
            if (m_keys[i] == key) {
                ++m_counts[i];
                return;
            }
            if (m_keys[i] == 0) {
                if (m_used == maxUsed)
                    break;
                ++m_used;
                m_keys[i] = key;
                m_counts[i] = 1;
                return;
            }
        }
        ++m_overflow[key];
    }
    void writeTo(QHash<QString, qint64>& counts) const {
        for (size_t i = 0; i < slotCount; ++i)
            if (m_keys[i])
                counts.insert(QString::fromLatin1(tagName(m_keys[i])), m_counts[i]);
        for (const auto& [key, count] : m_overflow)
            counts.insert(QString::fromLatin1(tagName(key)), count);
        for (auto it = m_long.cbegin(); it != m_long.cend(); ++it)
            counts.insert(QString::fromLatin1(it.key()), it.value());
    }

private:
    static constexpr size_t slotCount = 256;
    static constexpr size_t maxUsed = 192;
    static size_t slotOf(quint64 key) { return (key * 0x9E3779B97F4A7C15ULL) >> 56; }

    std::array<quint64, slotCount> m_keys{};
    std::array<qint64, slotCount> m_counts{};
    size_t m_used = 0;
    std::unordered_map<quint64, qint64> m_overflow;
    QHash<QByteArray, qint64> m_long;
};

// Reads the records line by line and gathers their terms.
class TermCollector {
public:
    TermCollector(GedcomTree& tree, bool checkLines)
        : m_tree(tree), m_encoding(tree.encoding), m_checkLines(checkLines) {}

    void run(QByteArrayView bytes) {
        forEachLine(bytes, [this](QByteArrayView text) {
            takeLine(text);
            return true;
        });
        finishValue();
        finish();
    }

private:
    struct Builder {
        QString term;
        qint64 records = 0;
        qint64 lastRecord = -1;
        std::vector<std::pair<int, qint64>> sources; // source index, occurrences
        QString splitFrom;
    };
    struct Source {
        quint64 parent; // 0 when the tag alone names it
        quint64 tag;
    };

    void takeLine(QByteArrayView text) {
        if (m_checkLines && !lineFits(text, m_encoding))
            ++m_tree.repairedLines;
        const Line line = parseLine(text);
        if (line.level < 0)
            return; // no GEDCOM line: nothing to read from it
        const quint64 tag = keyOfTag(line.tag);
        m_tags.add(tag, line.tag);
        const int level = line.level;
        if (m_pendingLevel >= 0) {
            if (level == m_pendingLevel + 1 && (tag == CONC || tag == CONT)) {
                // A CONC line goes on the same line of text: its bytes are joined before
                // decoding, so that a diacritic written before its letter (ANSEL and the like)
                // or a UTF-8 sequence cut by the line end comes together again.
                if (!m_pendingJoined)
                    m_pendingLine = m_pendingRaw.toByteArray();
                if (tag == CONT) {
                    m_pendingText.append(decode(m_pendingLine));
                    m_pendingText.append(QLatin1Char('\n'));
                    m_pendingLine.clear();
                }
                m_pendingLine.append(line.value);
                m_pendingJoined = true;
                return;
            }
            finishValue();
        }
        if (level == 0) {
            ++m_record;
            m_kind = RecordKind::Other;
            if (tag == INDI) {
                m_kind = RecordKind::Person;
                ++m_tree.persons;
            } else if (tag == FAM) {
                m_kind = RecordKind::Family;
                ++m_tree.families;
            }
        }
        if (level >= maxLevel)
            return;
        if (static_cast<size_t>(level) >= m_path.size())
            m_path.resize(level + 1);
        m_path[level] = tag;
        if (m_kind == RecordKind::Other || level == 0)
            return;
        const int source = sourceOf(tag, level);
        if (source < 0)
            return;
        if (tag == EVEN && line.value.trimmed() == "Y")
            return; // "it happened", no term
        m_pendingLevel = level;
        m_pendingSource = source;
        m_pendingRaw = line.value;
        m_pendingText = QString();
        m_pendingLine.clear();
        m_pendingJoined = false;
    }

    quint64 parent(int level) const {
        return level >= 1 && static_cast<size_t>(level - 1) < m_path.size() ? m_path[level - 1] : 0;
    }

    // The source of a line that holds a term, or -1.
    int sourceOf(quint64 tag, int level) {
        if (tag == OCCU || tag == RELI || tag == PROP || tag == EDUC || tag == NATI ||
            tag == DSCR || tag == FACT || tag == EVEN)
            return sourceIndex({0, tag});
        // A title of the person, not of a source or a picture.
        if (tag == TITL)
            return level == 1 && m_kind == RecordKind::Person ? sourceIndex({0, tag}) : -1;
        if (tag == CAUS && level >= 2)
            return sourceIndex({parent(level), tag});
        if (tag == RELA && parent(level) == ASSO)
            return sourceIndex({ASSO, tag});
        if (tag == PHRASE && level >= 2 && parent(level) == ROLE && parent(level - 1) == ASSO)
            return sourceIndex({ASSO, ROLE});
        if (tag == TYPE && (parent(level) == FACT || parent(level) == EVEN))
            return sourceIndex({parent(level), tag});
        return -1;
    }

    int sourceIndex(Source source) {
        for (size_t i = 0; i < m_sourceKeys.size(); ++i)
            if (m_sourceKeys[i].parent == source.parent && m_sourceKeys[i].tag == source.tag)
                return int(i);
        m_sourceKeys.push_back(source);
        const QByteArray tag = tagName(source.tag);
        m_sources.append(
            QString::fromLatin1(source.parent ? tagName(source.parent) + '.' + tag : tag));
        m_valueTerms.emplace_back();
        return int(m_sourceKeys.size() - 1);
    }

    QString decode(QByteArrayView bytes) const {
        return m_checkLines ? decodeLine(bytes, m_encoding) : decodeFittingLine(bytes, m_encoding);
    }

    void finishValue() {
        if (m_pendingLevel < 0)
            return;
        m_pendingLevel = -1;
        // A value met before needs no decoding and splitting again (the same occupation on
        // thousands of persons); a value joined from several lines is rare and not kept. The
        // keys are views of the file's bytes, which outlive the reading.
        QHash<QByteArrayView, std::vector<int>>& known = m_valueTerms[m_pendingSource];
        if (!m_pendingJoined) {
            const auto it = known.constFind(m_pendingRaw);
            if (it != known.cend()) {
                for (int term : it.value())
                    note(term, m_pendingSource);
                return;
            }
        }
        const QString text =
            m_pendingJoined ? m_pendingText + decode(m_pendingLine) : decode(m_pendingRaw);
        const QStringList parts = splitTerms(text);
        // Simplified once: every term cut out of the value shares this one text, so that a value
        // of thousands of terms costs its size once, not once per term.
        const QString splitFrom = parts.size() > 1 ? text.simplified() : QString();
        std::vector<int> terms;
        terms.reserve(parts.size());
        for (const QString& part : parts) {
            const QString folded = part.toCaseFolded();
            auto it = m_termIndex.constFind(folded);
            int index;
            if (it == m_termIndex.cend()) {
                index = static_cast<int>(m_builders.size());
                m_builders.push_back({part, 0, -1, {}, {}});
                m_termIndex.insert(folded, index);
            } else {
                index = it.value();
            }
            if (!splitFrom.isEmpty() && m_builders[index].splitFrom.isEmpty())
                m_builders[index].splitFrom = splitFrom;
            terms.push_back(index);
            note(index, m_pendingSource);
        }
        if (!m_pendingJoined)
            known.insert(m_pendingRaw, std::move(terms));
    }

    void note(int term, int source) {
        Builder& b = m_builders[term];
        if (b.lastRecord != m_record) {
            b.lastRecord = m_record;
            ++b.records;
        }
        for (auto& [index, count] : b.sources)
            if (index == source) {
                ++count;
                return;
            }
        b.sources.emplace_back(source, 1);
    }

    void finish() {
        m_tags.writeTo(m_tree.tagCounts);
        m_tree.terms.reserve(m_builders.size());
        for (Builder& b : m_builders) {
            GedcomTerm term;
            term.term = std::move(b.term);
            term.records = b.records;
            term.splitFrom = std::move(b.splitFrom);
            qint64 kindCount = 0;
            for (const auto& [index, count] : b.sources) {
                const QString& source = m_sources[index];
                term.sources.append(source);
                const QString kind = kindOfSource(source);
                if (!kind.isEmpty() && count > kindCount) {
                    term.kind = kind;
                    kindCount = count;
                }
            }
            m_tree.terms.push_back(std::move(term));
        }
    }

    static constexpr int maxLevel = 100;

    GedcomTree& m_tree;
    GedcomEncoding m_encoding;
    bool m_checkLines;
    std::vector<quint64> m_path;
    RecordKind m_kind = RecordKind::Other;
    qint64 m_record = -1;
    TagCounter m_tags;

    // The value being read: its first line's bytes; for a value with CONT and CONC lines, the
    // text of its lines before the last CONT and the bytes of the line after it.
    int m_pendingLevel = -1;
    int m_pendingSource = 0;
    QByteArrayView m_pendingRaw;
    QString m_pendingText;
    QByteArray m_pendingLine;
    bool m_pendingJoined = false;

    std::vector<Source> m_sourceKeys;
    QStringList m_sources;
    std::vector<QHash<QByteArrayView, std::vector<int>>> m_valueTerms; // by source
    std::vector<Builder> m_builders;
    QHash<QString, int> m_termIndex;
};

} // namespace

QString kindOfSource(const QString& source) {
    if (source == QLatin1String("OCCU"))
        return kindOccupation;
    if (source == QLatin1String("TITL"))
        return kindRank;
    if (source == QLatin1String("DEAT.CAUS") || source == QLatin1String("BURI.CAUS"))
        return kindDisease;
    if (source == QLatin1String("RELI"))
        return kindChurch;
    return {};
}

GedcomTree readGedcom(QByteArray bytes) {
    GedcomTree tree;
    if (bytes.isEmpty()) {
        tree.problem = GedcomProblem::Empty;
        return tree;
    }
    bool utf16 = false;
    bool utf8Mark = false;
    QStringConverter::Encoding wide = QStringConverter::Utf16LE;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        utf16 = true;
        wide = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        bytes.remove(0, 2);
    } else if (const auto pattern = utf16ByPattern(bytes)) {
        utf16 = true; // UTF-16 without its mark ("0 HEAD" with a zero byte beside each letter)
        wide = *pattern;
    } else if (bytes.startsWith("\xEF\xBB\xBF")) {
        utf8Mark = true;
        bytes.remove(0, 3);
    }
    if (utf16) {
        // Read as UTF-8 from here on; the wide bytes go before the narrow ones are made.
        QString text = QStringDecoder(wide, QStringConverter::Flag::Stateless)(bytes);
        bytes = QByteArray();
        bytes = text.toUtf8();
    }
    if (std::memchr(bytes.constData(), '\0', bytes.size())) {
        tree.problem = GedcomProblem::Binary;
        return tree;
    }
    const Header header = readHeader(bytes);
    if (!header.startsWithHead) {
        tree.problem = bytes.trimmed().isEmpty() ? GedcomProblem::Empty : GedcomProblem::NoHeader;
        return tree;
    }
    tree.declaredCharset = header.charset;
    tree.version = header.version;

    bool checkLines = false;
    if (utf16) {
        tree.encoding = GedcomEncoding::Utf16;
    } else if (utf8Mark || header.version.startsWith(QLatin1Char('7'))) {
        tree.encoding = GedcomEncoding::Utf8; // GEDCOM 7 is UTF-8 whatever else it says
        checkLines = !isValidUtf8(bytes);
    } else if (encodingFromName(header.charset, &tree.encoding)) {
        if (tree.encoding == GedcomEncoding::Utf8) {
            checkLines = !isValidUtf8(bytes);
        } else {
            checkLines = hasHighBytes(bytes);
            // "IBMPC" names no code page; "CP850" does.
            if (tree.encoding == GedcomEncoding::Ibm850 && checkLines &&
                !header.charset.contains(QLatin1String("850"))) {
                for (char c : bytes)
                    if (differsBetween437And850(static_cast<unsigned char>(c))) {
                        tree.codePageInDoubt = true;
                        break;
                    }
            }
        }
    } else {
        // No name, an unknown one, or "UNICODE" in a file of single bytes.
        tree.encodingGuessed = true;
        const bool utf8 = isValidUtf8(bytes);
        tree.encoding = utf8 ? GedcomEncoding::Utf8 : GedcomEncoding::Windows1252;
        checkLines = !utf8;
    }
    TermCollector(tree, checkLines).run(bytes);
    return tree;
}

GedcomTree readGedcomFile(const QString& path) {
    const QFileInfo info(path);
    // A pipe or a device would be read until it ends, if ever.
    if (!info.isFile())
        throw GedcomFileError("not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw GedcomFileError(file.errorString().toStdString());
    // One allocation of the file's size; the file is read once and never written.
    QByteArray bytes(file.size(), Qt::Uninitialized);
    qint64 got = 0;
    while (got < bytes.size()) {
        const qint64 n = file.read(bytes.data() + got, bytes.size() - got);
        if (n < 0)
            throw GedcomFileError(file.errorString().toStdString());
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return readGedcom(std::move(bytes));
}

QString problemText(GedcomProblem problem, const QString& fileName) {
    switch (problem) {
    case GedcomProblem::None:
        return {};
    case GedcomProblem::Empty:
        return emptyFileText.arg(fileName);
    case GedcomProblem::Binary:
        return binaryFileText.arg(fileName);
    case GedcomProblem::NoHeader:
        return noHeaderText.arg(fileName);
    }
    return {};
}

QStringList readingNotes(const GedcomTree& tree) {
    QStringList notes;
    if (tree.encodingGuessed) {
        if (tree.declaredCharset.isEmpty())
            notes.append(noCharsetNote.arg(encodingName(tree.encoding)));
        else
            notes.append(unknownCharsetNote.arg(tree.declaredCharset, encodingName(tree.encoding)));
    }
    if (tree.codePageInDoubt)
        notes.append(codePageNote);
    const bool utf8 = tree.encoding == GedcomEncoding::Utf8;
    if (tree.repairedLines == 1)
        notes.append(utf8 ? repairedUtf8LineNote
                          : repairedLineNote.arg(encodingName(tree.encoding)));
    else if (tree.repairedLines > 1)
        notes.append(utf8 ? repairedUtf8LinesNote.arg(tree.repairedLines)
                          : repairedLinesNote.arg(tree.repairedLines)
                                .arg(encodingName(tree.encoding)));
    return notes;
}
