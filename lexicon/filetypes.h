#pragma once

#include <QString>
#include <QStringList>

// The file types that the open and save dialogs offer, in this order.
struct FileType {
    QString name;
    QStringList extensions; // with the leading dot
    QString typeCode;
    QString creatorCode;
};

class FileTypes {
public:
    FileTypes();
    // The one set of the program, created on first use (at start-up).
    static const FileTypes& shared();

    const QList<FileType>& all() const { return m_types; }
    // All names as one text: "text;alle;Lexikon;special/any".
    QString filterText() const;
    // The same types as name filters for the platform's file dialogs.
    QStringList dialogFilters() const;
    // The filter that a dialog selects first: the lexicon files.
    QString preferredDialogFilter() const;

private:
    QList<FileType> m_types;
};
