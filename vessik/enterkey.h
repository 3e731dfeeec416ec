#pragma once

class QDialog;
class QKeyEvent;

// For forms without a default button: Enter clicks the push button that has the focus, as on
// any button of the desktop, and nothing else. True when the key was used up.
bool clickFocusedButtonOnEnter(QDialog& form, QKeyEvent* event);
