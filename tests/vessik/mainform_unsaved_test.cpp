// Text that differs from its file shows in the title, and nothing replaces it or closes the
// window without asking "変更を保存しますか？".

#include "filesfixture.h"
#include "simulatedport.h"
#include <vessik/programfiles.h>

#include <core/appinfo.h>
#include <session/devicesession.h>

#include <eventwait.h>

#include <QPushButton>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSaveChanges = u"変更を保存しますか？"_s;

class UnsavedTest : public FilesTest {
protected:
    // The window holding prog.bas with a line typed at its end; other.bas is the second recent
    // file.
    TVessik_MainForm& startEdited() {
        TVessik_MainForm& f = start();
        open(other);
        open(prog);
        typeAtEnd(u"\r\n20 END"_s);
        return f;
    }

    // Inserted at the end as typing does, undoably (the editor's append empties the history).
    void typeAtEnd(const QString& text) {
        editor()->SendScintilla(QsciScintillaBase::SCI_DOCUMENTEND);
        editor()->insert(text);
    }

    // In the code page: 元 and 別.
    const QString prog = fileWith(u"prog.bas"_s, "10 PRINT \"\x8C\xB3\"");
    const QString other = fileWith(u"other.bas"_s, "10 PRINT \"\x95\xCA\"");
};

TEST_F(UnsavedTest, TheTitleIsMarkedWhileTheEditorDiffersFromItsFile) {
    TVessik_MainForm& f = start();
    EXPECT_EQ(f.windowTitle(), applicationTitle());
    typeAtEnd(u"10 A=1"_s);
    EXPECT_EQ(f.windowTitle(), u"*"_s + applicationTitle()) << "typed, never saved";

    open(prog);
    EXPECT_EQ(f.windowTitle(), prog);
    typeAtEnd(u"\r\n20 END"_s);
    EXPECT_EQ(f.windowTitle(), u"*"_s + prog);
    editor()->undo();
    EXPECT_EQ(f.windowTitle(), prog) << "the text is its file's again";
    typeAtEnd(u"\r\n20 END"_s);

    // The mark is never taken for part of the path: the save goes to the file, the dialog
    // proposes its name.
    child<QAction>(u"N4"_s)->trigger();
    EXPECT_EQ(contentsOf(prog), QByteArray("10 PRINT \"\x8C\xB3\"\r\n20 END"));
    EXPECT_EQ(f.windowTitle(), prog);
    typeAtEnd(u"\r\n30 END"_s);
    child<QAction>(u"N3"_s)->trigger();
    ASSERT_EQ(files.saveRequests.size(), 1);
    EXPECT_EQ(files.saveRequests[0].proposedName, u"prog.bas"_s);
    EXPECT_EQ(files.saveRequests[0].folder, folder.path());

    // Whoever sets the title, the mark stays true to the editor.
    f.setWindowTitle(applicationTitle());
    EXPECT_EQ(f.windowTitle(), u"*"_s + applicationTitle());
}

// Each way of replacing the text, and closing the window: キャンセル leaves everything as it
// was, いいえ lets the text go (into the recovery folder), はい saves it first.
TEST_F(UnsavedTest, NothingReplacesEditedTextWithoutAsking) {
    struct Way {
        const char* name;
        std::function<void(TVessik_MainForm&)> replace;
        QString textAfter; // what the editor holds once the text went
    };
    const Way ways[] = {
        {"開く...", [&](TVessik_MainForm&) { open(other); }, u"10 PRINT \"別\""_s},
        {"a recent file", [&](TVessik_MainForm&) { child<QAction>(u"File21"_s)->trigger(); },
         u"10 PRINT \"別\""_s},
        {"a drop (or the command line)", [&](TVessik_MainForm& f) { f.files().dropFiles({other}); },
         u"10 PRINT \"別\""_s},
        {"新規作成", [&](TVessik_MainForm&) { child<QAction>(u"N7"_s)->trigger(); }, QString()},
    };
    const QString edited = u"10 PRINT \"元\"\r\n20 END"_s;
    for (const Way& way : ways) {
        for (const MessageBoxes::Answer answer :
             {MessageBoxes::Answer::Cancel, MessageBoxes::Answer::No, MessageBoxes::Answer::Yes}) {
            SCOPED_TRACE(way.name + (" answered " + std::to_string(int(answer))));
            fileWith(u"prog.bas"_s, "10 PRINT \"\x8C\xB3\"");
            TVessik_MainForm& f = startEdited();
            boxes.questions.clear();
            const qsizetype recoveredBefore = recovered().size();
            boxes.answers << answer;
            way.replace(f);
            EXPECT_EQ(boxes.questions, QStringList{kSaveChanges});
            if (answer == MessageBoxes::Answer::Cancel) {
                EXPECT_EQ(editor()->text(), edited);
                EXPECT_EQ(f.windowTitle(), u"*"_s + prog);
            } else {
                EXPECT_EQ(editor()->text(), way.textAfter);
            }
            EXPECT_EQ(contentsOf(prog), answer == MessageBoxes::Answer::Yes
                                            ? QByteArray("10 PRINT \"\x8C\xB3\"\r\n20 END")
                                            : QByteArray("10 PRINT \"\x8C\xB3\""));
            // The recovery folder stays a second net under いいえ.
            EXPECT_EQ(recovered().size(),
                      recoveredBefore + (answer == MessageBoxes::Answer::No ? 1 : 0));
            closeForm();
        }
    }
}

TEST_F(UnsavedTest, ClosingTheWindowAsksToo) {
    for (const MessageBoxes::Answer answer :
         {MessageBoxes::Answer::Cancel, MessageBoxes::Answer::No, MessageBoxes::Answer::Yes}) {
        SCOPED_TRACE(int(answer));
        fileWith(u"prog.bas"_s, "10 PRINT \"\x8C\xB3\"");
        TVessik_MainForm& f = startEdited();
        boxes.questions.clear();
        const qsizetype recoveredBefore = recovered().size();
        boxes.answers << answer;
        EXPECT_EQ(f.close(), answer != MessageBoxes::Answer::Cancel);
        EXPECT_EQ(boxes.questions, QStringList{kSaveChanges});
        EXPECT_EQ(contentsOf(prog).endsWith("20 END"), answer == MessageBoxes::Answer::Yes);
        EXPECT_EQ(recovered().size(),
                  recoveredBefore + (answer == MessageBoxes::Answer::No ? 1 : 0));
        closeForm();
    }
    // "終了" closes the same way.
    TVessik_MainForm& f = startEdited();
    boxes.questions.clear();
    boxes.answers << MessageBoxes::Answer::Cancel;
    child<QAction>(u"N6"_s)->trigger();
    EXPECT_EQ(boxes.questions, QStringList{kSaveChanges});
    EXPECT_TRUE(editor()->text().endsWith(u"20 END"_s));
    EXPECT_EQ(f.windowTitle(), u"*"_s + prog);
}

// A text with no file: はい shows the save dialog, and a dialog cancelled keeps the text.
TEST_F(UnsavedTest, TextWithoutAFileIsSavedUnderANameFirst) {
    start();
    typeAtEnd(u"10 PRINT \"新\""_s);
    boxes.answers << MessageBoxes::Answer::Yes;
    open(other);
    EXPECT_EQ(files.saveRequests.size(), 1);
    EXPECT_EQ(editor()->text(), u"10 PRINT \"新\""_s) << "the dialog was cancelled";

    const QString named = folder.filePath(u"new.bas"_s);
    boxes.answers << MessageBoxes::Answer::Yes;
    files.saveAnswers << SaveChoice{named, 1};
    open(other);
    EXPECT_EQ(contentsOf(named), QByteArray("10 PRINT \"\x90\x56\""));
    EXPECT_EQ(editor()->text(), u"10 PRINT \"別\""_s);
}

// "Load LIST" from the simulated module: the same question, and Undo brings the text back.
TEST_F(UnsavedTest, ALoadedListingAsksFirstAndIsUndoneInOneStep) {
    TVessik_MainForm& f = startEdited();
    ASSERT_TRUE(openSimulatedPort(f));
    ASSERT_TRUE(f.session().link().write("10 PRINT \"LISTED\"\r\n20 END\r\n"));
    const auto loadList = [&] {
        child<QPushButton>(u"SpeedButton10"_s)->click();
        return waitUntil([&] { return !f.session().dialogueUnderWay(); }, 10000);
    };
    const QString edited = editor()->text();

    boxes.answers << MessageBoxes::Answer::Yes << MessageBoxes::Answer::Cancel;
    ASSERT_TRUE(loadList());
    EXPECT_EQ(boxes.questions.last(), kSaveChanges);
    EXPECT_EQ(editor()->text(), edited);
    EXPECT_EQ(f.windowTitle(), u"*"_s + prog);

    boxes.answers << MessageBoxes::Answer::Yes << MessageBoxes::Answer::No;
    ASSERT_TRUE(loadList());
    EXPECT_EQ(editor()->text(), u"10 PRINT \"LISTED\"\r\n20 END"_s);
    EXPECT_EQ(f.windowTitle(), applicationTitle()) << "no file is current";
    editor()->undo();
    EXPECT_EQ(editor()->text(), edited);
}

// Ended without a question (the desktop's signal, a crash), the text is kept and the next start
// names the file; the fault matrix ends the real program so. Here: what the next start finds.
TEST_F(UnsavedTest, TheNextStartNamesTextKeptWithoutAQuestion) {
    QDir().mkpath(recoveryFolder());
    const QString noted = keepRecoveredText({u"10 PRINT \"SIGNAL\""_s}, {});
    noteUntoldRecovery(noted);
    // A crashed program's copy: its lock is nobody's.
    QFile crashed(QDir(recoveryFolder()).filePath(u"unsaved-999999.bas"_s));
    ASSERT_TRUE(crashed.open(QIODevice::WriteOnly));
    crashed.write("10 PRINT \"CRASH\"");
    crashed.close();

    TVessik_MainForm& f = start();
    f.tellUntoldRecoveries();
    ASSERT_EQ(boxes.messages.size(), 1);
    const QStringList lines = boxes.messages[0].split(u'\r');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              u"前回の終了時に保存されていなかったプログラムを次のファイルに残しました．"_s);
    EXPECT_EQ(lines[1], noted);
    EXPECT_TRUE(contentsOf(lines[2]).endsWith("10 PRINT \"CRASH\""));
    EXPECT_FALSE(crashed.exists());

    f.tellUntoldRecoveries();
    EXPECT_EQ(boxes.messages.size(), 1) << "each is named once";
}

} // namespace
