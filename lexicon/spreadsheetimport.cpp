#include "lexicon/spreadsheetimport.h"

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

// U+2028 and U+2029, the line and paragraph separators, in UTF-8.
bool isUnicodeLineBreakAt(QByteArrayView text, qsizetype i) {
    return i + 2 < text.size() && text[i] == '\xE2' && text[i + 1] == '\x80' &&
           (text[i + 2] == '\xA8' || text[i + 2] == '\xA9');
}

// A term, kind or English cell: no "#", each line break one blank (as singleLineCellText).
void appendSingleLine(QByteArray& out, QByteArrayView text) {
    const qsizetype n = text.size();
    qsizetype run = 0; // the start of the bytes not yet appended
    for (qsizetype i = 0; i < n; ++i) {
        const char ch = text[i];
        if (ch != '#' && ch != '\r' && ch != '\n' && ch != '\xE2')
            continue;
        if (ch == '\xE2' && !isUnicodeLineBreakAt(text, i))
            continue;
        out.append(text.sliced(run, i - run));
        if (ch == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        else if (ch == '\xE2')
            i += 2;
        if (ch != '#')
            out.append(' ');
        run = i + 1;
    }
    out.append(text.sliced(run));
}

// The explanation: no "#", each line break (CR LF, CR, LF, "<br>" in any letter case) the
// platform's line end; the lexicon file writes them as "<br>" and reads them so.
void appendExplanation(QByteArray& out, QByteArrayView text) {
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char ch = text[i];
        const bool br = ch == '<' && i + 3 < n && (text[i + 1] | 0x20) == 'b' &&
                        (text[i + 2] | 0x20) == 'r' && text[i + 3] == '>';
        if (ch != '#' && ch != '\r' && ch != '\n' && !br)
            continue;
        out.append(text.sliced(run, i - run));
        if (ch == '\r' && i + 1 < n && text[i + 1] == '\n')
            ++i;
        else if (br)
            i += 3;
        if (ch != '#')
            out.append(LexiconFormat::lineEnd);
        run = i + 1;
    }
    out.append(text.sliced(run));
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
    document.separator = Csv::detectSeparator(document.utf8);
    return document;
}

CsvDocument readCsvDocument(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw LexiconFileError("not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LexiconFileError(file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw LexiconFileError(file.errorString().toStdString());
    return CsvDocument::fromBytes(std::move(bytes));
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

LexiconBlock importRows(QByteArrayView utf8, const ImportSettings& settings) {
    LexiconBlock block;
    // The rows take about as many bytes as the text.
    block.bytes.reserve(utf8.size() + 16);
    Csv::Reader reader(utf8, settings.separator);
    std::vector<QByteArrayView> fields;
    if (settings.firstRowIsHeader)
        reader.next(fields);
    while (reader.next(fields)) {
        LexiconRowSpan span;
        span.offset = static_cast<quint64>(block.bytes.size());
        qsizetype rowBytes = 0;
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            const int source = settings.source[column];
            const qsizetype before = block.bytes.size();
            if (source >= 0 && source < static_cast<int>(fields.size())) {
                const QByteArrayView text =
                    Csv::withoutFormulaGuard(trimmedField(fields[static_cast<size_t>(source)]));
                if (column == 1)
                    appendExplanation(block.bytes, text);
                else
                    appendSingleLine(block.bytes, text);
            }
            const qsizetype length = block.bytes.size() - before;
            checkCellLength(static_cast<quint64>(length));
            span.length[column] = static_cast<LexiconCellLength>(length);
            rowBytes += length;
        }
        if (rowBytes == 0)
            continue; // nothing of this record goes into the lexicon
        block.rows.push_back(span);
    }
    block.bytes.squeeze();
    return block;
}
