// The reading aid, given any pasted text (bytes read as the command line reads a file): its
// findings lie in the text, in text order, each where it says; and re-reading after a change
// gives what reading the changed text anew gives.

#include "fuzz/fuzzcheck.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "reading/readinglexicon.h"
#include "reading/textreading.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace {

std::shared_ptr<const ReadingLexicon> lexicon() {
    static const auto built = [] {
        LexiconTable table;
        for (const char* term : {"Tagelöhner", "Hüfner", "Kätner", "colonus", "uxor",
                                 "copulieren", "ex legitimo thoro", "A. D.", "a. D.", "sel.",
                                 "Mstr.", "Wittib", "filius", "filia"})
            table.appendRow(QString::fromUtf8(term));
        return std::make_shared<const ReadingLexicon>(table.snapshot());
    }();
    return built;
}

QString placed(const QString& text, const std::vector<Finding>& findings) {
    qsizetype last = 0;
    for (const Finding& f : findings) {
        if (f.position < last)
            return QStringLiteral("findings out of text order");
        last = f.position;
        if (f.position < 0 || f.length < 0 || f.position + f.length > text.size())
            return QStringLiteral("a finding outside the text");
        if (f.written != text.mid(f.position, f.length))
            return QStringLiteral("a finding's words are not where it says");
        // (lastIndexOf with -1 would search from the end.)
        const qsizetype lineStart =
            f.position == 0 ? 0 : text.lastIndexOf(u'\n', f.position - 1) + 1;
        if (f.line != text.left(f.position).count(u'\n') + 1 ||
            f.column != text.mid(lineStart, f.position - lineStart).toUcs4().size() + 1)
            return QStringLiteral("a finding's line or column is wrong");
        if (f.tsvLine().contains(u'\n'))
            return QStringLiteral("a TSV line with a line break");
    }
    return {};
}

QStringList lines(const std::vector<Finding>& findings) {
    QStringList all;
    for (const Finding& f : findings)
        all.append(f.tsvLine());
    return all;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 4096)
        return 0;
    const QString text = QString::fromUtf8(
        normalizedUtf8(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))));
    ReadingOptions options;
    options.year = 1750;
    TextReading reading(lexicon(), nullptr, options);
    reading.setText(text);
    if (const QString problem = placed(text, reading.findings()); !problem.isEmpty())
        requireNoProblem(problem + QStringLiteral(" in: ") + text);

    // A change in the middle: the first byte says how much is taken out, the rest is put in.
    const qsizetype at = text.size() / 2;
    const qsizetype removed = size > 0 ? std::min<qsizetype>(data[0] % 16, text.size() - at) : 0;
    const QString inserted = text.left(std::min<qsizetype>(8, at));
    QString changed = text;
    changed.replace(at, removed, inserted);
    reading.changeText(changed, at, removed, inserted.size());
    const auto fresh = readText(changed, options, *lexicon());
    if (lines(reading.findings()) != lines(fresh))
        requireNoProblem(QStringLiteral("re-reading after a change differs from reading anew: ") +
                         changed);
    return 0;
}
