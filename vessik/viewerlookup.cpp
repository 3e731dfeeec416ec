#include <vessik/viewerlookup.h>

#include <ui/link/programlink.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

void openViewer(const QString& viewerClass, const QString& programFolder, const QString& keyword,
                bool restoreIfMinimized) {
    if (sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::Find))) {
        if (restoreIfMinimized) {
            const std::optional<LinkAnswer> minimized =
                sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::IsMinimized));
            if (minimized && minimized->value) {
                sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::Restore));
                // The restored window settles before the keyword arrives.
                QThread::msleep(100);
            }
        }
        sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::Foreground));
        // A keyword longer than the search box holds is cut to what it holds.
        if (!keyword.isEmpty())
            sendLinkRequest(viewerClass, setTextRequest(keyword.left(kLinkTextLimit)));
        return;
    }
    QString program = QDir(programFolder).filePath(QStringLiteral("Vessik2"));
#ifdef Q_OS_WIN
    program += QStringLiteral(".exe");
#endif
    if (!QFileInfo(program).isExecutable())
        return;
    // The keyword is one argument, never part of a command line a shell would read.
    QProcess::startDetached(program, keyword.isEmpty() ? QStringList() : QStringList{keyword});
}

void closeViewer(const QString& viewerClass) {
    sendLinkRequest(viewerClass, linkRequest(LinkRequestKind::Close));
}
