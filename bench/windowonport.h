#pragma once

#include <vessik/mainform.h>

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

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
