#pragma once

#include <QCoreApplication>
#include <QString>

// The caption of the main window when no file is current, and of the program's message boxes.
inline QString applicationTitle() {
    return QCoreApplication::translate("AppInfo", "Vessik 試作版 Ver.1.36 (2023/11/14)");
}
