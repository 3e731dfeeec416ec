#pragma once

#include <core/manual/refindex.h>

#include <QAbstractTableModel>
#include <QList>

// The index entries the viewer shows: one row per entry, its title the only column. A click on a
// row asks entryAt() for the entry behind it, so nothing is read back from what the grid shows.
class RefIndexModel : public QAbstractTableModel {
public:
    // Rows shown before any manual has been read, so the grid is not a bare box.
    static constexpr int kEmptyRowsAtStart = 5;

    explicit RefIndexModel(QObject* parent = nullptr);

    // Replaces the entries. With none there is still one empty row, which a click finds empty.
    void showEntries(const QList<RefIndexRow>& entries);
    // The entry of a row, or an empty one outside the rows.
    RefIndexRow entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<RefIndexRow> entries_;
};
