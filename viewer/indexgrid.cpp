#include <viewer/indexgrid.h>

#include <QHeaderView>

IndexGrid::IndexGrid(const QString& name, QWidget* parent)
    : QTableWidget(0, 3, parent) {
    setObjectName(name);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnHidden(1, true);
    setColumnHidden(2, true);
}

// Only the keys tell: a row made current by the search or by a mouse press is followed up by
// whoever made it so.
void IndexGrid::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QTableWidget::keyPressEvent(event);
    if (currentRow() != before)
        Q_EMIT movedByKey();
}
