/*
 * Tests stand in for the program's file dialogs with this class: the constructor installs the
 * object through setFileDialogs and the destructor removes it, so it must outlive every window
 * that opens a dialog. Each call records what the dialog was shown, then takes the front of its
 * own answer queue. Tests queue answers before acting and read the records afterwards.
 */
#pragma once

#include <vessik/filedialogs.h>

#include <QList>

// File dialogs for tests: every opening is recorded and answered from a script (Cancel when it
// has run out); nothing ever blocks. Installed for the object's lifetime.
class ScriptedFileDialogs final : public FileDialogs {
public:
    // What one save dialog was opened with, appended to saveRequests in call order.
    struct SaveRequest {
        QString folder;
        QString proposedName;
        int filterChoice;
    };

    ScriptedFileDialogs() { setFileDialogs(this); }
    ~ScriptedFileDialogs() override { setFileDialogs(nullptr); }

    std::optional<QString> openProgram(QWidget*, const QString& folder) override {
        openFolders << folder;
        return openAnswers.isEmpty() ? std::nullopt : openAnswers.takeFirst();
    }

    std::optional<SaveChoice> saveProgram(QWidget*, const QString& folder,
                                          const QString& proposedName, int filterChoice) override {
        saveRequests << SaveRequest{folder, proposedName, filterChoice};
        return saveAnswers.isEmpty() ? std::nullopt : saveAnswers.takeFirst();
    }

    // Only the answer queue is used; no record is kept of the opening.
    std::optional<QString> openPdf(QWidget*) override {
        return pdfAnswers.isEmpty() ? std::nullopt : pdfAnswers.takeFirst();
    }

    // This and chooseConsoleLog share consoleNames, so that list interleaves both dialogs in call
    // order, while their answers come from separate queues.
    std::optional<QString> saveConsoleText(QWidget*, const QString& proposedName) override {
        consoleNames << proposedName;
        return consoleAnswers.isEmpty() ? std::nullopt : consoleAnswers.takeFirst();
    }

    std::optional<QString> chooseConsoleLog(QWidget*, const QString& proposedName) override {
        consoleNames << proposedName;
        return logAnswers.isEmpty() ? std::nullopt : logAnswers.takeFirst();
    }

    // Like the console pair: both plot dialogs record into graphNames but answer from
    // pictureAnswers and tableAnswers respectively.
    std::optional<QString> saveGraphPicture(QWidget*, const QString& proposedName) override {
        graphNames << proposedName;
        return pictureAnswers.isEmpty() ? std::nullopt : pictureAnswers.takeFirst();
    }

    std::optional<QString> saveGraphTable(QWidget*, const QString& proposedName) override {
        graphNames << proposedName;
        return tableAnswers.isEmpty() ? std::nullopt : tableAnswers.takeFirst();
    }

    void showAbout(QWidget*) override { ++aboutShown; }

    QStringList openFolders;
    QList<std::optional<QString>> openAnswers;
    QList<SaveRequest> saveRequests;
    QList<std::optional<SaveChoice>> saveAnswers;
    QList<std::optional<QString>> pdfAnswers;
    // The names the console's save and log dialogs proposed.
    QStringList consoleNames;
    QList<std::optional<QString>> consoleAnswers;
    QList<std::optional<QString>> logAnswers;
    // The names the plot window's save dialogs proposed.
    QStringList graphNames;
    QList<std::optional<QString>> pictureAnswers;
    QList<std::optional<QString>> tableAnswers;
    // Counts showAbout calls, which neither record a name nor take an answer.
    int aboutShown = 0;
};
