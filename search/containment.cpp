#include "search/containment.h"

#include "lexicon/largememory.h"
#include "lexicon/lexicontable.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char lowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool isAscii(QByteArrayView bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isAscii(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

ContainmentMatcher::ContainmentMatcher(QStringView text)
    : m_ascii(isAscii(text)),
      m_decoder(QStringDecoder::Utf8,
                QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom) {
    if (m_ascii) {
        m_lowerAscii.reserve(text.size());
        for (QChar c : text)
            m_lowerAscii.append(
                static_cast<char>(lowerAscii(static_cast<unsigned char>(c.unicode()))));
    } else {
        m_text = text.toString();
        m_needsNonAscii = !isAscii(QStringView(m_text.toCaseFolded()));
    }
}

bool ContainmentMatcher::occursIn(QByteArrayView utf8) {
    if (m_ascii)
        return occursInAscii(utf8);
    if (m_needsNonAscii && isAscii(utf8))
        return false;
    // UTF-8 never takes fewer bytes than UTF-16 takes units, so the cell fits.
    if (m_decoded.size() < static_cast<size_t>(utf8.size()))
        m_decoded.resize(static_cast<size_t>(utf8.size()));
    const QChar* end = m_decoder.appendToBuffer(m_decoded.data(), utf8);
    const QStringView cell(m_decoded.data(), end - m_decoded.data());
    return cell.contains(m_text, Qt::CaseInsensitive);
}

bool ContainmentMatcher::occursInAscii(QByteArrayView utf8) const {
    const qsizetype m = m_lowerAscii.size();
    const qsizetype n = utf8.size();
    if (m == 0)
        return true;
    if (m > n)
        return false;
    // In UTF-8 an ASCII byte is always an ASCII character, so a byte match is a character match.
    const auto* hay = reinterpret_cast<const unsigned char*>(utf8.data());
    const auto* needle = reinterpret_cast<const unsigned char*>(m_lowerAscii.constData());
    const unsigned char first = needle[0];
    for (qsizetype i = 0; i + m <= n; ++i) {
        if (lowerAscii(hay[i]) != first)
            continue;
        qsizetype k = 1;
        while (k < m && lowerAscii(hay[i + k]) == needle[k])
            ++k;
        if (k == m)
            return true;
    }
    return false;
}

qint64 findContaining(const LexiconTable& table, qint64 start, QStringView text) {
    if (text.isEmpty())
        return -1;
    ContainmentMatcher matcher(text);
    const qint64 count = table.count();
    // After a sort the rows point all over their blocks; asking for a cell's bytes some rows
    // ahead lets the memory work while the search compares.
    constexpr qint64 lookAhead = 16;
    for (qint64 row = std::max<qint64>(0, start); row < count; ++row) {
        if (row + lookAhead < count)
            prefetchMemory(table.cellUtf8(row + lookAhead, 0).data());
        if (matcher.occursIn(table.cellUtf8(row, 0)))
            return row;
    }
    return -1;
}
