#include "search/containment.h"

#include "lexicon/largememory.h"
#include "lexicon/lexicontable.h"

#include <QtEndian>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <bit>

namespace {

constexpr unsigned char lowerAscii(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr quint64 ones = 0x0101010101010101ULL;

// Bit 7 set in every byte of v that is zero, and perhaps in a byte above a zero one, never
// missing one: a filter whose places are checked.
constexpr quint64 zeroBytes(quint64 v) {
    return (v - ones) & ~v & (ones * 0x80);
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
    const auto matchesAt = [&](qsizetype at) {
        for (qsizetype k = 0; k < m; ++k) {
            if (lowerAscii(hay[at + k]) != needle[k])
                return false;
        }
        return true;
    };
    const qsizetype lastStart = n - m;
    if (lastStart < 8) {
        for (qsizetype at = 0; at <= lastStart; ++at) {
            if (matchesAt(at))
                return true;
        }
        return false;
    }
    // Eight or sixteen places at a time: those whose first and last byte match the text's, a
    // byte taken in lower case by setting bit 0x20 where the text has a letter there. Only they
    // are compared in full. The last places are taken once more from the end.
    const auto caseBit = [](unsigned char c) -> unsigned char {
        return (c >= 'a' && c <= 'z') ? 0x20 : 0;
    };
    // candidatesAt(at) has a bit set per place from at on to compare, bitsPerPlace bits each.
    const auto scan = [&](qsizetype width, int bitsPerPlace, auto candidatesAt) {
        const qsizetype lastWindow = lastStart - (width - 1);
        for (qsizetype at = 0;; at += width) {
            at = std::min(at, lastWindow);
            for (auto bits = candidatesAt(at); bits != 0; bits &= bits - 1) {
                if (matchesAt(at + std::countr_zero(bits) / bitsPerPlace))
                    return true;
            }
            if (at == lastWindow)
                return false;
        }
    };
#ifdef __SSE2__
    if (lastStart >= 15) {
        const __m128i first = _mm_set1_epi8(static_cast<char>(needle[0]));
        const __m128i firstCase = _mm_set1_epi8(static_cast<char>(caseBit(needle[0])));
        const __m128i last = _mm_set1_epi8(static_cast<char>(needle[m - 1]));
        const __m128i lastCase = _mm_set1_epi8(static_cast<char>(caseBit(needle[m - 1])));
        return scan(16, 1, [&](qsizetype at) {
            const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + at));
            const __m128i ends =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(hay + at + m - 1));
            const __m128i both =
                _mm_and_si128(_mm_cmpeq_epi8(_mm_or_si128(starts, firstCase), first),
                              _mm_cmpeq_epi8(_mm_or_si128(ends, lastCase), last));
            return static_cast<unsigned>(_mm_movemask_epi8(both));
        });
    }
#endif
    const quint64 first = ones * needle[0];
    const quint64 firstCase = ones * caseBit(needle[0]);
    const quint64 last = ones * needle[m - 1];
    const quint64 lastCase = ones * caseBit(needle[m - 1]);
    return scan(8, 8, [&](qsizetype at) {
        return zeroBytes((qFromLittleEndian<quint64>(hay + at) | firstCase) ^ first) &
               zeroBytes((qFromLittleEndian<quint64>(hay + at + m - 1) | lastCase) ^ last);
    });
}

qint64 findContaining(const LexiconTable& table, qint64 start, QStringView text) {
    if (text.isEmpty())
        return -1;
    ContainmentMatcher matcher(text);
    const qint64 count = table.count();
    // The rows are compared in batches whose bytes are read first (readTogether): after a sort
    // their cells lie all over their blocks.
    std::array<QByteArrayView, readTogetherRows> cells;
    for (qint64 first = std::max<qint64>(0, start); first < count; first += readTogetherRows) {
        const qint64 size = std::min(count - first, readTogetherRows);
        for (qint64 i = 0; i < size; ++i)
            cells[i] = table.cellUtf8(first + i, 0);
        readTogether(size, [&](qint64 i) {
            return cells[i].isEmpty() ? 0 : cells[i].front() | cells[i].back();
        });
        for (qint64 i = 0; i < size; ++i) {
            if (matcher.occursIn(cells[i]))
                return first + i;
        }
    }
    return -1;
}
