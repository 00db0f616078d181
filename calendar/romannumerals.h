#pragma once

#include <QString>

#include <optional>

// "XIV" for 14 (1 to 3999).
QString romanNumeral(int value);
// The value of a Roman numeral in its usual form, in either letter case ("xiv" is 14); none for
// any other text.
std::optional<int> romanValue(const QString& text);
// Also the forms of manuscripts: additive "IIII", "VIIII", "XIIII" and a final j for i in lower
// case ("iij", "xiiij", "vj").
std::optional<int> manuscriptRomanValue(const QString& text);
