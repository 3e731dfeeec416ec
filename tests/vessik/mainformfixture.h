#pragma once

#include "formchild.h"

#include "pseudoterminal.h"
#include "scriptedmessageboxes.h"
#include <ui/consoleview.h>
#include <vessik/mainform.h>

#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

// A main window on its own settings file in a folder of its own, with a pseudo-terminal in its
// port list and scripted message boxes.
class MainFormTest : public ::testing::Test {
protected:
    QString settingsPath() const { return folder.filePath(QStringLiteral("Vessik.ini")); }

    void writeSettings(const QByteArray& bytes) {
        QFile file(settingsPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray writtenSettings() {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The window with the far end's terminal, or another port path, in its port list.
    TVessik_MainForm& start() { return startWithPort(far.isValid() ? far.slavePath() : QString()); }

    // The window with the far end's terminal opened as the user opens it.
    TVessik_MainForm& startOpen() {
        TVessik_MainForm& f = start();
        child<QComboBox>(QStringLiteral("ComboBox4"))->setCurrentIndex(entryOf(far.slavePath()));
        child<QPushButton>(QStringLiteral("SpeedButton1"))->click();
        EXPECT_TRUE(f.session().isOpen()) << boxes.messages.join(u'|').toStdString();
        return f;
    }

    TVessik_MainForm& startWithPort(const QString& portPath) {
        StartOptions options;
        options.settingsPath = settingsPath();
        options.programFolder = folder.path();
        options.listSystemPorts = false;
        if (!portPath.isEmpty())
            options.extraPorts << portPath;
        form = std::make_unique<TVessik_MainForm>(options);
        return *form;
    }

    // Closes the window as the user does; the settings file is written.
    void closeForm() {
        if (form)
            form->close();
        form.reset();
    }

    template <typename T> T* child(const QString& name) const { return childOf<T>(*form, name); }

    ConsoleView* console() const { return child<ConsoleView>(u"Memo2"_s); }

    // Types text at the end of the console and presses Enter, as a user at the prompt does.
    void enterLine(const QString& text) {
        console()->moveCursor(QTextCursor::End);
        console()->insertPlainText(text);
        QTest::keyClick(console(), Qt::Key_Return);
    }

    int entryOf(const QString& portName) const {
        return child<QComboBox>(u"ComboBox4"_s)->findText(portName, Qt::MatchContains);
    }

    QTemporaryDir folder;
    PseudoTerminal far;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TVessik_MainForm> form;
};
