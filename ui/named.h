#pragma once

#include <QString>

// A new control with its object name, the name the window's handlers and tests know it by.
template <typename T> T* named(T* widget, const QString& name) {
    widget->setObjectName(name);
    return widget;
}
