#include "reading/finding.h"

#include <QStringList>

QString termMatchText(TermMatch match) {
    switch (match) {
    case TermMatch::Exact:
        return QStringLiteral("genau");
    case TermMatch::Inflected:
        return QStringLiteral("Form von");
    case TermMatch::Spelling:
        return QStringLiteral("Schreibweise von");
    }
    return {};
}

QString findingKindText(FindingKind kind) {
    switch (kind) {
    case FindingKind::Term:
        return QStringLiteral("Begriff");
    case FindingKind::Date:
        return QStringLiteral("Datum");
    case FindingKind::Age:
        return QStringLiteral("Alter");
    case FindingKind::Unknown:
        return QStringLiteral("Unbekannt");
    }
    return {};
}

QString Finding::meaning() const {
    return {};
}

QString Finding::tsvLine() const {
    return {};
}
