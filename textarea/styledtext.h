#pragma once

#include <QString>

#include <utility>
#include <vector>

// Plain text with bold runs: the text of the description area. Positions are UTF-16 characters;
// line breaks are line feeds. The runs are kept apart from the characters, so that an edit costs
// the move of the characters behind it and a walk over the few runs, never a copy of the text.
class StyledText {
public:
    // A bold range [start, end).
    struct Run {
        qsizetype start = 0;
        qsizetype end = 0;
        bool operator==(const Run&) const = default;
    };
    // How inserted characters are formatted: like the character at the caret (typing), plain
    // (pasted and dropped text) or bold.
    enum class Format { FollowCaret, Plain, Bold };

    // Line ends of every kind (CR LF, CR, paragraph and line separators, the text frame marks) as
    // one line feed each.
    static QString withLineFeeds(QString text);

    const QString& text() const { return m_text; }
    qsizetype size() const { return m_text.size(); }

    // Replaces the whole text; it is plain afterwards.
    void setText(const QString& text);
    // Inserts text (its line ends made line feeds) and answers how many characters went in.
    qsizetype insert(qsizetype position, const QString& text, Format format);
    void remove(qsizetype position, qsizetype length);

    // Whether the character at position is bold.
    bool isBold(qsizetype position) const;
    // Whether every character of [from, to) is bold.
    bool isBold(qsizetype from, qsizetype to) const;
    // The format typed text takes at the caret: that of the character before it, at the start of
    // a paragraph that of the paragraph's first character.
    bool boldAtCaret(qsizetype caret) const;
    void setBold(qsizetype from, qsizetype to);
    // Makes [from, to) plain; the runs around it keep their other parts.
    void setPlain(qsizetype from, qsizetype to);
    const std::vector<Run>& boldRuns() const { return m_runs; }
    // The bold runs that meet [from, to), cut to it.
    std::vector<Run> boldRuns(qsizetype from, qsizetype to) const;

    // The characters before the first line feed; kept up to date with each edit.
    qsizetype firstLineLength() const { return m_firstBreak < 0 ? m_text.size() : m_firstBreak; }

    // Word moves as Ctrl+Left and Ctrl+Right make them: to the start of the previous word, and
    // past the current word and the blanks behind it.
    qsizetype previousWord(qsizetype position) const;
    qsizetype nextWord(qsizetype position) const;
    // The word a double click at position selects, as [start, end).
    std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;

private:
    enum class Kind { Blank, Word, Mark };
    Kind kindAt(qsizetype position) const;
    void addRun(qsizetype from, qsizetype to);

    QString m_text;
    std::vector<Run> m_runs;     // sorted, apart from each other
    qsizetype m_firstBreak = -1; // the first line feed, -1 for none
};
