#include "lexicon/textfold.h"

#include <algorithm>
#include <cstring>

namespace {

// Latin-1 Supplement and Latin Extended-A letters written out in ASCII. Most are the base letter;
// the ligatures and "ß" take two letters. Index: code point - 0xC0.
const char* const latin1Upper[64] = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "?", "O", "U", "U", "U", "U", "Y", "TH", "SS",
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I",  "I",
    "D", "N", "O", "O", "O", "O", "O",  "?", "O", "U", "U", "U", "U", "Y", "TH", "Y"};

void appendFolded(QByteArray& out, char32_t c) {
    if (c < 0x80) {
        char ch = static_cast<char>(c);
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        out.append(ch);
        return;
    }
    if (c >= 0xC0 && c <= 0xFF) {
        out.append(latin1Upper[c - 0xC0]);
        return;
    }
    if (c == 0x152 || c == 0x153) {
        out.append("OE");
        return;
    }
    if (c == 0x1E9E) {
        out.append("SS");
        return;
    }
    // Any other letter with a canonical decomposition keeps its base letter when that is ASCII.
    if (c <= 0xFFFF) {
        const QString decomposed = QChar(static_cast<char16_t>(c)).decomposition();
        if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80) {
            appendFolded(out, decomposed.at(0).unicode());
            return;
        }
    }
    // Combining marks vanish with the letter they belong to.
    if (c >= 0x300 && c <= 0x36F)
        return;
    out.append('?');
}

} // namespace

QByteArray asciiUpperKey(QStringView text) {
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i].unicode(), text[i + 1].unicode());
            ++i;
        }
        appendFolded(out, c);
    }
    return out;
}

namespace {

// The key of UTF-8 text made only of ASCII and the letters U+00C0 to U+00FF (German, and most
// Western European text), written to out without decoding; stops once limit bytes are written.
// Returns the number of bytes written, or -1 when the text holds any other character, whose key
// needs the general conversion. out must have room for limit + 1 bytes ("ß" gives two).
qsizetype foldLatin1Utf8(QByteArrayView utf8, char* out, qsizetype limit) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const qsizetype n = utf8.size();
    qsizetype written = 0;
    qsizetype i = 0;
    while (i < n && written < limit) {
        // Eight ASCII bytes at a time: a to z are the bytes that reach 0x80 when 0x1F is added
        // but not when 0x05 is; their 0x20 bit is cleared.
        while (i + 8 <= n && written + 8 <= limit) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            constexpr quint64 high = 0x8080808080808080ULL;
            if (word & high)
                break;
            const quint64 lower = (word + 0x1F1F1F1F1F1F1F1FULL) & ~(word + 0x0505050505050505ULL);
            word ^= (lower & high) >> 2;
            std::memcpy(out + written, &word, 8);
            i += 8;
            written += 8;
        }
        if (i >= n || written >= limit)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            out[written++] =
                (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
            ++i;
        } else if (c == 0xC3 && i + 1 < n && (p[i + 1] & 0xC0) == 0x80) {
            for (const char* f = latin1Upper[p[i + 1] - 0x80]; *f; ++f)
                out[written++] = *f;
            i += 2;
        } else {
            return -1;
        }
    }
    return written;
}

} // namespace

void appendAsciiUpperKeyUtf8(QByteArray& out, QByteArrayView utf8) {
    // The fast path writes at most as many bytes as it reads ("ß" is two bytes and gives two).
    const qsizetype start = out.size();
    out.resize(start + utf8.size() + 1);
    const qsizetype written = foldLatin1Utf8(utf8, out.data() + start, utf8.size());
    if (written < 0) {
        out.resize(start);
        out.append(asciiUpperKey(QString::fromUtf8(utf8)));
        return;
    }
    out.resize(start + written);
}

qsizetype asciiUpperKeyPrefixUtf8(QByteArrayView utf8, char* out, qsizetype limit) {
    const qsizetype written = foldLatin1Utf8(utf8, out, limit);
    if (written >= 0)
        return std::min(written, limit);
    const QByteArray key = asciiUpperKey(QString::fromUtf8(utf8));
    const qsizetype n = std::min(key.size(), limit);
    std::memcpy(out, key.constData(), static_cast<size_t>(n));
    return n;
}

QByteArray asciiUpperKeyUtf8(QByteArrayView utf8) {
    QByteArray out;
    appendAsciiUpperKeyUtf8(out, utf8);
    return out;
}

int compareKeys(QByteArrayView a, QByteArrayView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const int c = n ? std::memcmp(a.data(), b.data(), static_cast<size_t>(n)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

int compareFolded(QStringView a, QStringView b) {
    return compareKeys(asciiUpperKey(a), asciiUpperKey(b));
}

bool sameText(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

namespace {

// The code point of the UTF-8 sequence at p (at most `left` bytes) and its length in bytes;
// length 0 when the bytes are no valid sequence.
std::pair<char32_t, int> decodeUtf8(const unsigned char* p, qsizetype left) {
    const unsigned char c = p[0];
    const auto continuation = [&](int k) { return k < left && (p[k] & 0xC0) == 0x80; };
    if (c < 0x80)
        return {c, 1};
    if (c >= 0xC2 && c < 0xE0 && continuation(1))
        return {char32_t(c & 0x1F) << 6 | (p[1] & 0x3F), 2};
    if (c >= 0xE0 && c < 0xF0 && continuation(1) && continuation(2)) {
        const char32_t code = char32_t(c & 0x0F) << 12 | char32_t(p[1] & 0x3F) << 6 | (p[2] & 0x3F);
        if (code >= 0x800 && (code < 0xD800 || code > 0xDFFF))
            return {code, 3};
    }
    if (c >= 0xF0 && c < 0xF5 && continuation(1) && continuation(2) && continuation(3)) {
        const char32_t code = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3F) << 12 |
                              char32_t(p[2] & 0x3F) << 6 | (p[3] & 0x3F);
        if (code >= 0x10000 && code <= 0x10FFFF)
            return {code, 4};
    }
    return {0, 0};
}

} // namespace

bool sameTextUtf8(QByteArrayView a, QByteArrayView b) {
    // Walks both texts at once: equal bytes are equal characters, A to Z match a to z, and only
    // where the texts differ outside ASCII are the two characters decoded and case-folded, as
    // the comparison of decoded texts would fold them.
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype nx = a.size();
    const qsizetype ny = b.size();
    if (nx == ny && (nx == 0 || std::memcmp(x, y, static_cast<size_t>(nx)) == 0))
        return true;
    const auto asText = [&] { return sameText(QString::fromUtf8(a), QString::fromUtf8(b)); };
    // Decoding drops a leading byte-order mark; such texts are compared as decoded.
    if (a.startsWith("\xEF\xBB\xBF") || b.startsWith("\xEF\xBB\xBF"))
        return asText();
    const auto lower = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < nx && j < ny) {
        while (i + 8 <= nx && j + 8 <= ny && std::memcmp(x + i, y + j, 8) == 0) {
            i += 8;
            j += 8;
        }
        if (i == nx || j == ny)
            break;
        if (x[i] == y[j] || (x[i] < 0x80 && y[j] < 0x80)) {
            if (lower(x[i]) != lower(y[j]))
                return false;
            ++i;
            ++j;
            continue;
        }
        // Back to where the character starts; the bytes before are the same in both texts.
        while (i > 0 && j > 0 && (x[i] & 0xC0) == 0x80 && (y[j] & 0xC0) == 0x80) {
            --i;
            --j;
        }
        const auto [cx, lx] = decodeUtf8(x + i, nx - i);
        const auto [cy, ly] = decodeUtf8(y + j, ny - j);
        // Characters beyond the first plane are folded in two halves by the text comparison.
        if (lx == 0 || ly == 0 || cx > 0xFFFF || cy > 0xFFFF)
            return asText();
        if (QChar::toCaseFolded(cx) != QChar::toCaseFolded(cy))
            return false;
        i += lx;
        j += ly;
    }
    // Every character folds to one: texts of different lengths in characters differ.
    return i == nx && j == ny;
}
