#pragma once

#include "calendar/yearsheet.h"

#include <QList>
#include <QPageLayout>
#include <QString>

class QPagedPaintDevice;

// Draws year sheets on pages: for each sheet the calendar page (twelve month grids, the title,
// Easter and the count of Sundays after Trinity in the footer), then the list of its named days
// on as many pages as it takes. The same drawing serves the printer, the PDF file and the
// preview. Answers false when the device could not be drawn on.
bool paintYearSheets(QPagedPaintDevice& device, const QList<YearSheet>& sheets);

// Writes the sheets as a PDF file (A4, fonts embedded) through a temporary file that replaces
// the file only when complete; an older file of that name stays whole on a failure. Answers an
// empty text, or the reason it failed.
QString writeYearSheetsPdf(const QString& path, const QList<YearSheet>& sheets,
                           QPageLayout::Orientation orientation = QPageLayout::Portrait);
