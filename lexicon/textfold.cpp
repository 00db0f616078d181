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

bool sameTextUtf8(QByteArrayView a, QByteArrayView b) {
    // Equal bytes are equal characters, and A to Z match a to z; only texts that differ in a byte
    // outside ASCII are compared as text.
    const auto* x = reinterpret_cast<const unsigned char*>(a.data());
    const auto* y = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype n = std::min(a.size(), b.size());
    const auto lower = [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
    };
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i])
            continue;
        if (x[i] >= 0x80 || y[i] >= 0x80)
            return sameText(QString::fromUtf8(a), QString::fromUtf8(b));
        if (lower(x[i]) != lower(y[i]))
            return false;
    }
    if (a.size() == b.size())
        return true;
    // A longer tail can still hold non-ASCII characters whose case folding changes lengths.
    const QByteArrayView tail = a.size() > n ? a.sliced(n) : b.sliced(n);
    for (char ch : tail)
        if (static_cast<unsigned char>(ch) >= 0x80)
            return sameText(QString::fromUtf8(a), QString::fromUtf8(b));
    return false;
}
