#include "lexicon/textfold.h"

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

QByteArray asciiUpperKeyUtf8(QByteArrayView utf8) {
    const char* p = utf8.data();
    const qsizetype n = utf8.size();
    bool ascii = true;
    for (qsizetype i = 0; i < n; ++i) {
        if (static_cast<unsigned char>(p[i]) >= 0x80) {
            ascii = false;
            break;
        }
    }
    if (!ascii)
        return asciiUpperKey(QString::fromUtf8(utf8));
    QByteArray out(n, Qt::Uninitialized);
    char* o = out.data();
    for (qsizetype i = 0; i < n; ++i) {
        char ch = p[i];
        o[i] = (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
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
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 0x80 || y >= 0x80)
            return sameText(QString::fromUtf8(a), QString::fromUtf8(b));
        if (x >= 'A' && x <= 'Z')
            x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y)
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
