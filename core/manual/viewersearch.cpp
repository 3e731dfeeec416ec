/*
 * Serves the viewer's full-text search: fullTextHits finds the matching list lines, steppedHit
 * walks through them, and copiedManualLines builds the clipboard text.
 */
#include <core/manual/viewersearch.h>

#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

QList<int> fullTextHits(const QStringList& manualLines, const QString& boxText) {
    QList<int> hits;
    const QString key = upperAscii(boxText);
    if (key.isEmpty())
        return hits;
    for (int i = 0; i < manualLines.size(); ++i) {
        if (upperAscii(manualLines[i]).contains(key))
            hits << i;
    }
    return hits;
}

int steppedHit(int current, int count, bool forwards) {
    if (count <= 0)
        return -1;
    if (forwards)
        return current + 1 >= count ? 0 : current + 1;
    return current - 1 < 0 ? count - 1 : current - 1;
}

QString copiedManualLines(const QStringList& selectedLines) {
    QString text;
    for (const QString& line : selectedLines)
        text += trimText(line) + u'\r';
    // Trimming the whole text drops the CR after the last line.
    return trimText(text);
}
