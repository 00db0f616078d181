#pragma once

// What must hold for the lexicon reader and writer whatever bytes they are given. The fuzz
// targets run these checks on every input they make up; tests/lexicon/tst_lexiconfaults.cpp
// replays the inputs that once broke one of them. Each check returns an empty text when all is
// well, else what went wrong.

#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"

#include <QBuffer>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace LexiconChecks {

using Row = std::array<QString, LexiconTable::ColumnCount>;
using Rows = std::vector<Row>;

struct Expected {
    bool accepted = false;
    Rows rows;
    std::optional<QStringList> headings;
};

inline QString describe(const Row& row) {
    QStringList cells;
    for (const QString& cell : row)
        cells.append(QStringLiteral("\"%1\"").arg(QString(cell).replace(QLatin1Char('\n'), "\\n")));
    return QStringLiteral("[") + cells.join(QStringLiteral(", ")) + QStringLiteral("]");
}

// The file's text after an optional byte-order mark, line by line: a line (the bytes between
// CR and LF bytes) that is valid UTF-8 is UTF-8, any other line Windows-1252.
inline QString decodeFile(QByteArray bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    static const char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    const auto decodeLine = [](const QByteArray& line) {
        // The mark was removed above; a second one is text (U+FEFF), as is one anywhere else.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        const QString text = utf8.decode(line);
        if (!utf8.hasError())
            return text;
        QString latin;
        for (char ch : line) {
            const auto b = static_cast<unsigned char>(ch);
            latin.append(b >= 0x80 && b <= 0x9F ? QChar(high[b - 0x80]) : QChar(b));
        }
        return latin;
    };
    QString text;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && bytes.at(i) != '\r' && bytes.at(i) != '\n')
            continue;
        text += decodeLine(bytes.mid(start, i - start));
        if (i < bytes.size())
            text += QLatin1Char(bytes.at(i));
        start = i + 1;
    }
    return text;
}

// The format read the plain way: the text split into lines first, then each line looked at.
inline Expected readPlainly(const QByteArray& bytes, ReadMode mode) {
    const QString text = decodeFile(bytes);
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch != QLatin1Char('\r') && ch != QLatin1Char('\n'))
            continue;
        lines.append(text.mid(start, i - start));
        if (ch == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < text.size())
        lines.append(text.mid(start));

    qsizetype next = 0;
    auto readLine = [&] { return next < lines.size() ? lines.at(next++) : QString(); };
    auto atEnd = [&] { return next >= lines.size(); };
    auto same = [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) == 0;
    };

    Expected expected;
    if (!same(readLine(), LexiconFormat::header))
        return expected;
    expected.accepted = true;
    if (mode == ReadMode::Merge)
        readLine();
    do {
        const QString line = readLine();
        if (same(line, LexiconFormat::endMarker))
            break;
        const QStringList fields = line.split(QLatin1Char('#'));
        auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
        if (mode == ReadMode::Open) {
            if (line.isEmpty())
                continue;
            if (same(line.left(LexiconFormat::titleMarker.size()), LexiconFormat::titleMarker)) {
                // Headings are shown, never saved: a leading U+FEFF may go as a byte-order mark.
                auto heading = [&](int i) {
                    const QString text = field(i);
                    return text.startsWith(QChar(0xFEFF)) ? text.mid(1) : text;
                };
                expected.headings = QStringList{heading(1), heading(2), heading(3), heading(4)};
                continue;
            }
        }
        QString explanation = field(1);
        explanation.replace(QStringLiteral("<br>"), QString::fromLatin1(LexiconFormat::lineEnd),
                            Qt::CaseInsensitive);
        expected.rows.push_back({field(0), explanation, field(2), field(3)});
    } while (!atEnd());
    return expected;
}

inline Rows rowsOf(const LexiconTable& table) {
    Rows rows;
    for (qint64 r = 0; r < table.count(); ++r)
        rows.push_back({table.cell(r, 0), table.cell(r, 1), table.cell(r, 2), table.cell(r, 3)});
    return rows;
}

inline QString compareRows(const Rows& got, const Rows& want, const QString& what) {
    if (got.size() != want.size())
        return QStringLiteral("%1: %2 rows instead of %3")
            .arg(what)
            .arg(got.size())
            .arg(want.size());
    for (size_t r = 0; r < got.size(); ++r)
        if (got[r] != want[r])
            return QStringLiteral("%1: row %2 is %3 instead of %4")
                .arg(what)
                .arg(r)
                .arg(describe(got[r]), describe(want[r]));
    return {};
}

// The block's spans lie inside its bytes, one after the other, and the bytes are UTF-8.
inline QString checkBlock(const LexiconBlock& block) {
    quint64 end = 0;
    for (const LexiconRowSpan& span : block.rows) {
        if (span.offset < end)
            return QStringLiteral("rows overlap in the block");
        end = span.offset;
        for (quint32 length : span.length)
            end += length;
        if (end > static_cast<quint64>(block.bytes.size()))
            return QStringLiteral("a row lies beyond the block's bytes");
    }
    if (!isValidUtf8(block.bytes))
        return QStringLiteral("the block is not UTF-8");
    return {};
}

// Reading gives the rows and headings that the plain reading gives, and a consistent table.
inline QString checkRead(const QByteArray& bytes, ReadMode mode) {
    const Expected expected = readPlainly(bytes, mode);
    ReadResult read = parseLexicon(bytes, mode);
    if (read.headerAccepted != expected.accepted)
        return QStringLiteral("header accepted: %1, expected %2")
            .arg(read.headerAccepted)
            .arg(expected.accepted);
    if (!read.headerAccepted && !read.block.rows.empty())
        return QStringLiteral("rows from a file with a wrong header");
    if (QString problem = checkBlock(read.block); !problem.isEmpty())
        return problem;
    if (mode == ReadMode::Open && read.block.headings != expected.headings)
        return QStringLiteral("headings %1 instead of %2")
            .arg(read.block.headings.value_or(QStringList{"(none)"}).join(QLatin1Char('|')),
                 expected.headings.value_or(QStringList{"(none)"}).join(QLatin1Char('|')));

    LexiconTable table;
    if (mode == ReadMode::Open)
        table.replaceAll(std::move(read.block));
    else
        table.appendBlock(std::move(read.block));
    for (qint64 r = 0; r < table.count(); ++r) {
        QByteArray joined;
        for (int c = 0; c < LexiconTable::ColumnCount; ++c)
            joined += table.cellUtf8(r, c).toByteArray();
        if (table.rowUtf8(r) != joined)
            return QStringLiteral("row %1: its joined text differs from its cells").arg(r);
    }
    return compareRows(rowsOf(table), expected.rows, QStringLiteral("read"));
}

inline QString foldedRow(const LexiconTable& table, qint64 row) {
    return QString::fromUtf8(table.rowUtf8(row)).toCaseFolded();
}

// Merging into a table that already holds rows, as the window does it: the file's rows are
// appended, the table sorted by term and adjacent duplicates removed. Afterwards the terms are
// in order, no row equals the one above it, and every distinct row is still there.
inline QString checkMerge(const QByteArray& bytes) {
    ReadResult read = parseLexicon(bytes, ReadMode::Merge);
    if (!read.headerAccepted)
        return {};
    LexiconTable table;
    const QStringList terms{QStringLiteral("Taufe"), QStringLiteral("taufe"), QString(),
                            QStringLiteral("Ahn")};
    for (const QString& term : terms)
        table.appendRow(term);
    table.appendBlock(std::move(read.block));
    if (table.count() > 0)
        table.setCell(table.lastIndex(), 2, QStringLiteral("bearbeitet"));

    QSet<QString> before;
    for (qint64 r = 0; r < table.count(); ++r)
        before.insert(foldedRow(table, r));
    const qint64 countBefore = table.count();

    table.sortByColumn(0, Qt::AscendingOrder);
    const qint64 removed = table.removeAdjacentDuplicates(LexiconTable::Duplicate::Entry);
    if (table.count() != countBefore - removed)
        return QStringLiteral("%1 rows left of %2 after removing %3")
            .arg(table.count())
            .arg(countBefore)
            .arg(removed);

    QSet<QString> after;
    for (qint64 r = 0; r < table.count(); ++r) {
        after.insert(foldedRow(table, r));
        if (r == 0)
            continue;
        if (compareKeys(asciiUpperKeyUtf8(table.cellUtf8(r - 1, 0)),
                        asciiUpperKeyUtf8(table.cellUtf8(r, 0))) > 0)
            return QStringLiteral("rows %1 and %2 out of order").arg(r - 1).arg(r);
        if (sameTextUtf8(table.rowUtf8(r - 1), table.rowUtf8(r)))
            return QStringLiteral("rows %1 and %2 are duplicates").arg(r - 1).arg(r);
    }
    if (before != after)
        return QStringLiteral("%1 distinct rows before the merge's clean-up, %2 after")
            .arg(before.size())
            .arg(after.size());
    return {};
}

inline bool startsLikeTitleLine(const QString& text) {
    return text.left(LexiconFormat::titleMarker.size())
               .compare(LexiconFormat::titleMarker, Qt::CaseInsensitive) == 0;
}

// What saving keeps of a row: every cell trimmed of blanks, tabs and line breaks; a row with
// nothing left is not written. A term that starts like a title line gets one leading blank, so
// that its line is not taken for a title line when the file is opened. An explanation's "<br>"
// (in any letter case) is what the file writes for a line break, and is read back as one.
inline Rows savedForm(const Rows& rows) {
    auto trim = [](const QString& cell) {
        auto blank = [](QChar ch) {
            return ch == QLatin1Char(' ') || ch == QLatin1Char('\t') || ch == QLatin1Char('\r') ||
                   ch == QLatin1Char('\n');
        };
        qsizetype from = 0;
        qsizetype to = cell.size();
        while (from < to && blank(cell.at(from)))
            ++from;
        while (to > from && blank(cell.at(to - 1)))
            --to;
        return cell.mid(from, to - from);
    };
    Rows saved;
    for (const Row& row : rows) {
        Row trimmed;
        bool empty = true;
        for (int c = 0; c < LexiconTable::ColumnCount; ++c) {
            trimmed[c] = trim(row[c]);
            empty = empty && trimmed[c].isEmpty();
        }
        if (startsLikeTitleLine(trimmed[0]))
            trimmed[0].prepend(QLatin1Char(' '));
        trimmed[1].replace(QStringLiteral("<br>"), QString::fromLatin1(LexiconFormat::lineEnd),
                           Qt::CaseInsensitive);
        if (!empty)
            saved.push_back(trimmed);
    }
    return saved;
}

inline QByteArray written(const LexiconTable& table, SaveProgress& progress) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeLexicon(table, buffer, progress);
    return buffer.data();
}

// Saving the table and opening the file gives the same rows (in their saved form), and saving
// those again gives the same bytes: no cell splits or ends its line.
inline QString checkSavedRoundTrip(const LexiconTable& table) {
    const Rows expected = savedForm(rowsOf(table));

    SaveProgress progress;
    const QByteArray file = written(table, progress);
    const QByteArray opening =
        LexiconFormat::header.toUtf8() + LexiconFormat::lineEnd + LexiconFormat::lineEnd;
    if (!file.startsWith(opening))
        return QStringLiteral("the file does not start with the header and an empty line");
    if (progress.lastIndex != table.count() - 1 || progress.index != table.count())
        return QStringLiteral("progress ends at i=%1, bis=%2 for %3 rows")
            .arg(progress.index)
            .arg(progress.lastIndex)
            .arg(table.count());

    ReadResult reread = parseLexicon(file, ReadMode::Open);
    if (!reread.headerAccepted)
        return QStringLiteral("the saved file's header is refused");
    LexiconTable again;
    again.replaceAll(std::move(reread.block));
    if (QString problem = compareRows(rowsOf(again), expected, QStringLiteral("reopened"));
        !problem.isEmpty())
        return problem;

    SaveProgress secondProgress;
    if (written(again, secondProgress) != file)
        return QStringLiteral("saving the reopened table gives other bytes");
    return {};
}

// Whatever the reader accepts, saving and opening again gives the same rows (see
// checkSavedRoundTrip).
inline QString checkRoundTrip(const QByteArray& bytes, ReadMode mode) {
    ReadResult read = parseLexicon(bytes, mode);
    if (!read.headerAccepted)
        return {};
    LexiconTable table;
    table.replaceAll(std::move(read.block));
    return checkSavedRoundTrip(table);
}

} // namespace LexiconChecks
