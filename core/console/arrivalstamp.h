#pragma once

#include <QString>
#include <QTime>

// When a console line came, as the console's margin shows it: "09:41:07.250".
QString arrivalStampText(const QTime& when);
