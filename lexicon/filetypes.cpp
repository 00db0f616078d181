/*
 * Holds the program's fixed list of four file types and derives the forms the dialogs need from
 * it: the names joined by ";" and one name filter per type. dialogFilters keeps the list's order,
 * so preferredDialogFilter can pick a type by its position.
 */
#include "lexicon/filetypes.h"

FileTypes::FileTypes()
    : m_types{
          {QStringLiteral("text"), {}, QStringLiteral("TEXT"), QStringLiteral("R*ch")},
          {QStringLiteral("alle"), {}, QStringLiteral("????"), QStringLiteral("????")},
          {QStringLiteral("Lexikon"), {QStringLiteral(".lex")}, QStringLiteral("????"), {}},
          {QStringLiteral("special/any"), {}, QStringLiteral("????"), {}},
      } {}

const FileTypes& FileTypes::shared() {
    // A function-local static, so it is built once, on the first call, and the language makes that
    // first construction thread-safe.
    static const FileTypes types;
    return types;
}

QString FileTypes::filterText() const {
    QStringList names;
    for (const FileType& type : m_types)
        names.append(type.name);
    return names.join(QLatin1Char(';'));
}

QStringList FileTypes::dialogFilters() const {
    // Files carry no type codes here: "text" stands for text files, including lexicons, and
    // "alle" and "special/any" match every file. Extensions are matched in either case.
    QStringList filters;
    for (const FileType& type : m_types) {
        QStringList patterns;
        if (type.name == QLatin1String("text")) {
            patterns = {QStringLiteral("*.txt"), QStringLiteral("*.TXT"), QStringLiteral("*.lex"),
                        QStringLiteral("*.LEX")};
        } else if (type.extensions.isEmpty()) {
            patterns = {QStringLiteral("*")};
        } else {
            // Each extension is offered in both cases: ".lex" gives "*.lex *.LEX".
            for (const QString& extension : type.extensions)
                patterns << QLatin1Char('*') + extension.toLower()
                         << QLatin1Char('*') + extension.toUpper();
        }
        filters.append(type.name + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    }
    return filters;
}

QString FileTypes::preferredDialogFilter() const {
    // Position 2 is "Lexikon", so this gives "Lexikon (*.lex *.LEX)". It depends on the order in
    // the constructor's list.
    return dialogFilters().at(2);
}
