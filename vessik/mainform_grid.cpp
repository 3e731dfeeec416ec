/*
 * Forwards the byte monitor's handlers to byteMonitor_, which holds all the state. The two scroll
 * buttons start a held scroll on mouse-down, with direction 1 or 2, and stop it on mouse-up with
 * 0, while each Timer2 tick moves the grid by one step.
 */
#include <vessik/mainform.h>

#include <vessik/bytemonitorpane.h>

// The byte monitor is a part of its own; the handlers by their names forward to it.

void TVessik_MainForm::putStrToSg(const QString& sent) {
    byteMonitor_->putStrToSg(sent);
}

void TVessik_MainForm::StringGrid1DrawCell(QPainter* painter, int column, int row,
                                           const QRect& rect, bool selected) {
    byteMonitor_->drawCell(painter, column, row, rect, selected);
}

void TVessik_MainForm::StringGrid1KeyDown(QKeyEvent* event) {
    byteMonitor_->keyDown(event);
}

void TVessik_MainForm::N161Click() {
    byteMonitor_->copyHexadecimal();
}

void TVessik_MainForm::N101Click() {
    byteMonitor_->copyDecimal();
}

void TVessik_MainForm::SpeedButton11MouseDown() {
    // Scrolling continues through Timer2Timer ticks until the matching mouse-up passes 0.
    byteMonitor_->scrollWhileHeld(1);
}

void TVessik_MainForm::SpeedButton11MouseUp() {
    byteMonitor_->scrollWhileHeld(0);
}

void TVessik_MainForm::SpeedButton12MouseDown() {
    byteMonitor_->scrollWhileHeld(2);
}

void TVessik_MainForm::SpeedButton12MouseUp() {
    byteMonitor_->scrollWhileHeld(0);
}

void TVessik_MainForm::Timer2Timer() {
    byteMonitor_->scrollStep();
}
