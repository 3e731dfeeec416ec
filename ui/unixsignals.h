#pragma once

class QWidget;

// A desktop session that ends sends SIGTERM or SIGHUP, Ctrl+C in a terminal SIGINT: each closes
// the window as the user's close would, so the port is closed and the settings are written.
void closeWindowOnTerminationSignals(QWidget* window);
