#include <core/cli/progressbar.h>

#include <core/device/transfertexts.h>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

QString progressBar(int line, int lineCount, int width) {
    const int cells = std::max(width, 0);
    const qint64 filled =
        lineCount > 0 ? std::clamp<qint64>(qint64(line) * cells / lineCount, 0, cells) : 0;
    return u'[' + QString(filled, u'#') + QString(cells - filled, u'.') + u"]  "_s +
           transferProgress(line - 1, lineCount);
}
