#include "search/soundex.h"

#include <string_view>

namespace {

constexpr char separatorDigit = '0';
constexpr char silentDigit = '7'; // H and W: never written, and they mute the next character
constexpr qsizetype codeLength = 4;

// The letter groups and their digits; every other character is a separator.
constexpr struct {
    std::string_view letters;
    char digit;
} letterGroups[] = {{"BPFV", '1'}, {"CSKGJQXZ", '2'}, {"DT", '3'},        {"L", '4'},
                    {"MN", '5'},   {"R", '6'},        {"HW", silentDigit}};

char digitOf(char32_t c) {
    if (c >= 'a' && c <= 'z')
        c = c - 'a' + 'A';
    if (c >= 'A' && c <= 'Z')
        for (const auto& group : letterGroups)
            if (group.letters.find(static_cast<char>(c)) != std::string_view::npos)
                return group.digit;
    return separatorDigit;
}

// Umlauts become upper-case pairs whatever their case; both sharp s become a lower-case "s".
QString writtenOut(QStringView text) {
    QString out;
    out.reserve(text.size() + 4);
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'Ä':
        case u'ä':
            out += u"AE";
            break;
        case u'Ö':
        case u'ö':
            out += u"OE";
            break;
        case u'Ü':
        case u'ü':
            out += u"UE";
            break;
        case u'ß':
        case u'\u1E9E':
            out += u's';
            break;
        default:
            out += ch;
        }
    }
    return out;
}

} // namespace

QString soundexCode(QStringView text) {
    const QString written = writtenOut(text);
    const qsizetype n = written.size();
    if (n == 0)
        return QStringLiteral("000");
    QString code;
    qsizetype characters = 0;
    char previous = 0; // none before the first character
    for (qsizetype i = 0; i < n && characters < codeLength;) {
        // A character outside the basic plane is one character of two UTF-16 units.
        const bool pair =
            written[i].isHighSurrogate() && i + 1 < n && written[i + 1].isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(written[i], written[i + 1])
                                : char32_t(written[i].unicode());
        const char digit = digitOf(c);
        if (i == 0) {
            code += QStringView(written).sliced(0, units);
            ++characters;
        } else if (digit != previous && digit != separatorDigit && digit != silentDigit &&
                   previous != silentDigit) {
            code += QLatin1Char(digit);
            ++characters;
        }
        previous = digit;
        i += units;
    }
    for (; characters < codeLength; ++characters)
        code += QLatin1Char('0');
    return code;
}
