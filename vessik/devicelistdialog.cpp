#include <vessik/devicelistdialog.h>

#include <serial/portdiscovery.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QString usbId(const std::optional<quint16>& id) {
    return id ? QString::number(*id, 16).rightJustified(4, u'0').toUpper() : QString();
}

} // namespace

DeviceListDialog::DeviceListDialog(QWidget* parent)
    : QDialog(parent)
    , table_(new QTableWidget(this)) {
    setObjectName(u"DeviceListDialog"_s);
    setWindowTitle(tr("デバイスマネージャ"));
    table_->setObjectName(u"DeviceTable"_s);
    table_->setColumnCount(7);
    table_->setHorizontalHeaderLabels({tr("ポート"), tr("説明"), tr("製造元"), tr("シリアル番号"),
                                       u"VID"_s, u"PID"_s, tr("場所")});
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setStretchLastSection(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* again = buttons->addButton(tr("再検出"), QDialogButtonBox::ActionRole);
    connect(again, &QPushButton::clicked, this, &DeviceListDialog::refresh);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(buttons);
    resize(720, 260);
    refresh();
}

void DeviceListDialog::refresh() {
    const auto ports = presentSerialPorts();
    table_->setRowCount(int(ports.size()));
    for (int row = 0; row < ports.size(); ++row) {
        const SerialPortDescription& port = ports[row];
        const QStringList cells = {port.portName,      port.description,     port.manufacturer,
                                   port.serialNumber,  usbId(port.vendorId), usbId(port.productId),
                                   port.systemLocation};
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
}
