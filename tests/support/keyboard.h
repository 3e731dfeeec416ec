#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

// Keys sent where a keyboard sends them: to the widget that holds the focus, which is not always
// the one a test would pick (a combo box holds it for its line edit).

inline void pressKey(Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    QTest::keyClick(focused, key, held);
}

// Text as typed, one character after another; QTest::keyClicks cannot type non-ASCII text.
inline void typeText(const QString& text) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "no widget has the focus";
    for (const QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent up(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focused, &down);
        QApplication::sendEvent(focused, &up);
    }
}
