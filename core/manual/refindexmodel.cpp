/*
 * Holds the rows the index grid shows. entries_ starts with kEmptyRowsAtStart empty entries, and
 * showEntries replaces it wholesale inside a model reset. The grid reads titles through data,
 * while a click reads the whole entry through entryAt.
 */
#include <core/manual/refindexmodel.h>

RefIndexModel::RefIndexModel(QObject* parent)
    : QAbstractTableModel(parent)
    , entries_(kEmptyRowsAtStart) {}

void RefIndexModel::showEntries(const QList<RefIndexRow>& entries) {
    beginResetModel();
    // An empty list becomes one default entry, so the grid keeps a row, and entryAt(0) gives an
    // entry with an empty title and number.
    entries_ = entries.isEmpty() ? QList<RefIndexRow>(1) : entries;
    endResetModel();
}

RefIndexRow RefIndexModel::entryAt(int row) const {
    return row >= 0 && row < entries_.size() ? entries_[row] : RefIndexRow{};
}

int RefIndexModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

int RefIndexModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 1;
}

QVariant RefIndexModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.column() != 0)
        return {};
    // For a row out of range, value() gives a default entry, so the cell shows an empty title.
    return entries_.value(index.row()).title;
}
