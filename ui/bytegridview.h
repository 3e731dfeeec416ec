#pragma once

#include <core/monitor/bytemonitor.h>

#include <QHash>
#include <QKeyEvent>
#include <QPixmap>

#include <QPainter>
#include <QTableView>

class ByteGridModel;

// The byte monitor on screen: 256 columns of 18 by 16 pixels, black, no scroll bars. It draws each
// cell as its ByteMonitor says and leaves the keys to its owner (keyDown), so the rules stay in
// the monitor.
class ByteGridView : public QTableView {
    Q_OBJECT
public:
    explicit ByteGridView(ByteMonitor& monitor, QWidget* parent = nullptr);

    // The monitor has changed: repaint once and show its current cell.
    void refresh();
    // Show the monitor's current cell without repainting the content.
    void followCurrentCell();

    // The selected block; the current cell when nothing is selected.
    ByteMonitor::Selection selectedBlock() const;

    QFont cellFont() const { return cellFont_; }
    QFont smallCellFont() const { return smallCellFont_; }

    // Draws the monitor's cell from the picture kept under its look's key (ByteMonitor::cellKey),
    // made from the look the first time. A streaming module changes every cell on screen many
    // times a second, while only a few hundred looks ever occur.
    void paintCell(QPainter* painter, const QRect& rect, int row, int column, bool selected);

Q_SIGNALS:
    void keyDown(QKeyEvent* event);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    ByteMonitor& monitor_;
    ByteGridModel* model_;
    QFont cellFont_;
    QFont smallCellFont_;
    QHash<quint64, QPixmap> pictures_;
    QSize pictureSize_;
};

// Draws one cell as the monitor's look says, with the selection laid over it.
void paintByteCell(QPainter* painter, const QRect& rect, const ByteMonitor::CellLook& look,
                   const QFont& font, const QFont& smallFont, bool selected);
