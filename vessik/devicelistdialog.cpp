/*
 * Lists the serial ports that presentSerialPorts reports in a seven-column read-only table, one
 * row per port, with a hint shown above it. The constructor builds the table, the Close and 再検出
 * buttons and the hint, then calls refresh once. Pressing 再検出 calls refresh again. Each refresh
 * sets the row count to the current number of ports and writes every cell anew, so rows left from
 * an earlier, longer list go away.
 */
#include <vessik/devicelistdialog.h>

#include <serial/portdiscovery.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Formats an id as four upper-case hex digits, zero-padded, so 0x403 gives "0403". A port that
// reports no id gets an empty cell.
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

    // An empty list says what to do, not just that there is nothing.
    hint_ = new QLabel(tr("シリアルポートが見つかりません．\n"
                          "USB シリアル変換器をつないで［再検出］を押すか、"
                          "dalvo1-sim などの端末のパス（/dev/pts/5 など）をポート欄に入力して"
                          "［OPEN］を押してください．"),
                       this);
    hint_->setObjectName(u"DeviceListHint"_s);
    hint_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(hint_);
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
        // The cells are written in the order of the header labels. A column added to one must also
        // be added to the other and to setColumnCount.
        for (int column = 0; column < cells.size(); ++column)
            table_->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    table_->resizeColumnsToContents();
    // The hint shows only while no port is found, and it hides again once one appears.
    hint_->setVisible(ports.isEmpty());
}
