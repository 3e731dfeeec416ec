#pragma once

#include <core/search/replaceanswer.h>

#include <QDialog>

class QPushButton;

// Asks, for one occurrence found while replacing, whether to replace it. Sits just above the
// found text so the user sees what is being asked about.
class TchikanKakuninForm : public QDialog {
    Q_OBJECT
public:
    explicit TchikanKakuninForm(QWidget* parent);

    // Left edge at the point's x, bottom edge at its y (global coordinates).
    void placeAbove(QPoint aboveAt);

    // Cancel until a button other than "中止 (ESC)" closed the form.
    ReplaceAnswer answer() const { return answer_; }

    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;

public Q_SLOTS:
    // Esc and the close box come here as well as "中止 (ESC)".
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void answerWith(ReplaceAnswer answer);

    ReplaceAnswer answer_ = ReplaceAnswer::Cancel;
};
