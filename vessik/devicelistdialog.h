#pragma once

#include <QDialog>

class QLabel;
class QTableWidget;

// Every serial device the system has, with what it says about itself: where a port list entry
// comes from, and which adapter is which when several are plugged in.
class DeviceListDialog : public QDialog {
    Q_OBJECT
public:
    explicit DeviceListDialog(QWidget* parent = nullptr);

public Q_SLOTS:
    void refresh();

private:
    QTableWidget* table_;
    QLabel* hint_ = nullptr;
};
