#pragma once

#include "calendar/reckoning.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

// The two questions of veltra-kalender about ages:
//   --alter DATUM ALTER       the birth day, or the days it could have been, from an age on a day;
//   --zwischen DATUM DATUM    the age between two days and the days in all.
enum class AgeQuestion { Alter, Zwischen };

// The question an option asks, none for any other argument.
std::optional<AgeQuestion> ageQuestionOf(const QString& option);

// The lines of the usage for the two questions, with an example each.
QString ageUsage();

// Answers the questions given (one is allowed) about the two texts, in the chosen reckoning or,
// without one, in both calendars and in the Protestant reckoning where it can differ. Returns
// the exit status: 0 with an answer, 2 with the usage or a message on `err`.
int answerAgeQuestion(const QList<AgeQuestion>& questions, const QStringList& texts,
                      const std::optional<Stil>& chosen, bool tsv, QTextStream& out,
                      QTextStream& err, const QString& usage);
