/*
 * These tests cover the viewer's work area editor: loading through the N2 action or by dropping
 * files, saving through N3, and the Ctrl+/ line toggle. Each test gets a fresh, unshown form on
 * its own temporary program folder. ScriptedViewerDialogs and ScriptedMessageBoxes supply the
 * answers a user would give and record what was asked. Checks read the tab caption and the status
 * text, which together show which file the work area holds.
 */
#include "formchild.h"
#include "scriptedmessageboxes.h"
#include "scriptedviewerdialogs.h"

#include <core/files/programfile.h>
#include <ui/codeeditor.h>
#include <viewer/vessik2form.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// QStrings are turned into std::string before comparing, so a failing EXPECT_EQ prints the text
// itself.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// The viewer's work area, with its files in a folder of their own.
class WorkAreaTest : public ::testing::Test {
protected:
    WorkAreaTest() {
        ViewerOptions options;
        options.programFolder = folder.path();
        form = std::make_unique<TVessik2_Form>(options);
    }

    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

    // An ASSERT here only leaves this helper; the test carries on.
    void write(const QString& name, const QByteArray& bytes) const {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A file that is missing or cannot be opened reads as empty, so it compares unequal to any
    // content.
    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    CodeEditor& editor() const { return *childOf<CodeEditor>(*form, u"SynEdit1"_s); }
    QString caption() const {
        auto* tabs = childOf<QTabWidget>(*form, u"PageControl1"_s);
        // The caption is found through the page widget TabSheet2, not a fixed tab index.
        return tabs->tabText(tabs->indexOf(childOf<QWidget>(*form, u"TabSheet2"_s)));
    }
    QString statusText() const { return childOf<QLabel>(*form, u"SimpleText"_s)->text(); }
    void load() const { childOf<QAction>(*form, u"N2"_s)->trigger(); }
    void save() const { childOf<QAction>(*form, u"N3"_s)->trigger(); }

    // Members are destroyed in reverse order: the form first, then the scripted boxes and dialogs,
    // then the folder.
    QTemporaryDir folder;
    ScriptedViewerDialogs dialogs;
    ScriptedMessageBoxes boxes;
    std::unique_ptr<TVessik2_Form> form;
};

TEST_F(WorkAreaTest, AFileLoadedIsSavedBackInItsOwnEncodingAndLineEnds) {
    // A UTF-8 byte order mark and LF line ends. The save must write back these exact bytes, though
    // the editor only shows the text.
    const QByteArray bytes = "\xEF\xBB\xBF"
                             "10 PRINT \"\xE3\x81\x82\"\n20 GOTO 10\n";
    write(u"blink.bas"_s, bytes);
    dialogs.openAnswers = {path(u"blink.bas"_s)};
    load();
    EXPECT_EQ(utf8(editor().lineText(0)), "10 PRINT \"あ\"");
    EXPECT_EQ(utf8(caption()), "blink.bas");
    EXPECT_EQ(utf8(statusText()), utf8(path(u"blink.bas"_s)));

    // Filter choice 1 adds .bas to a name without an extension, so "copy" becomes copy.bas.
    dialogs.saveAnswers = {TextSaveChoice{path(u"copy"_s), 1}};
    save();
    EXPECT_EQ(utf8(dialogs.proposedPaths.value(0)), utf8(path(u"blink.bas"_s)))
        << "the file in the status bar is proposed";
    EXPECT_EQ(read(u"copy.bas"_s), bytes);
    EXPECT_EQ(utf8(caption()), "copy.bas");
    EXPECT_EQ(utf8(statusText()), utf8(path(u"copy.bas"_s)));
    EXPECT_TRUE(boxes.questions.isEmpty());
}

TEST_F(WorkAreaTest, TextNeverReadIsSavedInTheCodePageWithCrLf) {
    dialogs.saveAnswers = {TextSaveChoice{path(u"memo.txt"_s), 2}};
    save();
    // With nothing loaded, the editor holds its starting hint text. It is saved with the default
    // ProgramFileFormat and reads back as that line and two empty ones.
    const ProgramText saved = decodeProgramFile(read(u"memo.txt"_s));
    EXPECT_EQ(saved.format, ProgramFileFormat{});
    EXPECT_EQ(saved.lines,
              QStringList({u"ドラッグ＆ドロップ、マウス右クリックでファイル読み込み。"_s, QString(),
                           QString()}));
}

TEST_F(WorkAreaTest, ANameWithoutExtensionTakesOneFromTheFilter) {
    struct Case {
        QString chosen;
        int filterChoice;
        QString written;
    };
    // Filter 1 adds .bas, filters 2 and 3 add .txt, and a name that already has an extension keeps
    // it.
    const Case cases[] = {
        {u"memo"_s, 1, u"memo.bas"_s},
        {u"memo"_s, 2, u"memo.txt"_s},
        {u"memo"_s, 3, u"memo.txt"_s},
        {u"memo.dat"_s, 1, u"memo.dat"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.chosen) + " " + std::to_string(c.filterChoice));
        // The target is removed first, so exists() proves that this save wrote it.
        QFile::remove(path(c.written));
        dialogs.saveAnswers = {TextSaveChoice{path(c.chosen), c.filterChoice}};
        save();
        EXPECT_TRUE(QFile::exists(path(c.written)));
        EXPECT_EQ(utf8(caption()), utf8(c.written));
    }
}

// No leaves the old bytes, an unchanged caption and an empty status text; Yes replaces the file.
// The question uses \r as its line break.
TEST_F(WorkAreaTest, AnExistingFileIsReplacedOnlyOnYes) {
    write(u"memo.bas"_s, "old");
    editor().setText(u"new"_s);
    dialogs.saveAnswers = {TextSaveChoice{path(u"memo"_s), 1}};
    boxes.answers = {MessageBoxes::Answer::No};
    save();
    EXPECT_EQ(boxes.questions,
              QStringList({u"すでに同名のファイルが存在します．\r上書きしますか？"_s}));
    EXPECT_EQ(boxes.captions, QStringList({u"Vessik2 (2023/04/13)"_s})) << "the application title";
    EXPECT_EQ(read(u"memo.bas"_s), "old");
    EXPECT_EQ(utf8(caption()), "作業エリア");
    EXPECT_EQ(utf8(statusText()), "");

    dialogs.saveAnswers = {TextSaveChoice{path(u"memo"_s), 1}};
    boxes.answers = {MessageBoxes::Answer::Yes};
    save();
    EXPECT_EQ(read(u"memo.bas"_s), "new");
    EXPECT_EQ(utf8(caption()), "memo.bas");
}

TEST_F(WorkAreaTest, NothingHappensWithoutTextOrWhenADialogIsCancelled) {
    // With no answers queued, the open dialog is cancelled and the save dialog proposes an empty
    // path, since no file has been loaded.
    load();
    EXPECT_EQ(dialogs.textOpenings, 1);
    save();
    EXPECT_EQ(dialogs.proposedPaths, QStringList({QString()}));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());

    editor().clear();
    // An empty editor returns before any dialog, so the count of proposals stays at one.
    save();
    EXPECT_EQ(dialogs.proposedPaths.size(), 1) << "an empty editor has nothing to save";
    EXPECT_EQ(utf8(caption()), "作業エリア");
}

TEST_F(WorkAreaTest, OnlyASingleDroppedFileIsLoaded) {
    write(u"a.bas"_s, "10 A=1");
    write(u"b.bas"_s, "10 B=2");
    const QString before = editor().text();
    // Two files dropped together are both ignored: the text and the status stay as they were.
    Q_EMIT editor().filesDropped({path(u"a.bas"_s), path(u"b.bas"_s)});
    EXPECT_EQ(utf8(editor().text()), utf8(before));
    EXPECT_EQ(utf8(statusText()), "");

    Q_EMIT editor().filesDropped({path(u"b.bas"_s)});
    EXPECT_EQ(utf8(editor().text()), "10 B=2");
    EXPECT_EQ(utf8(caption()), "b.bas");
    EXPECT_EQ(utf8(statusText()), utf8(path(u"b.bas"_s)));
}

TEST_F(WorkAreaTest, AFileThatCannotBeReadChangesNothing) {
    const QString before = editor().text();
    // A file that cannot be read gives one message naming its path, and the editor, caption and
    // status are left alone.
    Q_EMIT editor().filesDropped({path(u"gone.bas"_s)});
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().contains(path(u"gone.bas"_s)));
    EXPECT_EQ(utf8(editor().text()), utf8(before));
    EXPECT_EQ(utf8(caption()), "作業エリア");
}

TEST_F(WorkAreaTest, CtrlSlashTogglesEachSelectedLineInOneUndoStep) {
    struct Case {
        const char* what;
        QString text;
        int lineFrom, indexFrom, lineTo, indexTo;
        QString toggled;
    };
    const Case cases[] = {
        {"mixed lines each turn over", u"'a\r\n\r\nb"_s, 0, 0, 2, 1, u"a\r\n\r\n'b"_s},
        {"a selection ending at column 1 leaves that line", u"a\r\nb\r\nc"_s, 0, 0, 2, 0,
         u"'a\r\n'b\r\nc"_s},
        {"no selection takes the caret line", u"a\r\nb"_s, 1, 1, 1, 1, u"a\r\n'b"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        editor().setText(c.text);
        editor().setSelection(c.lineFrom, c.indexFrom, c.lineTo, c.indexTo);
        const QString selected = editor().selectedText();
        QTest::keyClick(&editor(), Qt::Key_Slash, Qt::ControlModifier);
        EXPECT_EQ(utf8(editor().text()), utf8(c.toggled));
        // The selection grows or shrinks by the marks added or removed; in the second case two
        // quotes are added, so it grows by 2.
        if (c.lineFrom != c.lineTo) {
            EXPECT_EQ(editor().selectedText().size(),
                      selected.size() + (c.toggled.size() - c.text.size()))
                << "the selection follows the marks";
        }
        // A single undo must restore the whole text, which shows the toggle was one step.
        editor().undo();
        EXPECT_EQ(utf8(editor().text()), utf8(c.text));
    }
}

} // namespace
