/*
 * Checks the folders searched for data files, where made files are written, and which reference
 * manual file is picked.
 */
#include <core/files/datafolders.h>
#include <core/manual/reffile.h>

#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The user's data folder that userDataFolderIn gives for this data home.
const QString kUser = u"/home/u/.local/share/Vessik"_s;

} // namespace

TEST(DataFolders, TheProgramsFolderComesFirstThenTheUsersThenTheInstallations) {
    EXPECT_EQ(utf8(userDataFolderIn(u"/home/u/.local/share"_s)), utf8(kUser));
    struct Case {
        QString programFolder;
        QString shared;
    };
    // The shared folder is share/vessik under the program folder's parent, and a trailing slash is
    // ignored: /opt/vessik/bin/ gives /opt/vessik/share/vessik.
    const Case cases[] = {
        {u"/usr/bin"_s, u"/usr/share/vessik"_s},
        {u"/opt/vessik/bin/"_s, u"/opt/vessik/share/vessik"_s},
        // The build's folder has none beside it: everything is in the programs' folder.
        {u"/w/build/bin"_s, u"/w/build/share/vessik"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.programFolder));
        EXPECT_EQ(utf8(dataFolders(c.programFolder, kUser)),
                  utf8(QStringList{c.programFolder, kUser, c.shared}));
    }
}

TEST(DataFolders, MadeFilesGoBesideTheProgramsWhenTheyCanElseToTheUser) {
    // The second argument decides: true keeps made files beside the programs, and false sends them
    // to the user's folder.
    EXPECT_EQ(utf8(folderForMadeFiles(u"/w/build/bin"_s, true, kUser)), "/w/build/bin");
    EXPECT_EQ(utf8(folderForMadeFiles(u"/usr/bin"_s, false, kUser)), utf8(kUser));
}

TEST(DataFolders, TheManualIsTheNewestNameOverAllFoldersTheFirstFolderWinningATie) {
    const QString sample = u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s;
    const QString v10 = u"Dalvo1_ソフトウェアリファレンスマニュアル_1.0.txt"_s;
    const QString v12 = u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.txt"_s;
    const QString program = u"/opt/v/bin"_s;
    const QString shared = u"/opt/v/share/vessik"_s;
    struct Case {
        const char* name;
        QStringList inProgram, inUser, inShared;
        QString expected;
    };
    // Manual files compete by the version in their names, so 1.2 beats 1.0 and the sample's 0.0.
    // On the same name the folder listed first wins. Files with other names are ignored, and no
    // manual gives an empty path.
    const Case cases[] = {
        {"a newer manual of the user's beats the programs' own",
         {v10, u"Vessik.ini"_s},
         {v12},
         {sample},
         kUser + u'/' + v12},
        {"the same name beside the programs hides the user's",
         {v12},
         {v12, v10},
         {},
         program + u'/' + v12},
        {"the installation's sample when nothing else is there",
         {u"Vessik"_s, u"Vessik2"_s},
         {},
         {sample, u"Vessik2_PIN.png"_s},
         shared + u'/' + sample},
        {"no manual anywhere", {u"readme.txt"_s}, {}, {u"Vessik2_PIN.png"_s}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Folders are given in search order, each with the file names it holds.
        EXPECT_EQ(utf8(pickRefFilePath(
                      {{program, c.inProgram}, {kUser, c.inUser}, {shared, c.inShared}})),
                  utf8(c.expected));
    }
}
