#pragma once

#include "eventwait.h"
#include "geometryprinters.h"

#include <vessik/dialogforms.h>
#include <vessik/mainform.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

// The window's frame as the window manager drew it: asked of the toolkit's platform window,
// which learns it from the manager once the window is on the screen.
inline QRect drawnFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameGeometry() : QRect();
}

// Until the window is on the screen inside the frame the window manager gave it.
inline bool waitFramed(const QWidget& window, int timeoutMs = 5000) {
    return waitUntil(
        [&] {
            const QWindow* handle = window.windowHandle();
            return window.isVisible() && handle && handle->isExposed() &&
                   !handle->frameMargins().isNull();
        },
        timeoutMs);
}

// These tests are about the frames a real window manager draws: they run on X11 under openbox,
// which under-window-manager.sh starts for them.
class UnderWindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through tests/wm/under-window-manager.sh";
    }

    QRect workArea() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

// The workbench's main window with its forms, as the program starts it, on a settings file and
// in a folder of the test's own; it talks to no viewer.
class MainWindowUnderWindowManager : public UnderWindowManager {
protected:
    QString settingsPath() const { return folder.filePath(QStringLiteral("Vessik.ini")); }

    TVessik_MainForm& start() {
        StartOptions options;
        options.settingsPath = settingsPath();
        options.programFolder = folder.path();
        options.listSystemPorts = false;
        options.viewerClass =
            QStringLiteral("VessikFrameTestViewer%1").arg(QCoreApplication::applicationPid());
        form = std::make_unique<TVessik_MainForm>(options);
        createForms(form.get());
        form->show();
        EXPECT_TRUE(waitFramed(*form));
        return *form;
    }

    // Closes the window as the user does; the settings file is written.
    void closeWindow() {
        form->close();
        form.reset();
    }

    QTemporaryDir folder;
    std::unique_ptr<TVessik_MainForm> form;
};
