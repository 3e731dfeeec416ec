/*
 * Sets up main-window file tests on top of MainFormTest: scripted file dialogs, helpers to write
 * and read files in the test's folder, opening a file through the window's open action, and
 * reading the recent-files items and the recovery folder. XDG_DATA_HOME points into the test's
 * folder for the length of each test, so recovered texts from tests running side by side stay
 * apart.
 */
#pragma once

#include "environmentsetting.h"
#include "mainformfixture.h"
#include "scriptedfiledialogs.h"

#include <ui/codeeditor.h>
#include <vessik/recoverystore.h>

#include <QAction>
#include <QDir>
#include <QFile>

// The window with scripted file dialogs, files of the test's own in its folder, and recovered
// texts kept in a data folder of the test's own: tests run side by side.
class FilesTest : public MainFormTest {
protected:
    // SetUp points XDG_DATA_HOME at the data folder inside the test's folder, and TearDown puts
    // back the value it had before.
    void SetUp() override { dataHome.set(folder.filePath(u"data"_s).toLocal8Bit()); }
    void TearDown() override { dataHome.restore(); }

    CodeEditor* editor() const { return child<CodeEditor>(u"SynEdit1"_s); }

    // If the file cannot be opened, a failure is recorded, but the path is still returned.
    QString fileWith(const QString& name, const QByteArray& bytes) const {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // A missing or unreadable file gives an empty array, the same as an empty file.
    static QByteArray contentsOf(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The path is queued as the scripted open dialog's next answer before N2 is triggered, so the
    // dialog hands that path to the window.
    void open(const QString& path) {
        files.openAnswers << path;
        child<QAction>(u"N2"_s)->trigger();
    }

    // The item names are File%1 followed by 1. For example, n = 1 gives File11 and n = 10 gives
    // File101. Only the visible items are listed, in menu order.
    QStringList recentItems() const {
        QStringList shown;
        for (int n = 1; n <= 10; ++n) {
            auto* item = child<QAction>(u"File%1"_s.arg(n) + u'1');
            if (item->isVisible())
                shown << item->text();
        }
        return shown;
    }

    // Lists only files whose names start with recovered-, sorted by name.
    QStringList recovered() const {
        return QDir(recoveryFolder()).entryList({u"recovered-*"_s}, QDir::Files, QDir::Name);
    }

    // Reads the file that sorts last by name.
    QByteArray lastRecovered() const {
        return contentsOf(QDir(recoveryFolder()).filePath(recovered().last()));
    }

    ScriptedFileDialogs files;
    EnvironmentSetting dataHome{"XDG_DATA_HOME"};
};
