#pragma once

#include "eventwait.h"

#include <ui/consoleview.h>
#include <vessik/mainform.h>

#include <QComboBox>
#include <QPushButton>
#include <QString>

// The simulated module on a real window, reached as the user reaches it: picked in the port list
// and opened with the port button. True when the port is open.
inline bool openSimulatedPort(TVessik_MainForm& form) {
    auto* ports = form.findChild<QComboBox*>(QStringLiteral("ComboBox4"));
    ports->setCurrentIndex(ports->findText(QStringLiteral("(SIM)"), Qt::MatchContains));
    form.findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();
    return form.session().isOpen();
}

// Sends a line as the console does; true once the console shows `shown` after what it showed
// before, false when timeoutMs passes first (the module's prompt ">" says the line was taken).
inline bool answers(TVessik_MainForm& form, const QString& line, const QString& shown,
                    int timeoutMs = 5000) {
    const ConsoleView* console = form.findChild<ConsoleView*>(QStringLiteral("Memo2"));
    const qsizetype before = console->toPlainText().size();
    form.session().sendString(line);
    return waitUntil([&] { return console->toPlainText().mid(before).contains(shown); }, timeoutMs);
}
