#include "lexicon/spreadsheetimport.h"

#include "lexicon/bytescan.h"
#include "lexicon/celltext.h"
#include "lexicon/largememory.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/spreadsheetcsv.h"
#include "lexicon/textfold.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>

namespace {
bool isBlankOrLineBreak(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

QByteArrayView trimmedField(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlankOrLineBreak(text[from]))
        ++from;
    while (to > from && isBlankOrLineBreak(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// Writes into the text being read, behind the reader: where every row takes at most as many
// bytes as its record, the rows need no memory of their own (at a million rows, fresh memory
// costs more than the rest of the import).
struct InPlace {
    char* at;
    void append(QByteArrayView bytes) {
        if (!bytes.isEmpty())
            std::memmove(at, bytes.data(), static_cast<size_t>(bytes.size()));
        at += bytes.size();
    }
    void append(char ch) { *at++ = ch; }
};

// The explanation: no "#", each line break (CR LF, CR, LF, "<br>" in any letter case) the
// platform's line end; the lexicon file writes them as "<br>" and reads them so.
template <class Out> void appendExplanation(Out& out, QByteArrayView text) {
    const char* const p = text.data();
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = findAnyOf<'#', '\r', '\n', '<'>(p, 0, n); i < n;
         i = findAnyOf<'#', '\r', '\n', '<'>(p, i + 1, n)) {
        const char ch = p[i];
        const bool br = ch == '<' && i + 3 < n && (p[i + 1] | 0x20) == 'b' &&
                        (p[i + 2] | 0x20) == 'r' && p[i + 3] == '>';
        if (ch == '<' && !br)
            continue;
        out.append(text.sliced(run, i - run));
        if (ch == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        else if (br)
            i += 3;
        if (ch != '#')
            out.append(QByteArrayView(LexiconFormat::lineEnd));
        run = i + 1;
    }
    out.append(text.sliced(run));
}

// The number of LF in the text, or of CR where there is no LF.
qint64 lineEnds(QByteArrayView text) {
    for (const char end : {'\n', '\r'}) {
        qint64 count = 0;
        const char* p = text.data();
        const char* const last = p + text.size();
        while (p < last) {
            const void* at = std::memchr(p, end, static_cast<size_t>(last - p));
            if (!at)
                break;
            ++count;
            p = static_cast<const char*>(at) + 1;
        }
        if (count > 0)
            return count;
    }
    return 0;
}

// The usual names of the lexicon's columns in German and English spreadsheets.
const QStringList knownHeadings[LexiconTable::ColumnCount] = {
    {QStringLiteral("Begriff"), QStringLiteral("Begriffe"), QStringLiteral("Term"),
     QStringLiteral("Wort"), QStringLiteral("Stichwort"), QStringLiteral("Word")},
    {QStringLiteral("Deutsch"), QStringLiteral("Erklärung"), QStringLiteral("Bedeutung"),
     QStringLiteral("Beschreibung"), QStringLiteral("Erläuterung"), QStringLiteral("Definition"),
     QStringLiteral("German"), QStringLiteral("Explanation"), QStringLiteral("Meaning"),
     QStringLiteral("Description")},
    {QStringLiteral("Art"), QStringLiteral("Kategorie"), QStringLiteral("Typ"),
     QStringLiteral("Kind"), QStringLiteral("Type"), QStringLiteral("Category")},
    {QStringLiteral("Englisch"), QStringLiteral("English"), QStringLiteral("Engl.")},
};
} // namespace

CsvDocument CsvDocument::fromBytes(QByteArray bytes) {
    Csv::Text text = Csv::decode(std::move(bytes));
    CsvDocument document;
    document.utf8 = std::move(text.utf8);
    document.reencodedLines = text.reencodedLines;
    document.notText = std::move(text.notText);
    document.separator = Csv::detectSeparator(document.utf8);
    return document;
}

QByteArray readImportFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw LexiconFileError("not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LexiconFileError(file.errorString().toStdString());
    // One allocation of the file's size in large pages (see readLexicon), then whatever the
    // file still gives beyond it.
    QByteArray bytes;
    bytes.reserve(file.size() + 1);
    adviseLargePages(bytes.data(), bytes.capacity());
    constexpr qint64 chunk = 1 << 22;
    for (;;) {
        const qsizetype at = bytes.size();
        const qint64 room = bytes.capacity() - at;
        const qint64 want = room > 0 ? room : chunk;
        bytes.resize(at + want);
        const qint64 got = file.read(bytes.data() + at, want);
        if (got < 0)
            throw LexiconFileError(file.errorString().toStdString());
        bytes.resize(at + got);
        if (got == 0)
            break;
    }
    return bytes;
}

CsvDocument readCsvDocument(const QString& path) {
    return CsvDocument::fromBytes(readImportFile(path));
}

bool ImportSettings::takesAnyColumn() const {
    return std::any_of(source.begin(), source.end(), [](int column) { return column != none; });
}

QList<QStringList> csvRecords(QByteArrayView utf8, char separator, int count) {
    QList<QStringList> records;
    Csv::Reader reader(utf8, separator);
    std::vector<QByteArrayView> fields;
    while (records.size() < count && reader.next(fields)) {
        QStringList record;
        for (QByteArrayView field : fields)
            record.append(QString::fromUtf8(field));
        records.append(record);
    }
    return records;
}

int lexiconColumnForHeading(const QString& heading, const QStringList& ownHeadings) {
    const QString name = heading.trimmed();
    if (name.isEmpty())
        return ImportSettings::none;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        if (column < ownHeadings.size() && sameText(name, ownHeadings[column].trimmed()))
            return column;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        for (const QString& known : knownHeadings[column])
            if (sameText(name, known))
                return column;
    return ImportSettings::none;
}

ImportSettings proposeImportSettings(const QList<QStringList>& firstRecords, char separator,
                                     const QStringList& ownHeadings) {
    ImportSettings settings;
    settings.separator = separator;
    if (firstRecords.isEmpty())
        return settings;
    const QStringList& first = firstRecords.constFirst();
    for (int field = 0; field < first.size(); ++field) {
        const int column = lexiconColumnForHeading(first[field], ownHeadings);
        // Of two fields with the same name the first one counts.
        if (column != ImportSettings::none && settings.source[column] == ImportSettings::none) {
            settings.source[column] = field;
            settings.firstRowIsHeader = true;
        }
    }
    if (settings.firstRowIsHeader)
        return settings;
    qsizetype fields = 0;
    for (const QStringList& record : firstRecords)
        fields = std::max(fields, record.size());
    for (int column = 0; column < LexiconTable::ColumnCount && column < fields; ++column)
        settings.source[column] = column;
    return settings;
}

ImportSettings proposeImportSettings(const CsvDocument& document, const QStringList& ownHeadings) {
    constexpr int inspected = 20;
    return proposeImportSettings(csvRecords(document.utf8, document.separator, inspected),
                                 document.separator, ownHeadings);
}

LexiconBlock importRows(QByteArray utf8, const ImportSettings& settings) {
    LexiconBlock block;
    // Room for a row per line end at most (line breaks inside fields only make fewer rows):
    // grown step by step, the rows would be copied and their fresh memory faulted in again and
    // again.
    reserveLarge(block.rows, static_cast<size_t>(lineEnds(utf8) + 1));
    // Each row fits into its record when no field goes into two columns and a line break does
    // not grow (one byte for CR LF or LF, "<br>" or a blank): the cleaning only ever shortens.
    std::array<int, LexiconTable::ColumnCount> sources = settings.source;
    std::sort(sources.begin(), sources.end());
    const bool inPlace = sizeof(LexiconFormat::lineEnd) - 1 == 1 &&
                         std::adjacent_find(sources.begin(), sources.end(), [](int a, int b) {
                             return a == b && a != ImportSettings::none;
                         }) == sources.end();
    QByteArray separate;
    if (!inPlace) {
        separate.reserve(utf8.size() + 16);
        adviseLargePages(separate.data(), separate.capacity());
    }
    char* const text = utf8.data(); // detaches once, as the lexicon reader does
    InPlace written{text};
    QByteArray record; // the mapped fields of one record, copied before the row overwrites them
    Csv::Reader reader(QByteArrayView(text, utf8.size()), settings.separator);
    std::vector<QByteArrayView> fields;
    std::array<QByteArrayView, LexiconTable::ColumnCount> cells;
    if (settings.firstRowIsHeader)
        reader.next(fields);
    while (reader.next(fields)) {
        record.resize(0);
        std::array<std::pair<qsizetype, qsizetype>, LexiconTable::ColumnCount> spans{};
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            const int source = settings.source[column];
            if (source < 0 || source >= static_cast<int>(fields.size()))
                continue;
            const QByteArrayView field =
                Csv::withoutFormulaGuard(trimmedField(fields[static_cast<size_t>(source)]));
            spans[column] = {record.size(), field.size()};
            record.append(field);
        }
        for (int column = 0; column < LexiconTable::ColumnCount; ++column)
            cells[column] =
                QByteArrayView(record).sliced(spans[column].first, spans[column].second);
        LexiconRowSpan span;
        span.offset = static_cast<quint64>(inPlace ? written.at - text : separate.size());
        qsizetype rowBytes = 0;
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            const qsizetype before = inPlace ? written.at - text : separate.size();
            if (inPlace)
                column == 1 ? appendExplanation(written, cells[column])
                            : appendSingleLineCell(written, cells[column]);
            else
                column == 1 ? appendExplanation(separate, cells[column])
                            : appendSingleLineCell(separate, cells[column]);
            const qsizetype length = (inPlace ? written.at - text : separate.size()) - before;
            checkCellLength(static_cast<quint64>(length));
            span.length[column] = static_cast<LexiconCellLength>(length);
            rowBytes += length;
        }
        if (rowBytes == 0)
            continue; // nothing of this record goes into the lexicon
        block.rows.push_back(span);
    }
    if (inPlace) {
        utf8.truncate(written.at - text);
        block.bytes = std::move(utf8);
    } else {
        block.bytes = std::move(separate);
    }
    return block;
}
