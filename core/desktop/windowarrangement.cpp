/*
 * Computes the frames for the side-by-side arrangement, where the workbench takes the width the
 * viewer leaves.
 */
#include <core/desktop/windowarrangement.h>

namespace {

int truncated(double value) {
    return int(value);
}

} // namespace

WindowArrangement arrangeWindows(const QRect& workArea, bool pinLayoutShown) {
    const int w = workArea.width();
    const int h = workArea.height();
    // Example: a width of 1001 gives half 500, so the workbench is 1001 - 500 = 501 wide.
    const int half = truncated(w / 2.0);
    WindowArrangement arrangement;
    arrangement.viewer = QRect(workArea.x() + half, workArea.y(), half, h);
    if (pinLayoutShown)
        arrangement.pinLayout = QRect(workArea.x() + half, workArea.y() + truncated(h / 20.0 * 11),
                                      half, truncated(h / 20.0 * 9));
    arrangement.workbench = workbenchBeside(workArea, half);
    return arrangement;
}

QRect workbenchBeside(const QRect& workArea, int viewerWidth) {
    return QRect(workArea.x(), workArea.y(), workArea.width() - viewerWidth, workArea.height());
}

QRect pinLayoutOver(const QRect& viewer, int pinLayoutHeight) {
    return QRect(viewer.x(), viewer.y() + viewer.height() - pinLayoutHeight, viewer.width(),
                 pinLayoutHeight);
}
