#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPlainTextEdit;

// The keyword candidates popup: the device's words that contain the word at the caret, and an
// excerpt of the manual for the selected one. It closes with OK on a double-click or Enter, with
// Cancel on Esc or when the program loses the focus.
class TkWordForm : public QDialog {
    Q_OBJECT
public:
    using ExcerptSource = std::function<QStringList(const QString& entry)>;

    explicit TkWordForm(QWidget* parent);

    // Fills the list, selects an entry (scrolled to the top when asked) and shows its excerpt.
    void fill(const QStringList& candidates, int selected, bool scrollToTop, ExcerptSource excerpt);
    // Places the popup beside the caret's cell (global coordinates): 20 pixels right of it, kept
    // on the screen's width, and above the caret line.
    void placeBeside(QPoint caretCell, int screenWidth);
    QString chosen() const;

    QListWidget* ListBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;

public Q_SLOTS:
    void ListBox1Click();
    void ListBox1DblClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ExcerptSource excerpt_;
};
