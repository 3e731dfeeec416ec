#include <viewer/indexgrid.h>

#include <core/manual/refindexmodel.h>

#include <QHeaderView>

IndexGrid::IndexGrid(const QString& name, QWidget* parent)
    : QTableView(parent)
    , model_(new RefIndexModel(this)) {
    setObjectName(name);
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(20);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

int IndexGrid::currentRow() const {
    return currentIndex().row();
}

void IndexGrid::setCurrentRow(int row) {
    setCurrentIndex(model_->index(row, 0));
}

// Only the keys tell: a row made current by the search or by a mouse press is followed up by
// whoever made it so.
void IndexGrid::keyPressEvent(QKeyEvent* event) {
    const int before = currentRow();
    QTableView::keyPressEvent(event);
    if (currentRow() != before)
        Q_EMIT movedByKey();
}
