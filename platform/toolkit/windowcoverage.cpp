#include <platform/windowcoverage.h>

// Without the window system's word a window is never taken for covered.
class CoverageWatch::Native {};

CoverageWatch::CoverageWatch() = default;

CoverageWatch::~CoverageWatch() = default;

void CoverageWatch::watch(QWindow&) {}
