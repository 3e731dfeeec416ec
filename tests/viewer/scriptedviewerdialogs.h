#pragma once

#include <viewer/viewerdialogs.h>

#include <QList>
#include <QStringList>

// The viewer's file dialogs for tests: every opening is recorded and answered from a script
// (Cancel when it has run out); nothing ever blocks. Installed for the object's lifetime.
class ScriptedViewerDialogs final : public ViewerDialogs {
public:
    ScriptedViewerDialogs() { setViewerDialogs(this); }
    ~ScriptedViewerDialogs() override { setViewerDialogs(nullptr); }

    std::optional<QString> openTextFile(QWidget*) override {
        ++textOpenings;
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }

    std::optional<TextSaveChoice> saveTextFile(QWidget*, const QString& proposedPath) override {
        proposedPaths << proposedPath;
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }

    std::optional<QString> openPdfFile(QWidget*) override {
        ++pdfOpenings;
        return pdfAnswers.isEmpty() ? std::nullopt : pdfAnswers.takeFirst();
    }

    int textOpenings = 0;
    QList<std::optional<QString>> openAnswers;
    QStringList proposedPaths;
    QList<std::optional<TextSaveChoice>> saveAnswers;
    int pdfOpenings = 0;
    QList<std::optional<QString>> pdfAnswers;
};
