#pragma once

#include "mainwindow/lexikon.h"
#include "support/scriptedprompts.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A main window over a temporary folder, with scripted prompts. When a default lexicon is given,
// it lies in the folder as "Lexikon.LEX" before the window opens (and so is loaded).
struct WindowFixture {
    QTemporaryDir folder;
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<Lexikon> window;

    explicit WindowFixture(const QByteArray& defaultLexicon = {}) {
        if (!defaultLexicon.isNull()) {
            QFile file(path(QStringLiteral("Lexikon.LEX")));
            if (file.open(QIODevice::WriteOnly))
                file.write(defaultLexicon);
        }
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        window = std::make_unique<Lexikon>(std::move(scripted), folder.path());
    }
    QString path(const QString& name) const { return folder.filePath(name); }
};
