#pragma once

class QWidget;

// A desktop session that ends, a kill or Ctrl+C in the terminal asks the program to end (see
// SignalWatcher). From this call on, each such request ends the program whatever it is doing: an
// open modal box, and any that opens while the program ends, is closed as if cancelled; the main
// window closes as the user's close would, so the port is closed and the settings are written; then
// the event loop ends. Called before anything can show a box, so a box at start-up is no trap
// either.
void endProgramOnTerminationSignals();

// The window a termination signal closes. A signal that came while it was being created closes
// it as soon as it is given here.
void closeWindowOnTerminationSignals(QWidget* window);

// Whether a termination signal is ending the program: nobody is there to answer a question, so
// nothing may wait for one.
bool endingOnTerminationSignal();
