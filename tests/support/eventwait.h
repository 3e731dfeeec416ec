#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

// Runs the event loop until done() holds or timeoutMs passes; true when done() held. A ticking
// timer wakes the loop so the deadline is seen even when nothing else happens.
template <typename Done> bool waitUntil(Done done, int timeoutMs = 5000) {
    QElapsedTimer clock;
    clock.start();
    QTimer tick;
    tick.start(10);
    QEventLoop loop;
    while (!done()) {
        if (clock.hasExpired(timeoutMs)) {
            return false;
        }
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}
