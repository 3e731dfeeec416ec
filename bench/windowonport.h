#pragma once

#include <vessik/mainform.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <fcntl.h>
#include <memory>
#include <stdlib.h>
#include <termios.h>

// The main window on settings of its own in folder, shown, with the port at portPath open.
inline std::unique_ptr<TVessik_MainForm> windowOnPort(const QTemporaryDir& folder,
                                                      const QString& portPath) {
    StartOptions options;
    options.settingsPath = folder.filePath(QStringLiteral("Vessik.ini"));
    options.programFolder = folder.path();
    options.listSystemPorts = false;
    options.extraPorts << portPath;
    auto form = std::make_unique<TVessik_MainForm>(options);
    form->show();
    auto* ports = form->findChild<QComboBox*>(QStringLiteral("ComboBox4"));
    ports->setCurrentIndex(ports->findText(portPath, Qt::MatchContains));
    form->findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    return form;
}

// A raw pseudo-terminal to play the module on: its far end's descriptor and the path the window
// opens, or -1 when none can be had.
struct RawTerminal {
    int master = -1;
    QString portPath;
};

inline RawTerminal openRawTerminal() {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        return {};
    termios raw{};
    tcgetattr(master, &raw);
    cfmakeraw(&raw);
    tcsetattr(master, TCSANOW, &raw);
    return {master, QString::fromLocal8Bit(ptsname(master))};
}
