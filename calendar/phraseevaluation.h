#pragma once

#include "calendar/dayexpression.h"
#include "calendar/recordphrase.h"

// The day a read phrase names in a reckoning: the evaluation half of the phrase reader, apart
// from the words (calendar/datingvocabulary) and their grammar (calendar/recordphrase).

// A date in the reckoning's own calendar, or a message why it does not exist.
RecordPhrase::Day dayOfDate(Stil stil, const CalendarDate& date);
// The day `e` names in `year` of the reckoning.
RecordPhrase::Day evaluateDay(const DayExpression& e, Stil stil, qint64 year);
