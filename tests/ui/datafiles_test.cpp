/*
 * Checks where data files are looked up and where made files go, in an installation laid out under
 * a temporary folder. SetUp points XDG_DATA_HOME into that folder, so userDataFolder resolves to
 * data/Vessik inside it, and TearDown puts the variable back. findDataFile is given only the
 * programs' folder and prefers that folder, then the user's folder, then share/vessik. findRefFile
 * picks among manuals by the version in their names, and madeFilesFolder falls back to the user's
 * folder.
 */
#include <ui/datafiles.h>

#include <environmentsetting.h>
#include <utf8text.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// An installation in a folder of the test's own: the programs in bin/, the delivered files in
// share/vessik/, and the user's data under data/.
class DataFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const QString& folder : {programs, shared, user})
            ASSERT_TRUE(QDir().mkpath(folder));
        dataHome.set(root.filePath(u"data"_s).toLocal8Bit());
    }
    void TearDown() override { dataHome.restore(); }

    // An empty file is enough, because these lookups only test whether a name exists.
    static void put(const QString& folder, const QString& name) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    EnvironmentSetting dataHome{"XDG_DATA_HOME"};
    QTemporaryDir root;
    // These initialisers call root, so root must stay declared above them.
    QString programs = root.filePath(u"bin"_s);
    QString shared = root.filePath(u"share/vessik"_s);
    QString user = root.filePath(u"data/Vessik"_s);
};

TEST_F(DataFilesTest, AFileIsTakenFromTheFirstFolderThatHoldsIt) {
    EXPECT_EQ(utf8(userDataFolder()), utf8(user));
    const QString pins = u"Vessik2_PIN.png"_s;
    EXPECT_EQ(utf8(findDataFile(programs, pins)), "");
    put(shared, pins);
    EXPECT_EQ(utf8(findDataFile(programs, pins)), utf8(shared + u'/' + pins));
    put(user, pins);
    EXPECT_EQ(utf8(findDataFile(programs, pins)), utf8(user + u'/' + pins));
    put(programs, pins);
    EXPECT_EQ(utf8(findDataFile(programs, pins)), utf8(programs + u'/' + pins));
}

TEST_F(DataFilesTest, TheManualIsTheNewestOverTheFolders) {
    const QString sample = u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s;
    const QString made = u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.txt"_s;
    EXPECT_EQ(utf8(findRefFile(programs)), "");
    put(shared, sample);
    EXPECT_EQ(utf8(findRefFile(programs)), utf8(shared + u'/' + sample));
    // The 1.2 manual in the user's folder wins over the 0.0 sample in share/vessik.
    put(user, made);
    EXPECT_EQ(utf8(findRefFile(programs)), utf8(user + u'/' + made));
}

TEST_F(DataFilesTest, MadeFilesGoToTheUsersFolderWhenTheProgramsCannotTakeThem) {
    EXPECT_EQ(utf8(madeFilesFolder(programs)), utf8(programs));
    // Root may write anywhere, so a folder that is not there stands for one nobody can write.
    EXPECT_EQ(utf8(madeFilesFolder(root.filePath(u"gone"_s))), utf8(user));
}

} // namespace
