/*
 * Tests the main form's code editor. It covers search and F3, replacing with a question at each
 * match, marks on the other matches and how legible they are, and the search form driven from the
 * keyboard. Also covered are the status bar, comment toggling, the colour dialog and the settings
 * it writes, F2 keyword candidates, and the editor menu. ScriptedEditorDialogs answers each dialog
 * from queued answers and records what it was asked, so one test both scripts the choice and
 * checks what was offered. ModalSteps instead lets the real modal forms run and acts inside them
 * from a timer.
 */
#include "keyboard.h"
#include "mainformfixture.h"
#include "scripteddialogs.h"
#include "utf8text.h"
#include <ui/consoleview.h>
#include <vessik/keywordhelper.h>

#include <ui/codeeditor.h>
#include <ui/statuspanels.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class EditorTest : public MainFormTest {
protected:
    CodeEditor* editor() const { return child<CodeEditor>(u"SynEdit1"_s); }

    // Panel 0 shows the caret and line count, panel 1 the length, and panel 2 search results.
    QString panel(int index) const { return child<StatusPanels>(QString())->panel(index)->text(); }

    // The answer is queued before the action fires; N34 searches and N35 replaces.
    void search(const QString& text, bool replace = false, const QString& replacement = {}) {
        SearchSettings settings;
        settings.searchText = text;
        settings.replaceText = replacement;
        dialogs.searchAnswers << settings;
        child<QAction>(replace ? u"N35"_s : u"N34"_s)->trigger();
    }

    void pressF3() { child<QAction>(u"SearchNextExecute"_s)->trigger(); }

    ScriptedEditorDialogs dialogs;
};

TEST_F(EditorTest, SearchThenF3ContinuesFromTheFoundText) {
    start();
    editor()->setText(u"10 PRINT A\n20 print B\n30 END"_s);
    // The caret on the last line does not matter: the search from the dialog still finds the first
    // line's PRINT.
    editor()->setCursorPosition(2, 0); // the dialog search starts at the top all the same
    search(u"PRINT"_s);
    EXPECT_EQ(editor()->selectedText(), u"PRINT"_s);
    int line = -1, index = -1;
    editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 0);
    pressF3();
    // Without match case the lower-case "print" is the next find.
    EXPECT_EQ(editor()->selectedText(), u"print"_s);
    editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);

    // No match is left after the second line, so the status says so and the selection collapses.
    pressF3();
    EXPECT_EQ(panel(2), u"Text not found"_s);
    EXPECT_FALSE(editor()->hasSelectedText()) << "the selection collapses";
}

TEST_F(EditorTest, F3BeforeAnySearchFindsNothing) {
    start();
    editor()->setText(u"10 PRINT A"_s);
    pressF3();
    EXPECT_EQ(panel(2), u"Text not found"_s);
    // F3 with no earlier search opens no dialog.
    EXPECT_TRUE(dialogs.searchRequests.empty());
}

TEST_F(EditorTest, ReplacingAsksForEachOccurrence) {
    struct Case {
        const char* name;
        QString replacement;
        QList<ReplaceAnswer> answers;
        int questions;
        QString result;
        // The status bar says how many were replaced.
        QString status;
    };
    const QString program = u"A=1\nA=2\nA=3"_s;
    // Replacing A with A finds nothing to change and asks nothing. Skip and then ReplaceAll keeps
    // the first A and changes the other two, with two questions. Replace and then Cancel keeps
    // only the first change.
    const Case cases[] = {
        {"the same text never asks", u"A"_s, {}, 0, program, u"0 件置換しました"_s},
        {"replace all at the second",
         u"B"_s,
         {ReplaceAnswer::Skip, ReplaceAnswer::ReplaceAll},
         2,
         u"A=1\nB=2\nB=3"_s,
         u"2 件置換しました"_s},
        {"Esc keeps earlier replacements",
         u"B"_s,
         {ReplaceAnswer::Replace, ReplaceAnswer::Cancel},
         2,
         u"B=1\nA=2\nA=3"_s,
         u"1 件置換しました"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start();
        editor()->setText(program);
        SearchSettings settings;
        settings.searchText = u"A"_s;
        settings.matchCase = true;
        settings.replaceText = c.replacement;
        dialogs.searchAnswers << settings;
        dialogs.replaceAnswers = c.answers;
        dialogs.confirmPoints.clear();
        child<QAction>(u"N35"_s)->trigger();
        EXPECT_EQ(int(dialogs.confirmPoints.size()), c.questions);
        EXPECT_EQ(editor()->text(), c.result);
        EXPECT_EQ(panel(2), c.status);
        closeForm();
    }
}

TEST_F(EditorTest, OtherMatchesAreMarkedUntilEsc) {
    TVessik_MainForm& f = start();
    f.show();
    editor()->setText(u"AB\nAB\nAB"_s);
    search(u"AB"_s);
    auto markAt = [&](int line) {
        const long position = editor()->positionOf(line, 0);
        // Samples the pixel just inside the line's first cell, where the background shows rather
        // than the glyph.
        const int x =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, position));
        const int y =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, position));
        // The top left corner of the cell: background, clear of the glyph.
        return editor()->viewport()->grab().toImage().pixelColor(x + 1, y + 1);
    };
    // The default search colour, 0x000080FF with red in the low byte, is drawn as (255, 128, 0).
    const QColor search(255, 128, 0);
    EXPECT_EQ(markAt(1), search);
    EXPECT_EQ(markAt(2), search);
    EXPECT_NE(markAt(0), search) << "the found one shows as the selection";

    // The Esc action clears the marks, leaving the black background.
    child<QAction>(u"CloseSearhText"_s)->trigger();
    EXPECT_EQ(markAt(1), QColor(Qt::black));
    pressF3();
    EXPECT_EQ(markAt(2), search) << "the next search marks again";
}

TEST_F(EditorTest, MarkedWordsStayLegibleWhateverTheSearchColour) {
    // Light cyan over an aqua reserved word, the default orange, a dark blue: the marked text is
    // drawn over the fill in a colour that stands out from it.
    const struct {
        const char* setting;
        QColor fill;
        QColor text;
    } cases[] = {
        {"$00FFFF80", {128, 255, 255}, Qt::black},
        {"$000080FF", {255, 128, 0}, Qt::black},
        {"$00800000", {0, 0, 128}, Qt::white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        writeSettings(QByteArray("[Color]\r\nSearch=") + c.setting + "\r\n");
        TVessik_MainForm& f = start();
        f.show();
        editor()->setText(u"10 GOTO 20\n20 GOTO 10 'ジャンプ"_s);
        search(u"GOTO"_s);

        // The second GOTO is marked; its cells hold the fill and the word in the text colour.
        const long from = editor()->positionOf(1, 3);
        const long to = editor()->positionOf(1, 7);
        const int x1 =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, from));
        const int x2 =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, to));
        const int y =
            int(editor()->SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, from));
        const int height = int(editor()->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL, 0L));
        const QImage shown = editor()->viewport()->grab().toImage();
        int fill = 0, text = 0, other = 0;
        for (int row = y; row < y + height; ++row) {
            for (int column = x1; column < x2; ++column) {
                const QColor pixel = shown.pixelColor(column, row);
                fill += pixel == c.fill;
                text += pixel == c.text;
                // Smoothed edges lie between the two; anything else would be a colour of its own.
                const auto between = [&](int a, int b, int v) {
                    return v >= std::min(a, b) - 1 && v <= std::max(a, b) + 1;
                };
                other += !(between(c.fill.red(), c.text.red(), pixel.red()) &&
                           between(c.fill.green(), c.text.green(), pixel.green()) &&
                           between(c.fill.blue(), c.text.blue(), pixel.blue()));
            }
        }
        // More than half the cells must be fill, over 15 pixels the text colour, and none outside
        // the blend of the two.
        const int cells = (x2 - x1) * height;
        EXPECT_GT(fill, cells / 2) << "the fill covers the mark";
        EXPECT_GT(text, 15) << "the word shows in the text colour";
        EXPECT_EQ(other, 0) << "nothing of the word's own colour shows through";
        closeForm();
    }
}

// The program's own modal forms, driven from the keyboard as a user does. Each step waits (bounded)
// until its form is the active modal window with the focus in it; a form still open at the end
// is closed, so the test never hangs on it.
class ModalSteps {
public:
    using Step = std::function<void(QWidget& form)>;

    void add(const QString& formName, Step step) { steps_.append({formName, std::move(step)}); }

    // The 5 second limit runs from here across all steps, not per step.
    void start() {
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(10);
    }

    bool allTaken() const { return steps_.isEmpty(); }

private:
    // Runs every 10 ms until the limit, even after the steps are all taken, so a form left open is
    // still closed.
    void poll() {
        QWidget* modal = QApplication::activeModalWidget();
        QWidget* focused = QApplication::focusWidget();
        // Acts only when the awaited form is the active modal window and holds the focus, so keys
        // go to it.
        if (!steps_.isEmpty() && modal && modal->objectName() == steps_.first().first && focused &&
            modal->isAncestorOf(focused)) {
            // The step is taken off the list before it runs: a step that opens the next modal form
            // blocks inside it, and polls from that nested loop must already see the next step
            // first.
            const Step step = steps_.takeFirst().second;
            step(*modal);
            return;
        }
        if (clock_.hasExpired(5000)) {
            timer_.stop();
            // Rejecting ends the modal form's exec, so the action that opened it returns and the
            // test goes on.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
        }
    }

    QList<std::pair<QString, Step>> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
};

QString focusName() {
    const QWidget* focused = QApplication::focusWidget();
    // Returns a marker name when nothing has the focus, so a comparison fails with a readable
    // value.
    return focused ? focused->objectName() : u"(nothing)"_s;
}

TEST_F(MainFormTest, EnterInTheSearchFormMovesOnToTheReplaceBoxAndToOk) {
    TVessik_MainForm& f = start();
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    auto* editor = child<CodeEditor>(u"SynEdit1"_s);
    editor->setText(u"10 GOTO 20\n20 PRINT \"ジャンプ\"\n30 GOTO 10"_s);

    // Replacing: Enter in the search box goes on to the replace box, which gets the text typed
    // there; Enter in it goes on to "実行", where Enter starts the replacement.
    ModalSteps steps;
    // Records where the focus goes after each Enter in the search form.
    QStringList focusAfterEnter;
    steps.add(u"TkensakuForm"_s, [&](QWidget& shown) {
        typeText(u"GOTO"_s);
        pressKey(Qt::Key_Return);
        focusAfterEnter << focusName();
        typeText(u"ジャンプ先"_s);
        pressKey(Qt::Key_Return);
        focusAfterEnter << focusName();
        EXPECT_TRUE(shown.isVisible());
        pressKey(Qt::Key_Return);
    });
    steps.add(u"TchikanKakuninForm"_s, [](QWidget& shown) {
        childOf<QPushButton>(shown, u"Button4"_s)->click(); // "すべて置換 (&A)"
    });
    steps.start();
    child<QAction>(u"N35"_s)->trigger();

    EXPECT_TRUE(steps.allTaken());
    // The first Enter leads to the replace box and the second to "実行".
    EXPECT_EQ(utf8(focusAfterEnter), utf8(QStringList{u"ComboBox2"_s, u"Button1"_s}));
    // Replace All changed both GOTOs but left the quoted text alone.
    EXPECT_EQ(utf8(editor->text()), "10 ジャンプ先 20\n20 PRINT \"ジャンプ\"\n30 ジャンプ先 10");

    // Searching: Enter in the search box goes on to "実行", where Enter runs the search.
    ModalSteps search;
    search.add(u"TkensakuForm"_s, [&](QWidget& shown) {
        typeText(u"PRINT"_s);
        pressKey(Qt::Key_Return);
        EXPECT_TRUE(shown.isVisible());
        EXPECT_EQ(utf8(focusName()), "Button1");
        pressKey(Qt::Key_Return);
    });
    search.start();
    child<QAction>(u"N34"_s)->trigger();

    EXPECT_TRUE(search.allTaken());
    EXPECT_EQ(utf8(editor->selectedText()), "PRINT");
}

TEST_F(EditorTest, StatusBarShowsCaretAndLength) {
    TVessik_MainForm& f = start();
    f.show();
    editor()->setText(u"10 PRINT\n20 END"_s);
    editor()->setCursorPosition(1, 3);
    // Lets pending events run before the panels are read.
    QCoreApplication::processEvents();
    // The caret at index (1, 3) is shown one-based, and Total counts the two lines.
    EXPECT_EQ(panel(0), u"Row: 2 ,Col: 4 Total: 2"_s);
    EXPECT_EQ(panel(1), u"16 bytes"_s);
}

TEST_F(EditorTest, CtrlSlashTogglesCommentMarks) {
    TVessik_MainForm& f = start();
    f.show();
    editor()->setText(u"10 A=1\n20 B=2\n\n40 C=3"_s);
    editor()->setSelection(0, 2, 3, 0); // ends at the start of line 4: that line stays out
    QTest::keyClick(editor(), Qt::Key_Slash, Qt::ControlModifier);
    EXPECT_EQ(editor()->text(), u"'10 A=1\n'20 B=2\n\n40 C=3"_s);
    editor()->undo();
    EXPECT_EQ(editor()->text(), u"10 A=1\n20 B=2\n\n40 C=3"_s) << "one undo step";
}

TEST_F(EditorTest, ColoursAreChosenOrLeftAndWrittenBack) {
    start();
    // A missing answer cancels the dialog, and its request still records the colours it opened on.
    dialogs.colourAnswers << std::nullopt;
    child<QAction>(u"N29"_s)->trigger();
    ASSERT_EQ(dialogs.colourRequests.size(), 1u);
    const EditorColours defaults = dialogs.colourRequests.front();
    EXPECT_EQ(defaults,
              (EditorColours{0x00FFFF00u, 0x0086B0F0u, 0x00C0C0C0u, 0x0000FF00u, 0x000080FFu}));

    EditorColours chosen = defaults;
    colourOf(chosen, EditorColour::ReservedWords) = 0x00030201u;
    // Aqua is written back by its name, the reserved-word colour as $ and eight hex digits.
    colourOf(chosen, EditorColour::Comments) = 0x00FFFF00u; // clAqua
    dialogs.colourAnswers << chosen;
    child<QAction>(u"N29"_s)->trigger();
    dialogs.colourAnswers << std::nullopt;
    child<QAction>(u"N29"_s)->trigger();
    // A cancelled third opening shows the colours chosen by the second.
    EXPECT_EQ(dialogs.colourRequests.back(), chosen) << "the dialog opens on the current colours";

    closeForm();
    const QByteArray written = writtenSettings();
    EXPECT_TRUE(written.contains("Dalvo1Basic=$00030201")) << written.toStdString();
    EXPECT_TRUE(written.contains("Comment=clAqua")) << written.toStdString();
}

} // namespace

namespace {

class CandidatesTest : public EditorTest {};

TEST_F(CandidatesTest, F2OffersTheWordsAndInsertsTheChosenOne) {
    QFile manual(folder.filePath(u"Dalvo1_ソフトウェアリファレンスマニュアル_1.0.txt"_s));
    ASSERT_TRUE(manual.open(QIODevice::WriteOnly));
    // The manual gives PRINT with a line of text under its heading, and LPRINT.
    manual.write("4.1.1 PRINT 文\r\n  値を出力します．\r\n4.1.2 LPRINT 文\r\n");
    manual.close();
    TVessik_MainForm& f = start();
    f.show();
    editor()->setText(u"PRI X"_s);
    // The caret after "PRI" makes that the word to complete.
    editor()->setCursorPosition(0, 3);
    dialogs.keywordAnswers << u"Print"_s;
    QTest::keyClick(editor(), Qt::Key_F2);
    ASSERT_EQ(dialogs.keywordRequests.size(), 1u);
    const KeywordChoice& offered = dialogs.keywordRequests.front();
    EXPECT_TRUE(offered.candidates.contains(u"Lprint"_s));
    EXPECT_EQ(offered.candidates.value(offered.selected), u"Print"_s);
    EXPECT_EQ(dialogs.excerpts.front(), QStringList({u"値を出力します．"_s}));
    // The chosen entry replaces "PRI" and the caret lands after it, at index 5.
    EXPECT_EQ(editor()->text(), u"Print X"_s);
    int line = -1, index = -1;
    editor()->getCursorPosition(&line, &index);
    EXPECT_EQ(index, 5) << "the caret stands after the inserted entry";
    editor()->undo();
    EXPECT_EQ(editor()->text(), u"PRI X"_s) << "one undo step";
}

TEST_F(CandidatesTest, ADoubleClickWithTheViewerOptionNeverOpensThePopup) {
    TVessik_MainForm& f = start();
    editor()->setText(u"PRINT 1"_s);
    editor()->setSelection(0, 0, 0, 5);
    // N59 turns on candidates for a double-click.
    child<QAction>(u"N59"_s)->trigger(); // candidates on a double-click
    dialogs.keywordAnswers << u"Print"_s;
    f.keywordHelper().editorDoubleClicked();
    EXPECT_EQ(editor()->text(), u"Print 1"_s) << "the selection is replaced";

    // With N62 the double-click takes the viewer path, so no second request is made.
    child<QAction>(u"N62"_s)->trigger(); // the viewer instead
    editor()->setSelection(0, 0, 0, 5);
    f.keywordHelper().editorDoubleClicked();
    EXPECT_EQ(dialogs.keywordRequests.size(), 1u);
}

} // namespace

namespace {

// The editor menu's everyday commands act on the editor; their keys stay with the control that
// has the focus, so Ctrl+C in the console copies the console's text.
TEST_F(EditorTest, TheEditorMenuHoldsTheEverydayCommands) {
    // The window must be active so that typed keys and Ctrl+C reach the focused control.
    start();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    editor()->setText(u"10 PRINT \"温度\""_s);
    editor()->setFocus();
    editor()->setCursorPosition(0, 15);
    typeText(u"' 測る"_s);
    child<QAction>(u"EditUndo"_s)->trigger();
    EXPECT_EQ(editor()->text(), u"10 PRINT \"温度\""_s);
    child<QAction>(u"EditRedo"_s)->trigger();
    EXPECT_EQ(editor()->text(), u"10 PRINT \"温度\"' 測る"_s);
    child<QAction>(u"EditSelectAll"_s)->trigger();
    EXPECT_EQ(editor()->selectedText(), editor()->text());
    child<QAction>(u"EditCopy"_s)->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), editor()->text());

    auto* console = child<ConsoleView>(u"Memo2"_s);
    console->setPlainText(u"受信 25"_s);
    console->setFocus();
    console->moveCursor(QTextCursor::Start);
    console->moveCursor(QTextCursor::End, QTextCursor::KeepAnchor);
    // Ctrl+C goes to the focused console, not to the editor menu's copy.
    pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), u"受信 25"_s);
}

} // namespace
