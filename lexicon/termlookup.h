#pragma once

#include <QString>
#include <QtGlobal>

class LexiconTable;

// The row whose term is the given one: the first row spelled exactly so, else the first that
// differs only in letter case or surrounding blanks; -1 when there is none.
qint64 rowOfTerm(const LexiconTable& table, const QString& term);
