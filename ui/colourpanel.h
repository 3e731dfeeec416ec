#pragma once

#include <QColor>
#include <QFrame>

class QBoxLayout;

// A panel whose controls fill it but for a narrow margin, so the panel's colour shows as a frame
// around them: how the window signals a live port, a missing line end or test mode.
class ColourPanel : public QFrame {
    Q_OBJECT
public:
    explicit ColourPanel(Qt::Orientation orientation = Qt::Horizontal, QWidget* parent = nullptr);

    // The control takes its share of the panel.
    void addControl(QWidget* control);

    // An invalid colour means the window face colour.
    void setColour(const QColor& colour);
    QColor colour() const;
    bool hasFaceColour() const { return !colour_.isValid(); }

    // Designed this wide, giving way down to least when its row runs short of room.
    void setWidthRange(int least, int designed);
    QSize sizeHint() const override;

private:
    QBoxLayout* layout_;
    QColor colour_;
    int designedWidth_ = 0;
};
