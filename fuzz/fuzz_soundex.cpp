// The phonetic code of any text equals the code worked out step by step the plain way, and has
// four characters (three for an empty text): the first as typed, then digits.

#include "fuzz/fuzzcheck.h"
#include "search/soundex.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

QString plainSoundex(QString text) {
    text.replace(QStringLiteral("Ä"), QStringLiteral("AE"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("Ö"), QStringLiteral("OE"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("Ü"), QStringLiteral("UE"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("ß"), QStringLiteral("s"), Qt::CaseInsensitive);

    // Characters, not UTF-16 units: a surrogate pair is one character.
    QStringList characters;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        characters.append(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    auto digitOf = [](const QString& character) {
        const QString groups[] = {QStringLiteral("BPFV"), QStringLiteral("CSKGJQXZ"),
                                  QStringLiteral("DT"),   QStringLiteral("L"),
                                  QStringLiteral("MN"),   QStringLiteral("R"),
                                  QStringLiteral("HW")};
        const QChar c = character.at(0);
        if (character.size() == 1 && c.unicode() < 0x80 && c.isLetter())
            for (int g = 0; g < 7; ++g)
                if (groups[g].contains(c.toUpper()))
                    return QString::number(g + 1);
        return QStringLiteral("0");
    };

    QStringList code;
    if (!characters.isEmpty())
        code.append(characters.first());
    QString previous;
    for (qsizetype i = 0; i < characters.size() && code.size() < 4; ++i) {
        const QString digit = digitOf(characters.at(i));
        if (i > 0 && digit != previous && digit != QLatin1String("0") &&
            digit != QLatin1String("7") && previous != QLatin1String("7"))
            code.append(digit);
        previous = digit;
    }
    code << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0");
    return code.mid(0, characters.isEmpty() ? 3 : 4).join(QString());
}

void check(const QString& text) {
    const QString code = soundexCode(text);
    const QString plain = plainSoundex(text);
    if (code != plain)
        requireNoProblem(QStringLiteral("code of \"%1\" (%2 units) is \"%3\", plainly \"%4\"")
                             .arg(text)
                             .arg(text.size())
                             .arg(code, plain));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes as UTF-8, and as UTF-16 units, which may hold unpaired surrogates.
    const auto* chars = reinterpret_cast<const char*>(data);
    check(QString::fromUtf8(chars, static_cast<qsizetype>(size)));
    check(QString(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2)));
    return 0;
}
