#pragma once

#include <QKeyEvent>

// A key reaches a control's KeyDown handler first and, unless that took it, its KeyPress
// handler, as the handlers expect; true when one of them took it.
template <typename Down, typename Press>
bool passKeyThroughHandlers(QKeyEvent* key, Down keyDown, Press keyPress) {
    key->ignore();
    keyDown(key);
    if (!key->isAccepted())
        keyPress(key);
    return key->isAccepted();
}
