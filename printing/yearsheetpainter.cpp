/*
 * Lays out year sheets on a paged device, with lengths given in millimetres and turned into device
 * pixels. paintYearSheets opens one painter and gives each sheet a calendar page of twelve month
 * grids, then as many list pages as its named days fill; a new page is requested before every page
 * but the first. drawMonth builds each grid from drawDay cells and, when the month has a gap text,
 * a hatched drawGap band. drawFrame places the title and footer and hands back the room between
 * them. writeYearSheetsPdf paints the same pages into a PDF writer over a SafeFile, which is
 * committed only after painting succeeded.
 */
#include "printing/yearsheetpainter.h"

#include "files/safefile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {
const QString listTitle = QStringLiteral("%1 – die benannten Tage");
const QString pageNumberText = QStringLiteral("Seite %1");
const QString writeFailedText = QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden: %2");
const QStringList weekdayCaptions = {QStringLiteral("Mo"), QStringLiteral("Di"),
                                     QStringLiteral("Mi"), QStringLiteral("Do"),
                                     QStringLiteral("Fr"), QStringLiteral("Sa"),
                                     QStringLiteral("So")};
const QString pdfTitle = QStringLiteral("Kirchenkalender");
const QString pdfCreator = QStringLiteral("Veltra");

const QColor lineColour(160, 160, 160);
const QColor sundayBackground(252, 232, 228);
const QColor sundayText(170, 30, 20);
const QColor quietText(100, 100, 100);
const QColor gapColour(170, 30, 20);

constexpr int weeksPerMonth = 6; // every month grid is as high, so that the grids line up

// Lengths on the page in millimetres, turned into the device's pixels.
struct Page {
    QPainter& painter;
    double pixelsPerMm;
    QRectF area; // inside the margins

    // Multiplies by the device's pixels per millimetre; at a logical resolution of 600 dpi that
    // factor is about 23.6, so 10 mm becomes about 236 pixels.
    double mm(double length) const { return length * pixelsPerMm; }
    // Each call builds a fresh font with hinting off, so glyph advances follow the point size
    // instead of being snapped to the device's pixel grid.
    QFont font(double points, bool bold = false) const {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPointSizeF(points);
        font.setBold(bold);
        font.setHintingPreference(QFont::PreferNoHinting);
        return font;
    }
    // Text in the rectangle on one line, cut with "…" where it does not fit.
    void text(const QRectF& rect, const QString& text, int alignment) const {
        // Measures with the painter's current font on its device, so callers set the font first;
        // the width given to the eliding is the rectangle's width in device pixels.
        const QFontMetricsF metrics(painter.font(), painter.device());
        painter.drawText(rect, alignment | Qt::TextSingleLine,
                         metrics.elidedText(text, Qt::ElideRight, rect.width()));
    }
};

// The height of the painter's current font on its device; callers set the font first and use this
// to size the line they are about to draw.
double lineHeight(const Page& page) {
    return QFontMetricsF(page.painter.font(), page.painter.device()).height();
}

void drawDay(const Page& page, const QRectF& cell, const SheetDay& day) {
    QPainter& p = page.painter;
    const double pad = page.mm(0.6);
    // The padding is 0.6 mm at the sides and half of that at the top and bottom.
    const QRectF inner = cell.adjusted(pad, pad * 0.5, -pad, -pad * 0.5);

    p.setFont(page.font(7, true));
    p.setPen(day.isSunday ? sundayText : Qt::black);
    const double numberHeight = lineHeight(page);
    page.text(QRectF(inner.left(), inner.top(), inner.width(), numberHeight),
              QString::number(day.day), Qt::AlignLeft | Qt::AlignTop);

    // The other date shares the number's line, right-aligned in a smaller grey font, so it takes
    // no extra height.
    p.setFont(page.font(4.5));
    p.setPen(quietText);
    page.text(QRectF(inner.left(), inner.top(), inner.width(), numberHeight), day.otherDate,
              Qt::AlignRight | Qt::AlignTop);

    if (day.shortNames.isEmpty())
        return;
    // The pen is set back from the grey of the other date before the names are drawn.
    p.setPen(day.isSunday ? sundayText : Qt::black);
    const double nameHeight = lineHeight(page);
    // The number of name lines that fit under the number, but at least one even in a cell that is
    // too low. With room for 3 lines and the names A, B, C, D, E, the cell shows A, then B, then
    // "C, D, E", which text() elides if it is too wide.
    const int lines = std::max(1, int((inner.height() - numberHeight) / nameHeight));
    QStringList shown = day.shortNames.mid(0, lines);
    if (day.shortNames.size() > lines)
        shown.last() = day.shortNames.mid(lines - 1).join(QStringLiteral(", "));
    double y = inner.top() + numberHeight;
    for (const QString& name : shown) {
        page.text(QRectF(inner.left(), y, inner.width(), nameHeight), name,
                  Qt::AlignLeft | Qt::AlignTop);
        y += nameHeight;
    }
}

// The band where days are left out: the rest of the week after the last kept day, or a row of
// its own when that day ends the week.
void drawGap(const Page& page, const SheetMonth& month, const QRectF& grid, double cellWidth,
             double rowHeight) {
    // With gapWeek 2 and gapAfterColumn 3, the band covers columns 4 to 6 of row 2, three cells
    // wide. With gapAfterColumn 6 the band becomes all seven columns of row 3.
    int row = month.gapWeek;
    int firstColumn = month.gapAfterColumn + 1;
    if (firstColumn > 6) {
        ++row;
        firstColumn = 0;
    }
    const QRectF band(grid.left() + firstColumn * cellWidth, grid.top() + row * rowHeight,
                      (7 - firstColumn) * cellWidth, rowHeight);
    QPainter& p = page.painter;
    // The hatching is drawn after the days and before the grid lines, so the lines stay visible on
    // top of it.
    p.fillRect(band, QBrush(gapColour.lighter(170), Qt::BDiagPattern));
    p.setPen(gapColour);
    p.setFont(page.font(5, true));
    page.text(band.adjusted(page.mm(0.6), 0, -page.mm(0.6), 0), month.gapText, Qt::AlignCenter);
}

void drawMonth(const Page& page, const SheetMonth& month, const QRectF& box) {
    QPainter& p = page.painter;
    p.setFont(page.font(9, true));
    p.setPen(Qt::black);
    // The title takes 1.2 lines of the 9 pt bold font, and the weekday captions below it take 1.2
    // lines of 6 pt bold.
    const double titleHeight = lineHeight(page) * 1.2;
    page.text(QRectF(box.left(), box.top(), box.width(), titleHeight), month.name,
              Qt::AlignLeft | Qt::AlignVCenter);

    p.setFont(page.font(6, true));
    const double headHeight = lineHeight(page) * 1.2;
    const double cellWidth = box.width() / 7;
    for (int column = 0; column < 7; ++column) {
        p.setPen(column == 6 ? sundayText : Qt::black);
        page.text(QRectF(box.left() + column * cellWidth, box.top() + titleHeight, cellWidth,
                         headHeight),
                  weekdayCaptions.at(column), Qt::AlignCenter);
    }

    const QRectF grid(box.left(), box.top() + titleHeight + headHeight, box.width(),
                      box.height() - titleHeight - headHeight);
    // The grid is always divided into six rows, whatever the month's week count, so month boxes of
    // equal size get cells of equal size.
    const double rowHeight = grid.height() / weeksPerMonth;
    // The Sunday column is tinted before the days are drawn, so their text lies on top of the
    // tint.
    p.fillRect(QRectF(grid.left() + 6 * cellWidth, grid.top(), cellWidth, grid.height()),
               sundayBackground);
    // Only the weeks the month holds are visited; a cell whose entry is empty stays blank.
    for (int week = 0; week < month.weeks.size(); ++week)
        for (int column = 0; column < 7; ++column)
            if (const auto& day = month.weeks.at(week)[column])
                drawDay(page,
                        QRectF(grid.left() + column * cellWidth, grid.top() + week * rowHeight,
                               cellWidth, rowHeight),
                        *day);
    if (!month.gapText.isEmpty())
        drawGap(page, month, grid, cellWidth, rowHeight);

    // The lines come last, 0.15 mm wide, over all fills: seven horizontal and eight vertical lines
    // enclose the six by seven cells.
    p.setPen(QPen(lineColour, page.mm(0.15)));
    for (int row = 0; row <= weeksPerMonth; ++row)
        p.drawLine(QPointF(grid.left(), grid.top() + row * rowHeight),
                   QPointF(grid.right(), grid.top() + row * rowHeight));
    for (int column = 0; column <= 7; ++column)
        p.drawLine(QPointF(grid.left() + column * cellWidth, grid.top()),
                   QPointF(grid.left() + column * cellWidth, grid.bottom()));
}

// The title line at the top and the footer line at the bottom; answers the room between them.
QRectF drawFrame(const Page& page, const QString& title, const QString& footer) {
    QPainter& p = page.painter;
    p.setPen(Qt::black);
    p.setFont(page.font(14, true));
    // The title takes 1.4 lines of 14 pt bold, and the footer takes 1.4 lines of 8 pt at the
    // bottom edge.
    const double titleHeight = lineHeight(page) * 1.4;
    page.text(QRectF(page.area.left(), page.area.top(), page.area.width(), titleHeight), title,
              Qt::AlignLeft | Qt::AlignTop);
    p.setFont(page.font(8));
    const double footerHeight = lineHeight(page) * 1.4;
    page.text(QRectF(page.area.left(), page.area.bottom() - footerHeight, page.area.width(),
                     footerHeight),
              footer, Qt::AlignLeft | Qt::AlignBottom);
    return page.area.adjusted(0, titleHeight, 0, -footerHeight);
}

void drawCalendarPage(const Page& page, const YearSheet& sheet) {
    const QRectF room = drawFrame(page, sheet.title, sheet.footer);
    // Two months side by side on an upright page, three on a wide one.
    const int columns = page.area.width() > page.area.height() ? 3 : 2;
    // There are 6 rows with two columns and 4 rows with three.
    const int rows = 12 / columns;
    const double gap = page.mm(5);
    // Columns are 5 mm apart and rows 3 mm apart. On an upright page each month is (room width − 5
    // mm) / 2 wide.
    const double width = (room.width() - (columns - 1) * gap) / columns;
    const double height = (room.height() - (rows - 1) * gap * 0.6) / rows;
    // Needs twelve months in the sheet, because at() is called for every index from 0 to 11.
    for (int i = 0; i < 12; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        drawMonth(page, sheet.months.at(i),
                  QRectF(room.left() + column * (width + gap), room.top() + row * (height + gap * 0.6),
                         width, height));
    }
}

// The list of named days from the given line on; answers the first line not drawn.
qsizetype drawListPage(const Page& page, const YearSheet& sheet, qsizetype first, int number) {
    const QRectF room = drawFrame(page, listTitle.arg(sheet.title), pageNumberText.arg(number));
    QPainter& p = page.painter;
    p.setFont(page.font(8));
    const double line = lineHeight(page) * 1.25;
    // These are the column shares of the room width and sum to 1.0; each cell is drawn 2 mm
    // narrower than its share, so neighbouring texts keep a gap.
    const double widths[] = {0.16, 0.16, 0.14, 0.54};
    auto drawRow = [&](double y, const QStringList& cells) {
        double x = room.left();
        for (int column = 0; column < 4; ++column) {
            const double width = room.width() * widths[column];
            page.text(QRectF(x, y, width - page.mm(2), line), cells.at(column),
                      Qt::AlignLeft | Qt::AlignVCenter);
            x += width;
        }
    };
    p.setFont(page.font(8, true));
    // The captions are read with at() for four columns, so the sheet needs at least four captions.
    drawRow(room.top(), sheet.listCaptions);
    p.setPen(QPen(lineColour, page.mm(0.15)));
    p.drawLine(QPointF(room.left(), room.top() + line), QPointF(room.right(), room.top() + line));
    p.setFont(page.font(8));
    // The first entry starts 1.2 lines below the top, leaving room under the rule.
    double y = room.top() + line * 1.2;
    qsizetype index = first;
    // Stops at the end of the list or before the first line that would reach past the bottom of
    // the room; the caller continues from the returned index on the next page.
    for (; index < sheet.list.size() && y + line <= room.bottom(); ++index, y += line) {
        const SheetListLine& entry = sheet.list.at(index);
        // Entries whose weekday is exactly "Sonntag" get the Sunday text colour.
        p.setPen(entry.weekday == QLatin1String("Sonntag") ? sundayText : Qt::black);
        drawRow(y, {entry.gregorian, entry.julian, entry.weekday, entry.name});
    }
    return index;
}
} // namespace

bool paintYearSheets(QPagedPaintDevice& device, const QList<YearSheet>& sheets) {
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF full(0, 0, device.width(), device.height());
    const double pixelsPerMm = device.logicalDpiX() / 25.4;
    const double margin = 10 * pixelsPerMm;
    // The 10 mm margins come from here, because the PDF layout sets no margins of its own.
    const Page page{painter, pixelsPerMm, full.adjusted(margin, margin, -margin, -margin)};
    bool firstPage = true;
    // The device starts with one page already open, so only later pages call newPage(); if
    // newPage() fails, painting ends with false.
    auto nextPage = [&] {
        if (!firstPage && !device.newPage())
            return false;
        firstPage = false;
        return true;
    };
    for (const YearSheet& sheet : sheets) {
        if (!nextPage())
            return false;
        drawCalendarPage(page, sheet);
        // The calendar page counts as page 1 of each sheet, so list pages are numbered from 2,
        // starting again for every sheet.
        int number = 2;
        // The loop runs while list lines remain, so a sheet with an empty list gets no list page.
        for (qsizetype line = 0; line < sheet.list.size(); ++number) {
            if (!nextPage())
                return false;
            line = drawListPage(page, sheet, line, number);
        }
    }
    return painter.end();
}

QString writeYearSheetsPdf(const QString& path, const QList<YearSheet>& sheets,
                           QPageLayout::Orientation orientation) {
    SafeFile file(path);
    if (!file.open())
        return writeFailedText.arg(path, file.errorString());
    {
        // The writer lives in its own block, so it is destroyed before the file is committed or
        // its failure is reported.
        QPdfWriter writer(&file.device());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
        // At 600 dpi, pixelsPerMm in paintYearSheets is about 23.6.
        writer.setResolution(600);
        writer.setTitle(pdfTitle);
        writer.setCreator(pdfCreator);
        if (!paintYearSheets(writer, sheets)) {
            file.cancel();
            return writeFailedText.arg(path, file.errorString());
        }
    }
    // Every byte checked, the last block's too: a cut PDF never replaces the older file.
    if (!file.commit())
        return writeFailedText.arg(path, file.errorString());
    // An empty text means the file was written and committed.
    return {};
}
