#pragma once

#include <QString>
#include <QStringList>

// The terms of a value that holds several ("Bauer, Schmied", "Kossät und Krüger"): the value is
// cut at ",", ";", "/", " und ", " u. " and line breaks, and each part is trimmed; empty parts
// are dropped. A "," or "/" between two digits is part of a number ("1/2 Hüfner", "1,5 Hufen")
// and cuts nothing. A value without any of these gives itself, trimmed. A part that names only a
// place holds no term and is dropped (see namesOnlyAPlace).
QStringList splitTerms(QStringView value);

// A value that names only a place ("zu Altenburg", "in Gera"): a place preposition followed by
// capitalised words only.
bool namesOnlyAPlace(QStringView value);
