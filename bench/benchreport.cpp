/*
 * Formats the benchmark's numbers and prints its one table. For each Row, printTable looks up the
 * median time of its region and of its baseline in the Samples it points to, optionally from
 * another run, scaled or normalized. It derives the ratio and the memory multiple and compares
 * them with the row's goals. Check rows take a shorter path. All cells are collected first, so the
 * column widths are known before anything is printed; the file sizes and the notes marked with an
 * asterisk follow the table.
 */
#include "bench/benchreport.h"

namespace bench {

QString formatMs(double ms) {
    if (ms < 0)
        return QStringLiteral("—");
    if (ms < 0.1)
        return QString::number(ms * 1000, 'f', 2) + QStringLiteral(" µs");
    if (ms < 10)
        return QString::number(ms, 'f', 2) + QStringLiteral(" ms");
    if (ms < 10000)
        return QString::number(ms, 'f', 0) + QStringLiteral(" ms");
    return QString::number(ms / 1000, 'f', 1) + QStringLiteral(" s");
}

// Millions in both cases; from ten million on without decimals. For example 25000000 gives "25M"
// and 1234567 gives "1.23M"; a negative count gives a dash.
QString formatCount(qint64 n) {
    if (n < 0)
        return QStringLiteral("—");
    if (n >= 10'000'000)
        return QString::number(n / 1e6, 'f', 0) + QStringLiteral("M");
    return QString::number(n / 1e6, 'f', 2) + QStringLiteral("M");
}

// Rows must point at Samples that are still alive; Row::samples is read without a null test.
void printTable(const std::vector<Row>& rows, const QMap<qint64, qint64>& fileSizes) {
    const QStringList headings{QStringLiteral("Operation"),
                               QStringLiteral("Rows"),
                               QStringLiteral("Median"),
                               QStringLiteral("Baseline"),
                               QStringLiteral("Base median"),
                               QStringLiteral("Ratio"),
                               QStringLiteral("Goal"),
                               QStringLiteral("Peak mem/file"),
                               QStringLiteral("Instr. op / base"),
                               QStringLiteral("Met")};
    std::vector<QStringList> lines;
    for (const Row& row : rows) {
        const Samples& s = *row.samples;
        // Without another run's samples, the baseline region comes from the same run as the row's
        // own region.
        const Samples& baseSamples = row.baseSamples ? *row.baseSamples : s;
        const bool normalized = !row.normalizingRegion.isEmpty();
        // A region's median divided by the normalizing region's (-1 when either is missing).
        const auto normalizedMs = [&](const Samples& samples, const QString& region) {
            // medianMs gives a negative value when the region has no samples, and that value
            // passes through unnormalized.
            const double ms = samples.medianMs(region);
            if (!normalized || ms < 0)
                return ms;
            // Example: sort0 900 ms against sort0-base 600 ms gives 1.5. The same ratio in a
            // smaller run, 80 against 60, gives 1.33; their ratio, 1.13, is then compared with the
            // goal.
            const double by = samples.medianMs(row.normalizingRegion);
            return by > 0 ? ms / by : -1.0;
        };
        const double ms = normalizedMs(s, row.region);
        // baseScale turns another run's median into a per-row comparison. A 100 ms baseline at
        // 1,000,000 rows with a factor of 13.5 gives 1350 ms for a run of 13,500,000 rows.
        const double base = row.baseRegion.isEmpty()
                                ? -1
                                : normalizedMs(baseSamples, row.baseRegion) * row.baseScale;
        // Normalized values are plain ratios, so they are printed as numbers with two decimals,
        // not as times.
        const auto formatTime = [&](double value) {
            return normalized && value >= 0 ? QString::number(value, 'f', 2) : formatMs(value);
        };
        // Only a positive baseline gives a ratio. For example 30 ms against 20 ms gives 1.50,
        // which meets a goal of 2.
        const double ratio = ms >= 0 && base > 0 ? ms / base : -1;
        const qint64 memory = s.maxMemory(row.region);
        // Peak memory is the largest sample of the region. For example 150 MB against a 100 MB
        // file gives 1.50.
        const double memoryRatio =
            memory >= 0 && row.memoryBase > 0 ? double(memory) / row.memoryBase : -1;
        QString goal;
        // A row that was never measured cannot meet a goal. Each goal that is set must hold as
        // well.
        bool met = ms >= 0;
        // Rows without any goal show a dash in the last column instead of "yes" or "NO".
        const bool hasGoal = row.ratioGoal > 0 || row.msGoal > 0 || row.memoryGoal > 0;
        if (row.ratioGoal > 0) {
            goal = QStringLiteral("≤ %1×").arg(row.ratioGoal);
            met = met && ratio >= 0 && ratio <= row.ratioGoal;
        }
        if (row.msGoal > 0) {
            goal = QStringLiteral("≤ ") + formatMs(row.msGoal);
            met = met && ms <= row.msGoal;
        }
        if (row.memoryGoal > 0) {
            goal += QStringLiteral(", mem ≤ %1×").arg(row.memoryGoal);
            met = met && memoryRatio >= 0 && memoryRatio <= row.memoryGoal;
        }
        // A check row fills only the operation, row count, median, goal and met columns. It skips
        // every time lookup, since its region is empty.
        if (row.check >= 0) {
            lines.push_back({row.operation,
                             QString::number(row.rows),
                             row.check ? QStringLiteral("same") : QStringLiteral("differs"),
                             {},
                             {},
                             {},
                             QStringLiteral("same"),
                             {},
                             {},
                             row.check ? QStringLiteral("yes") : QStringLiteral("NO")});
            continue;
        }
        QString instructions;
        // Shown only for regions that callgrind counted. A baseline without a count shows a dash
        // after the slash.
        if (s.instructions.contains(row.region))
            instructions = formatCount(s.instructions.value(row.region)) + QStringLiteral(" / ") +
                           formatCount(s.instructions.value(row.baseRegion, -1));
        QString operation = row.operation;
        // The asterisk points to the note printed below the table.
        if (s.notes.contains(row.region))
            operation += QStringLiteral(" *");
        lines.push_back({operation, QString::number(row.rows), formatTime(ms), row.baseName,
                         formatTime(base), ratio >= 0 ? QString::number(ratio, 'f', 2) : QString(),
                         goal, memoryRatio >= 0 ? QString::number(memoryRatio, 'f', 2) : QString(),
                         instructions,
                         ms < 0     ? QStringLiteral("not run")
                         : !hasGoal ? QStringLiteral("—")
                         : met      ? QStringLiteral("yes")
                                    : QStringLiteral("NO")});
    }
    // Each column is as wide as its longest cell or its heading. Every line has as many cells as
    // there are headings.
    std::vector<qsizetype> widths(headings.size());
    for (qsizetype c = 0; c < headings.size(); ++c) {
        widths[c] = headings[c].size();
        for (const QStringList& line : lines)
            widths[c] = std::max(widths[c], line[c].size());
    }
    // Cells are padded on the right, so the columns line up in a monospaced terminal.
    const auto printLine = [&](const QStringList& cells) {
        QString text = QStringLiteral("|");
        for (qsizetype c = 0; c < cells.size(); ++c)
            text += QLatin1Char(' ') + cells[c].leftJustified(widths[c]) + QStringLiteral(" |");
        out() << text << '\n';
    };
    printLine(headings);
    // A dash rule as wide as each column separates the headings from the rows.
    QStringList rule;
    for (qsizetype w : widths)
        rule.append(QString(w, QLatin1Char('-')));
    printLine(rule);
    for (const QStringList& line : lines)
        printLine(line);
    out() << '\n';
    // Megabytes of a million bytes, one decimal; keyed by row count, so the smallest lexicon comes
    // first.
    for (auto it = fileSizes.begin(); it != fileSizes.end(); ++it)
        out() << "File of " << it.key() << " rows: " << QString::number(it.value() / 1e6, 'f', 1)
              << " MB\n";
    // Repeats each row's note in full, which the operation column only marks with an asterisk.
    for (const Row& row : rows)
        if (row.samples->notes.contains(row.region))
            out() << "* " << row.operation << " (" << row.rows
                  << " rows): " << row.samples->notes.value(row.region) << '\n';
    out().flush();
}

} // namespace bench
