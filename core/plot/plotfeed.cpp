#include <core/plot/plotfeed.h>

#include <core/device/errorline.h>
#include <core/device/transfertexts.h>
#include <core/text/moduletext.h>
#include <core/text/textrules.h>

void PlotFeed::sent(QByteArrayView bytes) {
    awaitedEcho_ = trimText(moduleLineText(bytes));
}

bool PlotFeed::isReading(const QString& line, const LinkFlags& flags, bool dialogueRuns) {
    const QString echo = std::exchange(awaitedEcho_, QString());
    if (flags.transferFlag || flags.listFlag || flags.sendFlag || dialogueRuns)
        return false;
    // A fault the module reports, with the date and time the receive path stamped on it.
    if (isErrorLine(line, ErrorLineRule::Report))
        return false;
    return echo.isEmpty() || !isEchoOf(trimText(line), echo);
}
