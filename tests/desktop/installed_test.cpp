// The programs as installed by `cmake --install` into a prefix, started from there by a user with
// a fresh home folder who cannot write the prefix (when the test runs as root, the programs run
// as "nobody"): they find the files delivered with them in P/share/vessik and keep what they make
// in the user's own folders.
#include <core/manual/reffile.h>
#include <core/manual/refindex.h>

#include <drivenprogram.h>
#include <testpdfs.h>
#include <utf8text.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSampleName = u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s;
constexpr uid_t kNobody = 65534;

QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) &&
           file.write(bytes) == bytes.size();
}

// Hands a folder and everything in it to the user the programs run as.
void giveAway(const QString& folder) {
    if (::geteuid() != 0)
        return;
    QProcess chown;
    chown.start(u"chown"_s, {u"-R"_s, u"%1:%1"_s.arg(kNobody), folder});
    chown.waitForFinished(10000);
}

class InstalledPrograms : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefixDir = new QTemporaryDir();
        prefix = prefixDir->path();
        QProcess install;
        install.start(QStringLiteral(VESSIK_CMAKE),
                      {u"--install"_s, QStringLiteral(VESSIK_BUILD_DIR), u"--prefix"_s, prefix});
        installed = install.waitForFinished(60000) && install.exitCode() == 0;
        // Readable by everyone, as an installation is; writable by nobody but its owner, and a
        // user who is not root does not own it either once bin/ is read-only.
        QFile::setPermissions(prefix, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::ExeOther);
        if (::geteuid() != 0)
            QFile::setPermissions(programs(), QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther);
    }
    static void TearDownTestSuite() {
        QFile::setPermissions(programs(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        delete prefixDir;
        prefixDir = nullptr;
    }

    void SetUp() override {
        ASSERT_TRUE(installed) << "cmake --install failed";
        ASSERT_TRUE(QDir().mkpath(runtime()));
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    static QString programs() { return prefix + u"/bin"_s; }
    QString home() const { return homeDir.path(); }
    QString runtime() const { return homeDir.filePath(u".runtime"_s); }
    QString userData() const { return homeDir.filePath(u".local/share/Vessik"_s); }

    // The installed program, as the user starts it from a desktop: no test settings, a home
    // folder of its own.
    bool start(DrivenProgram& program, const QString& name, const QStringList& arguments,
               const QStringList& settings = {}) {
        giveAway(home());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* variable : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.remove(QString::fromLatin1(variable));
        environment.insert(u"HOME"_s, home());
        environment.insert(u"XDG_RUNTIME_DIR"_s, runtime());
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
        environment.insert(u"QT_LOGGING_RULES"_s, u"qt.qpa.*=false"_s);
        for (const QString& setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        const QString path = programs() + u'/' + name;
        if (::geteuid() != 0)
            return program.start(path, arguments, environment);
        return program.start(u"setpriv"_s,
                             QStringList{u"--reuid=%1"_s.arg(kNobody), u"--regid=%1"_s.arg(kNobody),
                                         u"--clear-groups"_s, u"--"_s, path} +
                                 arguments,
                             environment);
    }

    static inline QTemporaryDir* prefixDir = nullptr;
    static inline QString prefix;
    static inline bool installed = false;
    QTemporaryDir homeDir;
};

// The viewer shows the index of the manual it finds: the sample delivered in P/share/vessik on a
// fresh home, the user's own manual once there is one; the pin picture comes from P/share/vessik.
TEST_F(InstalledPrograms, TheViewerShowsTheIndexOfTheManualItFinds) {
    const QString sample = prefix + u"/share/vessik/"_s + kSampleName;
    const QString own = userData() + u"/Dalvo1_ソフトウェアリファレンスマニュアル_1.0.txt"_s;
    // The user's manual holds the sample's first part of the table of contents only.
    const QStringList sampleLines = refTextLines(contentsOf(sample));
    const QStringList ownLines = sampleLines.mid(
        0, sampleLines.indexOf(u"第2章 プログラムの基本 ...................... 5"_s));
    ASSERT_LT(ownLines.size(), sampleLines.size());

    for (const bool userHasOne : {false, true}) {
        SCOPED_TRACE(userHasOne ? "the user's own manual" : "a fresh home");
        if (userHasOne) {
            ASSERT_TRUE(writeFile(own, ownLines.join(u"\r\n"_s).toUtf8()));
        }
        QStringList titles;
        for (const RefIndexRow& row : buildRefContents(userHasOne ? ownLines : sampleLines).index)
            titles << row.title;
        ASSERT_FALSE(titles.isEmpty());

        DrivenProgram viewer;
        ASSERT_TRUE(start(viewer, u"Vessik2"_s, {}, {u"VESSIK2_DRIVE=1"_s}));
        EXPECT_EQ(utf8(viewer.ask(u"manual"_s, u"manual "_s)),
                  utf8(u"manual "_s + (userHasOne ? own : sample)));
        EXPECT_EQ(utf8(viewer.askAll(u"index"_s, u"row "_s)), utf8(titles));
        EXPECT_EQ(utf8(viewer.ask(u"pins"_s, u"pins "_s)), "pins 1");
        EXPECT_TRUE(viewer.messages().isEmpty()) << utf8(viewer.messages().join(u'\n'));
        EXPECT_TRUE(viewer.quits());
    }
}

// The workbench cannot write beside itself, so a manual made from a PDF goes to the user's data
// folder, where it is found again, and the settings go to the user's configuration folder.
TEST_F(InstalledPrograms, TheWorkbenchKeepsAManualMadeFromAPdfInTheUsersDataFolder) {
    const QString pdf = homeDir.filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_9.9.pdf"_s);
    writeTextPdf(pdf, {u"9.9.1 XTAL32K 文\n32 kHz の水晶で時計を刻みます。\nXTAL32K 1"_s});
    const QString made = userData() + u"/Dalvo1_ソフトウェアリファレンスマニュアル_9.9.txt"_s;

    DrivenProgram vessik;
    ASSERT_TRUE(start(vessik, u"Vessik"_s, {u"--drive"_s}));
    EXPECT_EQ(utf8(vessik.ask(u"manual"_s, u"manual "_s)),
              utf8(u"manual "_s + prefix + u"/share/vessik/"_s + kSampleName));
    // The sample says nothing of the word; the manual made below does.
    EXPECT_TRUE(vessik.ask(u"popup Xtal32k"_s, u"popup "_s).endsWith(u" excerpt 0"_s));

    ASSERT_TRUE(vessik.run(u"pdf "_s + pdf, 30000));
    EXPECT_EQ(utf8(vessik.messages()),
              utf8(QStringList{u"TEXT ファイルを作成しました．\\r"_s + made}));
    EXPECT_TRUE(contentsOf(made).startsWith("\xEF\xBB\xBF"
                                            "9.9.1 XTAL32K"))
        << contentsOf(made).left(60).toStdString();
    EXPECT_EQ(utf8(vessik.ask(u"manual"_s, u"manual "_s)), utf8(u"manual "_s + made));
    const QString popup = vessik.ask(u"popup Xtal32k"_s, u"popup "_s);
    EXPECT_FALSE(popup.endsWith(u" excerpt 0"_s)) << utf8(popup);

    EXPECT_TRUE(vessik.quits());
    QStringList besidePrograms = QDir(programs()).entryList(QDir::Files);
    besidePrograms.sort();
    EXPECT_EQ(utf8(besidePrograms),
              utf8(QStringList{u"Vessik"_s, u"Vessik2"_s, u"dalvo1-sim"_s, u"vessik-cli"_s}));
    EXPECT_TRUE(QFile::exists(homeDir.filePath(u".config/Vessik/Vessik.ini"_s)));
}

} // namespace
