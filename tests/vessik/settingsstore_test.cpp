#include "scriptedmessageboxes.h"
#include <common/settingsstore.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program folder and a user's configuration folder of their own, with scripted boxes.
class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(u"program"_s));
    }

    void TearDown() override {
        // Whatever a test made read-only, the temporary folder must be removable.
        for (const QString& path : {besidePath(), programFolder()})
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString programFolder() const { return root.filePath(u"program"_s); }
    QString configFolder() const { return root.filePath(u"config"_s); }
    QString besidePath() const { return QDir(programFolder()).filePath(SettingsStore::fileName()); }
    QString configPath() const { return QDir(configFolder()).filePath(SettingsStore::fileName()); }

    SettingsStore store() const {
        return SettingsStore::forProgram(programFolder(), configFolder());
    }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
    }

    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Takes write permission away; false when that changes nothing (the user may write
    // anywhere, as root may), so the test cannot show what it is about.
    static bool makeReadOnly(const QString& path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return !QFileInfo(path).isWritable();
    }

    static VessikSettings settingsWithBaud(const QString& baud) {
        VessikSettings settings;
        settings.baud = baud;
        return settings;
    }

    static QString baudIn(const ProfileFile& profile) {
        return profile.readString(u"Comport"_s, u"baud"_s, QString());
    }

    // The files put aside in the program folder, by name.
    QStringList asideFiles() const {
        return QDir(programFolder())
            .entryList({SettingsStore::fileName() + u".unreadable-*"_s}, QDir::Files | QDir::Hidden,
                       QDir::Name);
    }

    QTemporaryDir root;
    ScriptedMessageBoxes boxes;
};

const QByteArray kStored = "[Comport]\r\nbaud=9600\r\n[Other]\r\nkept=1\r\n";

} // namespace

TEST_F(SettingsStoreTest, BesideTheProgramWhereTheFileCanBeReplaced) {
    write(besidePath(), kStored);
    EXPECT_EQ(store().path(), besidePath());
    EXPECT_EQ(baudIn(store().load(showInABox)), u"9600"_s);
    QString error;
    ASSERT_TRUE(store().save(settingsWithBaud(u"19200"_s), &error)) << error.toStdString();
    EXPECT_EQ(baudIn(store().load(showInABox)), u"19200"_s);
    EXPECT_TRUE(read(besidePath()).contains("[Other]\r\nkept=1\r\n"));
    EXPECT_FALSE(QFileInfo::exists(configFolder()));
    EXPECT_TRUE(boxes.messages.isEmpty());
}

// Settings beside a program that may not replace them are read there, written to the user's
// configuration folder, and read from there on later starts.
TEST_F(SettingsStoreTest, WhereTheFileCannotBeReplacedTheConfigurationFolderTakesOver) {
    struct Case {
        const char* name;
        QString readOnly;
    };
    const Case cases[] = {
        {"read-only program folder", programFolder()},
        {"read-only file", besidePath()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        QFile::remove(besidePath());
        QDir(configFolder()).removeRecursively();
        write(besidePath(), kStored);
        if (!makeReadOnly(c.readOnly))
            GTEST_SKIP() << "this user may write into read-only folders";

        EXPECT_EQ(store().path(), configPath());
        // The window makes its store from the path alone; it starts from the same file.
        const SettingsStore fromPath =
            SettingsStore::at(store().path(), programFolder(), configFolder());
        EXPECT_EQ(fromPath.readPath(), besidePath());
        EXPECT_EQ(baudIn(fromPath.load(showInABox)), u"9600"_s);
        QString error;
        ASSERT_TRUE(store().save(settingsWithBaud(u"19200"_s), &error)) << error.toStdString();
        EXPECT_EQ(read(besidePath()), kStored);
        EXPECT_TRUE(read(configPath()).contains("[Other]\r\nkept=1\r\n"));
        EXPECT_EQ(baudIn(store().load(showInABox)), u"19200"_s);
        EXPECT_EQ(fromPath.readPath(), configPath());
        EXPECT_TRUE(boxes.messages.isEmpty());
    }
    // A file named for itself stands alone.
    const QString other = root.filePath(u"other.ini"_s);
    EXPECT_EQ(SettingsStore::at(other, programFolder(), configFolder()).readPath(), other);
}

// A large file is read like any other: its other sections may be what makes it large.
TEST_F(SettingsStoreTest, ALargeFileIsReadAndKept) {
    QByteArray large = kStored + "[Log]\r\n";
    for (int n = 0; large.size() < (3 << 20); ++n)
        large += "line" + QByteArray::number(n) + "=" + QByteArray(80, 'x') + "\r\n";
    write(besidePath(), large);
    EXPECT_EQ(baudIn(store().load(showInABox)), u"9600"_s);
    QString error;
    ASSERT_TRUE(store().save(settingsWithBaud(u"19200"_s), &error));
    const QByteArray written = read(besidePath());
    EXPECT_TRUE(written.contains("baud=19200\r\n"));
    EXPECT_TRUE(written.contains(large.right(200)));
}

// A file that cannot be read is put aside under a name of its own, each time under a new one,
// with one message, and the settings start afresh.
TEST_F(SettingsStoreTest, AFileThatIsNotTextIsPutAside) {
    const QByteArray garbage[] = {
        QByteArray("\x7f"
                   "ELF\x02\x01\x01\x00\x00\x00\x00",
                   12) +
            QByteArray(500, '\x01'),
        QByteArray("[Comport]\r\nbaud=9600\r\n") + QByteArray(64, '\0'),
    };
    for (const QByteArray& bytes : garbage) {
        write(besidePath(), bytes);
        EXPECT_TRUE(store().load(showInABox).isEmpty());
        EXPECT_FALSE(QFileInfo::exists(besidePath()));
    }
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 2);
    EXPECT_EQ(read(QDir(programFolder()).filePath(aside[0])) +
                  read(QDir(programFolder()).filePath(aside[1])),
              garbage[0] + garbage[1]);
    ASSERT_EQ(boxes.messages.size(), 2);
    EXPECT_TRUE(
        boxes.messages[0].startsWith(u"設定ファイルを読み込めませんでした．\r"_s + besidePath()));
    EXPECT_TRUE(boxes.messages[0].contains(QDir(programFolder()).filePath(aside[0])));

    // Nothing more to say about it on the next start; the settings go where they belong.
    EXPECT_TRUE(store().load(showInABox).isEmpty());
    QString error;
    ASSERT_TRUE(store().save(settingsWithBaud(u"19200"_s), &error));
    EXPECT_EQ(baudIn(store().load(showInABox)), u"19200"_s);
    EXPECT_EQ(boxes.messages.size(), 2);
    EXPECT_EQ(asideFiles(), aside);
}

TEST_F(SettingsStoreTest, AFileWithoutReadPermissionIsPutAside) {
    write(besidePath(), kStored);
    QFile::setPermissions(besidePath(), QFile::WriteOwner);
    if (QFile(besidePath()).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user may read any file";
    EXPECT_TRUE(store().load(showInABox).isEmpty());
    ASSERT_EQ(asideFiles().size(), 1);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].contains(asideFiles()[0]));
}

// Where it cannot be put aside, it stays as it is, and the settings go to the configuration
// folder.
TEST_F(SettingsStoreTest, AnUnreadableFileInAReadOnlyFolderIsLeftAsItIs) {
    const QByteArray garbage = QByteArray(300, '\x02') + QByteArray(3, '\0');
    write(besidePath(), garbage);
    if (!makeReadOnly(programFolder()))
        GTEST_SKIP() << "this user may write into read-only folders";
    EXPECT_TRUE(store().load(showInABox).isEmpty());
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].contains(u"そのまま残し"_s));
    QString error;
    ASSERT_TRUE(store().save(settingsWithBaud(u"19200"_s), &error)) << error.toStdString();
    EXPECT_EQ(read(besidePath()), garbage);
    EXPECT_EQ(baudIn(store().load(showInABox)), u"19200"_s);
    EXPECT_EQ(boxes.messages.size(), 1);
}

// A file that turned unreadable while the program ran is not written over either.
TEST_F(SettingsStoreTest, AFileUnreadableAtSavingIsNotWrittenOver) {
    const SettingsStore settings = store();
    settings.load(showInABox);
    const QByteArray garbage = QByteArray(200, '\x03') + QByteArray(2, '\0');
    write(besidePath(), garbage);
    QString error;
    EXPECT_FALSE(settings.save(settingsWithBaud(u"19200"_s), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(read(besidePath()), garbage);
}

// The language choice is written the moment it is made and read before the window exists; the
// window's own save at closing keeps it, and a file that cannot be read gives no choice and no box.
TEST_F(SettingsStoreTest, AValueWrittenAloneSurvivesTheFullSave) {
    write(besidePath(), kStored);
    const SettingsStore settings = store();
    QString error;
    ASSERT_TRUE(settings.saveValue(u"Face"_s, u"Language"_s, u"en"_s, &error))
        << error.toStdString();
    EXPECT_EQ(settings.peekValue(u"Face"_s, u"Language"_s), u"en"_s);
    ASSERT_TRUE(settings.save(settingsWithBaud(u"19200"_s), &error)) << error.toStdString();

    const ProfileFile saved = ProfileFile::fromBytes(read(besidePath()));
    EXPECT_EQ(saved.readString(u"Face"_s, u"Language"_s, QString()), u"en"_s);
    EXPECT_EQ(saved.readString(u"Other"_s, u"kept"_s, QString()), u"1"_s);
    EXPECT_EQ(baudIn(saved), u"19200"_s);

    write(besidePath(), QByteArray(200, '\x03') + QByteArray(2, '\0'));
    EXPECT_EQ(settings.peekValue(u"Face"_s, u"Language"_s), QString());
    EXPECT_TRUE(boxes.messages.isEmpty());
}
