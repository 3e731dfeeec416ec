#pragma once

#include <QTableView>

class RefIndexModel;

// The viewer's index grid: the entries' titles, rows 20 pixels high, whole rows selected, no
// headers. The entries themselves live in its model.
class IndexGrid : public QTableView {
    Q_OBJECT
public:
    explicit IndexGrid(const QString& name, QWidget* parent = nullptr);

    RefIndexModel& entries() { return *model_; }
    int currentRow() const;
    // Makes a row current and selects it, as a click would, without telling anyone.
    void setCurrentRow(int row);

Q_SIGNALS:
    // The arrow, page and home keys moved the current row, which counts as a click on it.
    void movedByKey();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    RefIndexModel* model_;
};
