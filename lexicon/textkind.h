#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringConverter>

#include <optional>

// Telling text from other files before they are read as text (the import, family trees).

// UTF-16 without a byte-order mark, told by its pattern: in its first characters most high bytes
// are zero (Latin letters, digits, blanks) and no character is a control character other than
// tab and the line ends. Little-endian has the zeros in the odd bytes, big-endian in the even.
std::optional<QStringConverter::Encoding> utf16ByPattern(QByteArrayView bytes);

// What the bytes seem to be when they are no text: a known signature ("eine
// OpenDocument-Tabelle (.ods)", "eine Excel-Arbeitsmappe (.xlsx)", "ein ZIP-Archiv", "eine
// PDF-Datei", ...), checked first, or "eine Binärdatei" for NUL bytes in a file that is no UTF-16
// by its pattern. Empty for text. For bytes without a UTF-16 byte-order mark.
QString nonTextKind(QByteArrayView bytes);
