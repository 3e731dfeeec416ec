/*
 * Shows a ByteMonitor as a fixed grid of ByteMonitor::kRows by kColumns cells. ByteGridModel
 * serves each cell's text and repaints only the columns the monitor reports as changed, and the
 * delegate passes every paint to ByteGridView::paintCell, which draws the cell's look into a
 * pixmap kept under the look's key. The monitor's current cell and the view's are kept in step
 * both ways: refresh and followCurrentCell move the view to the monitor's cell, and currentChanged
 * writes a cell the user picks back to the monitor. Keys go first to keyDown and reach the table
 * only when no slot accepts them.
 */
#include <ui/bytegridview.h>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kColumnWidth = 18;
constexpr int kRowHeight = 16;
// Each section is a cell plus one pixel of grid line, so columns are 19 pixels apart and rows 17.
constexpr int kGridLine = 1;

QColor fillColour(ByteMonitor::Fill fill) {
    switch (fill) {
    case ByteMonitor::Fill::LightOrange:
        return {252, 203, 131};
    case ByteMonitor::Fill::SkyBlue:
        return {166, 202, 240};
    case ByteMonitor::Fill::Red:
        // Black and Grid fill black, as does any value the switch does not name.
        return Qt::red;
    case ByteMonitor::Fill::Black:
    case ByteMonitor::Fill::Grid:
        break;
    }
    return Qt::black;
}

} // namespace

class ByteGridModel : public QAbstractTableModel {
public:
    explicit ByteGridModel(ByteMonitor& monitor, QObject* parent)
        : QAbstractTableModel(parent)
        , monitor_(monitor) {}

    int rowCount(const QModelIndex& parent) const override {
        // A flat table: only the root has rows and columns.
        return parent.isValid() ? 0 : ByteMonitor::kRows;
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : ByteMonitor::kColumns;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the display text is served; fills, fonts and text colour come from the monitor's
        // look in paintCell.
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return monitor_.cellText(index.row(), index.column());
    }
    // Only the columns that changed are repainted.
    void contentsChanged() {
        const auto [first, last] = monitor_.takeChangedColumns();
        // When first is past last nothing is emitted; otherwise one signal covers every row of the
        // changed columns, so columns 3 to 5 repaint 3 × kRows cells.
        if (first <= last)
            Q_EMIT dataChanged(index(0, first), index(ByteMonitor::kRows - 1, last),
                               {Qt::DisplayRole});
    }

private:
    ByteMonitor& monitor_;
};

namespace {

class ByteGridDelegate : public QStyledItemDelegate {
public:
    explicit ByteGridDelegate(ByteGridView* view)
        : QStyledItemDelegate(view)
        , view_(view) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The selected state goes on to paintCell, which keeps selected and unselected pictures
        // apart; the option's palette and style are not used.
        view_->paintCell(painter, option.rect, index.row(), index.column(),
                         option.state.testFlag(QStyle::State_Selected));
    }

private:
    ByteGridView* view_;
};

} // namespace

void paintByteCell(QPainter* painter, const QRect& rect, const ByteMonitor::CellLook& look,
                   const QFont& font, const QFont& smallFont, bool selected) {
    painter->save();
    painter->fillRect(rect, fillColour(look.fill));
    if (!look.text.isEmpty()) {
        painter->setFont(look.smallFont ? smallFont : font);
        painter->setPen(look.whiteText ? Qt::white : Qt::black);
        // Centred text is kept to one line; other text sits at the top left, 2 pixels in.
        if (look.centred)
            painter->drawText(rect, Qt::AlignCenter | Qt::TextSingleLine, look.text);
        else
            painter->drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, look.text);
    }
    if (selected) {
        // The fills carry meaning, so the selection is laid over them rather than replacing them.
        QColor veil(51, 153, 255, 110);
        painter->fillRect(rect, veil);
        painter->setPen(QColor(51, 153, 255));
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
    }
    painter->restore();
}

ByteGridView::ByteGridView(ByteMonitor& monitor, QWidget* parent)
    : QTableView(parent)
    , monitor_(monitor)
    , model_(new ByteGridModel(monitor, this)) {
    setModel(model_);
    setItemDelegate(new ByteGridDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 lets the small section sizes below stand; a larger minimum would raise them.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setDefaultSectionSize(kColumnWidth + kGridLine);
    verticalHeader()->setDefaultSectionSize(kRowHeight + kGridLine);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::ClickFocus); // no tab stop
    setShowGrid(true);
    setAutoScroll(true);
    setStyleSheet(
        QStringLiteral("QTableView { background-color: black; gridline-color: #5a5a5a; }"));

    cellFont_ = QFont(QStringLiteral("ＭＳ ゴシック"));
    cellFont_.setPixelSize(12);
    smallCellFont_ = cellFont_;
    // setPointSize replaces the 12-pixel size on this copy, so the small font is 8 points.
    smallCellFont_.setPointSize(8);

    // Every row plus the frame on both sides, so with no vertical scroll bar all kRows rows are
    // always in view.
    const int height = ByteMonitor::kRows * (kRowHeight + kGridLine) + 2 * frameWidth();
    setFixedHeight(height);
    setCurrentIndex(model_->index(0, 0));
}

void ByteGridView::refresh() {
    // The changed columns are repainted before the view moves to the current cell.
    model_->contentsChanged();
    followCurrentCell();
}

void ByteGridView::followCurrentCell() {
    const QModelIndex index = model_->index(monitor_.currentRow(), monitor_.currentColumn());
    // Set only when it differs; scrollTo runs each time, so the cell is brought into view even
    // when it did not change.
    if (currentIndex() != index)
        setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::EnsureVisible);
}

void ByteGridView::paintCell(QPainter* painter, const QRect& rect, int row, int column,
                             bool selected) {
    // All cells are one size, so the cache holds pictures of one size: a new size empties it, and
    // so does passing 4096 pictures.
    if (rect.size() != pictureSize_ || pictures_.size() > 4096) {
        pictures_.clear();
        pictureSize_ = rect.size();
    }
    // The look's key moves up one bit and the low bit holds the selection, so the same look
    // selected and unselected are kept apart: key 5 is 10 unselected and 11 selected.
    const quint64 fullKey = (monitor_.cellKey(row, column) << 1) | (selected ? 1 : 0);
    auto kept = pictures_.constFind(fullKey);
    if (kept == pictures_.cend()) {
        // Drawn at the widget's device pixel ratio so the picture stays sharp: an 18×16 cell at
        // ratio 2 is a 36×32 pixmap, still drawn over 18×16.
        const qreal ratio = devicePixelRatioF();
        QPixmap picture(rect.size() * ratio);
        picture.setDevicePixelRatio(ratio);
        QPainter onPicture(&picture);
        paintByteCell(&onPicture, QRect(QPoint(0, 0), rect.size()), monitor_.cellLook(row, column),
                      cellFont_, smallCellFont_, selected);
        onPicture.end();
        kept = pictures_.insert(fullKey, picture);
    }
    painter->drawPixmap(rect.topLeft(), *kept);
}

ByteMonitor::Selection ByteGridView::selectedBlock() const {
    const QItemSelection selection = selectionModel()->selection();
    // With nothing selected the block is the current cell alone, or cell (0,0) when there is no
    // current cell.
    if (selection.isEmpty()) {
        const QModelIndex current = currentIndex();
        const int column = current.isValid() ? current.column() : 0;
        const int row = current.isValid() ? current.row() : 0;
        return {column, row, column, row};
    }
    // An empty box (left kColumns, right -1) that the first range replaces; each later range only
    // widens it, so the result is the bounding box of all ranges.
    ByteMonitor::Selection block{ByteMonitor::kColumns, ByteMonitor::kRows, -1, -1};
    for (const QItemSelectionRange& range : selection) {
        block.left = std::min(block.left, range.left());
        block.top = std::min(block.top, range.top());
        block.right = std::max(block.right, range.right());
        block.bottom = std::max(block.bottom, range.bottom());
    }
    return block;
}

void ByteGridView::keyPressEvent(QKeyEvent* event) {
    // The owner accepts the keys it handles; the rest move the current cell as usual.
    event->ignore();
    Q_EMIT keyDown(event);
    if (!event->isAccepted())
        QTableView::keyPressEvent(event);
}

void ByteGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The base class runs first; an invalid current index leaves the monitor's cell where it was.
    QTableView::currentChanged(current, previous);
    if (current.isValid())
        monitor_.setCurrentCell(current.row(), current.column());
}
