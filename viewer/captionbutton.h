#pragma once

#include <QPushButton>

// A button as wide as its caption needs, with a little room on either side. The style's own
// buttons are never narrower than 80 pixels, which would push the viewer's rows of short
// captions past its design width and leave the longer captions clipped.
class CaptionButton : public QPushButton {
    Q_OBJECT
public:
    explicit CaptionButton(const QString& caption, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // Arranged beside the workbench the window may be narrower than its design: the buttons then
    // give up room (clipping their captions) rather than hold the window wide.
    QSize minimumSizeHint() const override;
};
