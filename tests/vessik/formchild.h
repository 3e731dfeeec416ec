#pragma once

#include <QObject>
#include <QString>

#include <gtest/gtest.h>

// A control of a window, found by its object name as a user's tools would; a missing control
// fails the test instead of crashing it.
template <typename T> T* childOf(const QObject& window, const QString& name) {
    T* found = window.findChild<T*>(name);
    EXPECT_NE(found, nullptr) << "no control " << name.toStdString();
    return found;
}
