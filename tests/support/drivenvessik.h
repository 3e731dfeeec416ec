#pragma once

#include "drivenprogram.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

// The "text" report for an editor holding exactly these bytes: their count and SHA-1.
inline QString textReport(const QByteArray& bytes) {
    return QStringLiteral("text %1 %2")
        .arg(bytes.size())
        .arg(
            QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex()));
}

// The real Vessik program, offscreen, taking commands on its standard input and reporting its
// boxes and state on its standard output (its --drive mode; DrivenProgram does the talking). Each
// instance has a folder of its own for the settings, files, the user's data (the recovery folder)
// and the runtime folder of the link between the programs.
class DrivenVessik : public DrivenProgram {
public:
    DrivenVessik() = default;
    // Before the folder goes: the program may still be writing into it.
    ~DrivenVessik() { stop(); }

    QString path(const QString& name) const { return folder_.filePath(name); }
    QString settingsPath() const { return path(QStringLiteral("Vessik.ini")); }
    QString runtimeFolder() const { return path(QStringLiteral("runtime")); }
    // The desktop's data folder the program keeps the user's files in; a later run may be given
    // an earlier one's, as the same user's next start.
    QString dataFolder() const {
        return dataFolder_.isEmpty() ? path(QStringLiteral("data")) : dataFolder_;
    }
    void useDataFolder(const QString& folder) { dataFolder_ = folder; }
    // Where the program keeps unsaved text it could not ask about.
    QString recoveryFolder() const { return dataFolder() + QStringLiteral("/Vessik/recovered"); }

    // The program is started from this folder instead of the build's, so the files it looks for
    // beside itself (command list, manual, viewer) are the test's.
    void useOwnProgramFolder() {
        const QString copy = path(QStringLiteral("Vessik"));
        QFile::copy(QStringLiteral(VESSIK_BIN_DIR "/Vessik"), copy);
        program_ = copy;
    }

    bool start(const QStringList& arguments = {}) {
        QDir().mkpath(runtimeFolder());
        QFile::setPermissions(runtimeFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), dataFolder());
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.qpa.*=false"));
        return DrivenProgram::start(
            program_,
            QStringList{QStringLiteral("--drive"), QStringLiteral("--settings"), settingsPath()} +
                arguments,
            environment);
    }

    // The window has caught up with whatever happened (within settleMs) and then answers within
    // 100 ms; the best of three pings counts, so one scheduling hiccup of the test machine does
    // not decide it.
    ::testing::AssertionResult answersPromptly(int settleMs = 30000) {
        if (pingMs(settleMs) < 0)
            return ::testing::AssertionFailure() << "no answer within " << settleMs << " ms";
        qint64 best = -1;
        for (int i = 0; i < 3; ++i) {
            const qint64 ms = pingMs(1000);
            if (ms >= 0 && (best < 0 || ms < best))
                best = ms;
        }
        if (best < 0 || best > 100)
            return ::testing::AssertionFailure() << "answered in " << best << " ms";
        return ::testing::AssertionSuccess() << best << " ms";
    }

    // One field of the "state" report, e.g. "sending".
    QString state(const QString& field) {
        const QString report = ask(QStringLiteral("state"), QStringLiteral("state "));
        const QRegularExpression pattern(field + QStringLiteral("=(\\S*)"));
        return pattern.match(report).captured(1);
    }

    QString editorText() { return ask(QStringLiteral("text"), QStringLiteral("text ")); }
    QString windowTitle() { return ask(QStringLiteral("title"), QStringLiteral("title ")).mid(6); }

private:
    QTemporaryDir folder_;
    QString dataFolder_;
    QString program_ = QStringLiteral(VESSIK_BIN_DIR "/Vessik");
};
