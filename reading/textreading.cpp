#include "reading/textreading.h"

#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"

std::vector<Finding> readText(const QString&, const ReadingOptions&, const ReadingLexicon&,
                              const OrdinaryWords*) {
    return {};
}

struct TextReading::State {
    std::shared_ptr<const ReadingLexicon> lexicon;
    std::shared_ptr<const OrdinaryWords> ordinaryWords;
    ReadingOptions options;
    QString text;
    std::vector<Finding> findings;
    int entriesReadLast = 0;
};

TextReading::TextReading(std::shared_ptr<const ReadingLexicon> lexicon,
                         std::shared_ptr<const OrdinaryWords> ordinaryWords,
                         ReadingOptions options)
    : m_state(std::make_unique<State>()) {
    m_state->lexicon = std::move(lexicon);
    m_state->ordinaryWords = std::move(ordinaryWords);
    m_state->options = std::move(options);
}
TextReading::~TextReading() = default;

void TextReading::setText(const QString& text) {
    m_state->text = text;
    m_state->findings = readText(text, m_state->options, *m_state->lexicon,
                                 m_state->ordinaryWords.get());
}

void TextReading::changeText(const QString& newText, qsizetype, qsizetype, qsizetype) {
    setText(newText);
}

void TextReading::setOptions(const ReadingOptions& options) {
    m_state->options = options;
    setText(m_state->text);
}

const QString& TextReading::text() const {
    return m_state->text;
}
const ReadingOptions& TextReading::options() const {
    return m_state->options;
}
const std::vector<Finding>& TextReading::findings() const {
    return m_state->findings;
}
int TextReading::entriesReadLast() const {
    return m_state->entriesReadLast;
}
