#include <vessik/viewerlookup.h>

#include <ui/link/programlink.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

void startViewer(const QString& programFolder, const QString& keyword) {
    QString program = QDir(programFolder).filePath(QStringLiteral("Vessik2"));
#ifdef Q_OS_WIN
    program += QStringLiteral(".exe");
#endif
    if (!QFileInfo(program).isExecutable())
        return;
    // The keyword is one argument, never part of a command line a shell would read.
    QProcess::startDetached(program, keyword.isEmpty() ? QStringList() : QStringList{keyword});
}

} // namespace

void openViewer(QObject* context, const QString& viewerClass, const QString& programFolder,
                const QString& keyword, bool restoreIfMinimized,
                std::function<void(bool reached)> done) {
    // A keyword longer than the search box holds goes out cut to what it holds.
    postLinkRequest(viewerClass, showKeywordRequest(keyword, restoreIfMinimized), context,
                    [programFolder, keyword, done](std::optional<LinkAnswer> answer) {
                        const bool reached = answer && answer->handled;
                        if (!reached)
                            startViewer(programFolder, keyword);
                        if (done)
                            done(reached);
                    });
}

void closeViewer(const QString& viewerClass) {
    sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::Close));
}
