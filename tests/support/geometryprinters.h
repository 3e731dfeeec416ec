#pragma once

#include <QPoint>
#include <QRect>

#include <ostream>

// How GoogleTest shows rectangles and points in a failure message: x, y, width x height, the way
// window arrangements are talked about and the window manager's tools show them. (One set for
// every test file, so that all of a test program's files print them alike.)

inline void PrintTo(const QRect& r, std::ostream* os) {
    *os << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height();
}

inline void PrintTo(const QPoint& p, std::ostream* os) {
    *os << p.x() << ", " << p.y();
}
