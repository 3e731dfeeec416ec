#pragma once

#include <QTableWidget>

// One of the viewer's index grids: three text columns (title, number text, page) of which only
// the title shows, rows 20 pixels high, whole rows selected, no headers.
class IndexGrid : public QTableWidget {
    Q_OBJECT
public:
    explicit IndexGrid(const QString& name, QWidget* parent = nullptr);

Q_SIGNALS:
    // The arrow, page and home keys moved the current row, which counts as a click on it.
    void movedByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
