/*
 * Tests the main form's file handling on a temporary folder, with scripted file dialogs (`files`)
 * and message boxes (`boxes`) recording each request and giving queued answers. The tests cover
 * byte-exact saving, Save As naming and the overwrite question, the recent-file list, clearing,
 * dropping, unreadable paths, recovery copies of discarded text and turning a PDF into the manual
 * text. Each test calls start() before using the form's actions. A loop calls closeForm() at the
 * end of each pass so the next pass starts a fresh form.
 */
#include "filesfixture.h"
#include "testpdfs.h"
#include <vessik/programfiles.h>

#include <core/appinfo.h>
#include <ui/statuspanels.h>

#include <QLabel>
#include <QStandardPaths>
#include <ui/consoleview.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST_F(FilesTest, AnUneditedFileSavesBackByteForByte) {
    // The cases cover a byte-order mark, UTF-16 with embedded zero bytes, CRLF endings, a
    // 20000-byte run before a multibyte tail, and lone CR endings. The UTF-16 case gives its
    // length, 10, because a plain char pointer would end at the first zero byte.
    const QByteArray cases[] = {
        "\xEF\xBB\xBF"
        "10 PRINT \"\xE6\x97\xA5\"\n20 END\n",
        QByteArray("\xFF\xFE"
                   "1\x00"
                   "0\x00\r\x00\n\x00",
                   10),
        "10 ' \x93\xFA\x96\x7B\r\n20 END",
        QByteArray(20000, 'A') + "\n' \xE6\x97\xA5\xE6\x9C\xAC\n",
        "10 A=1\r20 B=2\r",
    };
    // Reading then writing each case must give back its exact bytes, so an open followed by an N4
    // save can change no encoding or line ending.
    for (const QByteArray& bytes : cases) {
        const QString path = fileWith(u"prog.bas"_s, bytes);
        TVessik_MainForm& f = start();
        open(path);
        EXPECT_EQ(f.windowTitle(), path);
        ASSERT_TRUE(child<QAction>(u"N4"_s)->isEnabled());
        QFile::remove(path);
        // The file on disk is swapped for other bytes first, so a match afterwards proves N4 wrote
        // the loaded bytes and did not just leave the file alone.
        fileWith(u"prog.bas"_s, "placeholder");
        child<QAction>(u"N4"_s)->trigger();
        EXPECT_EQ(contentsOf(path), bytes);
        closeForm();
    }
}

TEST_F(FilesTest, SaveAsNamesTheFileByTheFilterAndAsksBeforeOverwriting) {
    struct Case {
        QString typed;
        int filter;
        QString saved;
    };
    // Filter 1 adds .bas, while filters 2 and 3 add .txt. A typed extension such as .dat is kept
    // whatever the filter.
    const Case cases[] = {
        {u"prog"_s, 1, u"prog.bas"_s},
        {u"prog"_s, 2, u"prog.txt"_s},
        {u"prog"_s, 3, u"prog.txt"_s},
        {u"prog.dat"_s, 1, u"prog.dat"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved.toStdString());
        TVessik_MainForm& f = start();
        editor()->setText(u"10 END"_s);
        files.saveAnswers << SaveChoice{folder.filePath(c.typed), c.filter};
        child<QAction>(u"N3"_s)->trigger();
        const QString path = folder.filePath(c.saved);
        EXPECT_EQ(contentsOf(path), QByteArray("10 END"));
        EXPECT_EQ(f.windowTitle(), path);
        EXPECT_EQ(recentItems().first(), path);

        // Again: the file exists now, and No keeps it.
        editor()->setText(u"20 END"_s);
        // Answers are queued before the trigger, since the box takes them in order while the save
        // runs.
        boxes.answers << MessageBoxes::Answer::No;
        files.saveAnswers << SaveChoice{folder.filePath(c.typed), c.filter};
        child<QAction>(u"N3"_s)->trigger();
        EXPECT_EQ(boxes.questions.last(),
                  u"すでに同名のファイルが存在します．\r上書きしますか？"_s);
        EXPECT_EQ(contentsOf(path), QByteArray("10 END"));
        QFile::remove(path);
        closeForm();
    }
}

TEST_F(FilesTest, TheSaveDialogProposesByTheTitle) {
    TVessik_MainForm& f = start();
    editor()->setText(u"10 END"_s);
    const QString bas = fileWith(u"Prog.Bas"_s, "10 END");
    open(bas);
    child<QAction>(u"N3"_s)->trigger();
    ASSERT_EQ(files.saveRequests.size(), 1);
    EXPECT_EQ(files.saveRequests[0].folder, folder.path());
    EXPECT_EQ(files.saveRequests[0].proposedName, u"Prog.Bas"_s);
    EXPECT_EQ(files.saveRequests[0].filterChoice, 1);

    // A title naming a file that is not shown as opened gives an empty proposed name, but the
    // folder stays the one last opened.
    f.setWindowTitle(folder.filePath(u"x.c"_s));
    child<QAction>(u"N3"_s)->trigger();
    EXPECT_EQ(files.saveRequests[1].folder, folder.path()) << "the last folder opened";
    EXPECT_TRUE(files.saveRequests[1].proposedName.isEmpty());
}

// Neither N3 nor N4 opens a dialog while the editor holds no text.
TEST_F(FilesTest, SavingAnEmptyEditorDoesNothing) {
    start();
    child<QAction>(u"N3"_s)->trigger();
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_TRUE(files.saveRequests.isEmpty());
}

TEST_F(FilesTest, TheRecentListKeepsTenNewestFirst) {
    start();
    QStringList paths;
    for (int n = 1; n <= 11; ++n)
        paths << fileWith(u"p%1.bas"_s.arg(n), "10 END");
    for (const QString& path : paths)
        open(path);
    QStringList expected;
    // After eleven opens the list holds paths[10] down to paths[1], and paths[0] has dropped off.
    for (int n = 10; n >= 1; --n)
        expected << paths[n];
    EXPECT_EQ(recentItems(), expected) << "the oldest one dropped";

    // Reopening the fourth moves it to the top.
    child<QAction>(u"File41"_s)->trigger();
    // File41 is the fourth entry, paths[7], which moves to the top. That leaves paths[10],
    // paths[9] and paths[8] below it, so index 3 is paths[8].
    EXPECT_EQ(recentItems().first(), paths[7]);
    EXPECT_EQ(recentItems()[3], paths[8]);

    // A file that is gone: its message, and the entry leaves the list.
    QFile::remove(paths[10]);
    // File21 is now the second entry, paths[10], which was just deleted. Opening it gives the
    // message and shrinks the list from 10 to 9.
    child<QAction>(u"File21"_s)->trigger();
    EXPECT_EQ(boxes.messages.last(), paths[10] + u"\rファイルが存在しません."_s);
    EXPECT_EQ(recentItems().size(), 9);
    EXPECT_FALSE(recentItems().contains(paths[10]));
}

TEST_F(FilesTest, NewAsksOnlyWhenThereIsText) {
    TVessik_MainForm& f = start();
    open(fileWith(u"prog.bas"_s, "10 END"));
    child<ConsoleView>(u"Memo2"_s)->setPlainText(u"console"_s);
    boxes.answers << MessageBoxes::Answer::No;
    child<QAction>(u"N7"_s)->trigger();
    EXPECT_EQ(boxes.questions, QStringList({u"編集エリアをクリアします．よろしいですか？"_s}));
    EXPECT_EQ(editor()->text(), u"10 END"_s);

    boxes.answers << MessageBoxes::Answer::Yes;
    child<QAction>(u"N7"_s)->trigger();
    EXPECT_TRUE(editor()->text().isEmpty());
    EXPECT_TRUE(child<ConsoleView>(u"Memo2"_s)->toPlainText().isEmpty());
    EXPECT_EQ(f.windowTitle(), applicationTitle());
    // With the editor already empty, N7 clears without asking, so the question count stays at the
    // two asked before.
    child<QAction>(u"N7"_s)->trigger();
    EXPECT_EQ(boxes.questions.size(), 2) << "an empty editor is cleared without a question";
}

TEST_F(FilesTest, DroppingOpensExactlyOneFile) {
    TVessik_MainForm& f = start();
    const QString one = fileWith(u"one.bas"_s, "10 A=1");
    const QString two = fileWith(u"two.bas"_s, "20 B=2");
    // Two paths in one drop open nothing. A single path opens like a normal open.
    f.files().dropFiles({one, two});
    EXPECT_TRUE(editor()->text().isEmpty());
    f.files().dropFiles({two});
    EXPECT_EQ(editor()->text(), u"20 B=2"_s);
    EXPECT_EQ(f.windowTitle(), two);
}

TEST_F(FilesTest, AFileThatCannotBeReadChangesNothing) {
    TVessik_MainForm& f = start();
    editor()->setText(u"10 KEEP"_s);
    // A folder carrying a program's name cannot be read as a file, which gives an open that fails.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"dir.bas"_s));
    open(folder.filePath(u"dir.bas"_s));
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(u"ファイルを"_s));
    EXPECT_EQ(editor()->text(), u"10 KEEP"_s);
    // The leading asterisk marks typed text that has no file, and the failed open leaves that mark
    // in place.
    EXPECT_EQ(f.windowTitle(), u"*"_s + applicationTitle()) << "typed, never saved";
    EXPECT_TRUE(recentItems().isEmpty());
}

TEST_F(FilesTest, UnsavedTextIsKeptWhenDiscarded) {
    start();
    const QString path = fileWith(u"prog.bas"_s, "10 END");
    editor()->setText(u"10 PRINT \"typed, never saved\""_s);
    open(path);
    // Opening another file over typed text writes one recovery copy holding that text.
    ASSERT_EQ(recovered().size(), 1);
    EXPECT_TRUE(contentsOf(QDir(recoveryFolder()).filePath(recovered().first()))
                    .contains("typed, never saved"));

    // The file as loaded is no loss; an edit is, at exit too.
    open(path);
    // Reopening the same unedited file adds no copy, because its text matches what was loaded.
    EXPECT_EQ(recovered().size(), 1);
    editor()->append(u"\r\n20 REM edited"_s);
    closeForm();
    ASSERT_EQ(recovered().size(), 2);
    EXPECT_TRUE(
        contentsOf(QDir(recoveryFolder()).filePath(recovered().last())).contains("20 REM edited"));
}

} // namespace

namespace {

class ManualTest : public FilesTest {};

TEST_F(ManualTest, APdfBecomesTheManualTheWorkbenchUses) {
    // A text manual already in the folder is named in status panel 3 as soon as the form starts.
    fileWith(u"Dalvo1_ソフトウェアリファレンスマニュアル_1.9.txt"_s, "1.1 PRINT 文 ..... 3\r\n");
    start();
    EXPECT_EQ(child<StatusPanels>(QString())->panel(3)->text(),
              u"Dalvo1_ソフトウェアリファレンスマニュアル_1.9.txt"_s);

    const QString pdf = folder.filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_2.0.pdf"_s);
    writeTextPdf(pdf, {u"A"_s, u"B"_s});
    files.pdfAnswers << pdf;
    child<QAction>(u"PdfToTxtexe1"_s)->trigger();
    EXPECT_EQ(boxes.messages, QStringList({u"TEXT ファイルを作成しました．"_s}));
    EXPECT_EQ(child<StatusPanels>(QString())->panel(3)->text(),
              u"Dalvo1_ソフトウェアリファレンスマニュアル_2.0.txt"_s);
    // The text written from the PDF starts with a UTF-8 byte-order mark, followed by the PDF's
    // first line.
    EXPECT_TRUE(contentsOf(folder.filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_2.0.txt"_s))
                    .startsWith("\xEF\xBB\xBF"
                                "A"));
}

} // namespace
