/*
 * Keeps each console line's arrival time as user data on its text block, and reads it back with a
 * type check, so unstamped blocks give no time.
 */
#include <ui/consolestamps.h>

#include <QTextBlockUserData>

namespace {

class ArrivalTime final : public QTextBlockUserData {
public:
    explicit ArrivalTime(QTime came)
        : when(came) {}
    const QTime when;
};

} // namespace

void stampArrivalTimes(QTextBlock lastLine, const QList<QTime>& times) {
    // Pairs times and blocks from the end backwards; times left over when the first block is
    // passed stay unused.
    for (qsizetype i = times.size() - 1; i >= 0 && lastLine.isValid(); --i) {
        lastLine.setUserData(new ArrivalTime(times[i]));
        lastLine = lastLine.previous();
    }
}

std::optional<QTime> arrivalTimeOf(const QTextBlock& block) {
    if (const auto* stamp = dynamic_cast<const ArrivalTime*>(block.userData()))
        return stamp->when;
    return std::nullopt;
}
