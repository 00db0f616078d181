#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The names in a label the calendar prints, each with the lexicon term that explains it. A
// label such as "Mittwoch nach Oculi; Gregorius" or "3. PostTrinitatis (Dominica IV post
// Pentecosten)" holds several names: it is split at "; ", a part in parentheses is a name of its
// own, a leading "<Wochentag> nach" or "vor" and a trailing year belong to no name, and a
// numbered name stands for its general term ("3. PostTrinitatis" for "PostTrinitatis",
// "Dominica IV post Pentecosten" for "post Pentecosten", "1Advent" for "Advent").
struct LabelName {
    // Where the name's part of the label begins and how long it is; the part includes the
    // weekday and the year that belong to it, so that a click on them finds the name too.
    qsizetype start = 0;
    qsizetype length = 0;
    QString term;
};

QList<LabelName> namesInLabel(const QString& label);
// The terms of namesInLabel, in order.
QStringList termsInLabel(const QString& label);
// The term of the name at a position of the label; empty when no name stands there.
QString termAt(const QString& label, qsizetype position);
