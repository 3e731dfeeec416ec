/*
 * Checks the search and replace dialog. fillFrom fills it from SearchSettings for searching or
 * replacing, and storeInto reads it back. The regex box keeps its own state, which fillFrom leaves
 * alone. The search history in ComboBox1 keeps each text once, ignoring case. Buttons, F3,
 * Shift+F3 and Esc close the form, while Enter in a text box moves focus on. Each test owns one
 * form. open() fills in only the search text, shows the form and waits until it is active, and
 * searchFor() then presses the OK button.
 */
#include "formchild.h"
#include "keyboard.h"
#include <ui/radiogroup.h>
#include <vessik/kensakuform.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// This set turns on searching backwards, matching case and starting from the caret. The other set
// turns on whole words and selection only, so between them every flag is on in exactly one set.
SearchSettings someOptions() {
    SearchSettings settings;
    settings.searchText = u"PRINT"_s;
    settings.replaceText = u"LPRINT"_s;
    settings.searchBackwards = true;
    settings.matchCase = true;
    settings.fromCaret = true;
    return settings;
}

// The other options, so a box filled from the wrong option shows up in one of the two.
SearchSettings otherOptions() {
    SearchSettings settings;
    settings.searchText = u"検索"_s;
    settings.replaceText = u"置換"_s;
    settings.wholeWord = true;
    settings.selectionOnly = true;
    return settings;
}

// Compares all eight fields, so the tests can check whole settings with EXPECT_TRUE.
bool operator==(const SearchSettings& a, const SearchSettings& b) {
    return a.searchText == b.searchText && a.replaceText == b.replaceText &&
           a.searchBackwards == b.searchBackwards && a.matchCase == b.matchCase &&
           a.wholeWord == b.wholeWord && a.fromCaret == b.fromCaret &&
           a.selectionOnly == b.selectionOnly && a.useRegex == b.useRegex;
}

class KensakuFormTest : public ::testing::Test {
protected:
    template <typename T> T* child(const QString& name) { return childOf<T>(form, name); }
    QComboBox* searchBox() { return child<QComboBox>(u"ComboBox1"_s); }
    QComboBox* replaceBox() { return child<QComboBox>(u"ComboBox2"_s); }
    QCheckBox* regexBox() { return child<QCheckBox>(u"CheckBox5"_s); }

    // Returns the history from top to bottom, which is most recent first.
    QStringList history() {
        QStringList items;
        for (int index = 0; index < searchBox()->count(); ++index)
            items << searchBox()->itemText(index);
        return items;
    }

    // The user's view of one opening: the form filled, shown and active, the text typed over.
    void open(const QString& text, bool replace = false) {
        // Only the search text is set, so every other option starts from its default for each
        // opening.
        SearchSettings settings;
        settings.searchText = text;
        form.fillFrom(settings, replace);
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    void searchFor(const QString& text) {
        open(text);
        // Button1 accepts the form, which is what adds the text to the history.
        child<QPushButton>(u"Button1"_s)->click();
    }

    TkensakuForm form{nullptr};
};

TEST_F(KensakuFormTest, FillsFromTheSettingsForSearchingAndForReplacing) {
    for (const SearchSettings& settings : {someOptions(), otherOptions()}) {
        for (const bool replace : {false, true}) {
            SCOPED_TRACE(settings.searchText.toStdString() + (replace ? " replacing" : ""));
            form.fillFrom(settings, replace);

            EXPECT_EQ(form.windowTitle(), replace ? u"置換"_s : u"検索"_s);
            EXPECT_EQ(searchBox()->currentText(), settings.searchText);
            // When searching, the replace box shows nothing, whatever replaceText holds.
            EXPECT_EQ(replaceBox()->currentText(), replace ? settings.replaceText : QString());
            EXPECT_EQ(replaceBox()->isEnabled(), replace);
            EXPECT_EQ(child<QLabel>(u"Label2"_s)->isEnabled(), replace);
            // Index 1 of the direction group means backwards and index 0 means forwards.
            EXPECT_EQ(child<RadioGroup>(u"RadioGroup1"_s)->itemIndex(),
                      settings.searchBackwards ? 1 : 0);
            EXPECT_EQ(child<QCheckBox>(u"CheckBox1"_s)->isChecked(), settings.matchCase);
            EXPECT_EQ(child<QCheckBox>(u"CheckBox2"_s)->isChecked(), settings.wholeWord);
            EXPECT_EQ(child<QCheckBox>(u"CheckBox3"_s)->isChecked(), settings.fromCaret);
            EXPECT_EQ(child<QCheckBox>(u"CheckBox4"_s)->isChecked(), settings.selectionOnly);

            // What was filled in reads back unchanged.
            SearchSettings read = settings;
            // Reading back into a copy of the same settings shows that the filled boxes change
            // nothing.
            form.storeInto(read);
            EXPECT_TRUE(read == settings);
        }
    }
}

TEST_F(KensakuFormTest, ReadsTheOptionsAndTakesTheReplacementOnlyWhenReplacing) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replacing" : "searching");
        // The boxes are filled from one set, then every option is flipped. Index 0 clears
        // backwards, matchCase and fromCaret go from on to off, and wholeWord and selectionOnly go
        // from off to on. That gives exactly the flags of the other set.
        form.fillFrom(someOptions(), replace);
        searchBox()->setEditText(u"GOTO"_s);
        replaceBox()->setEditText(u"GOSUB"_s);
        child<RadioGroup>(u"RadioGroup1"_s)->setItemIndex(0);
        for (const char16_t* name : {u"CheckBox1", u"CheckBox2", u"CheckBox3", u"CheckBox4"})
            child<QCheckBox>(QString::fromUtf16(name))->toggle();
        regexBox()->setChecked(true);

        SearchSettings read = someOptions();
        form.storeInto(read);

        SearchSettings expected = otherOptions();
        expected.searchText = u"GOTO"_s;
        // When searching, storeInto leaves replaceText alone, so the starting LPRINT stays.
        expected.replaceText = replace ? u"GOSUB"_s : someOptions().replaceText;
        expected.useRegex = true;
        EXPECT_TRUE(read == expected);
    }
}

TEST_F(KensakuFormTest, TheRegexBoxKeepsItsStateOverCancelAndFilling) {
    open(u"A.*B"_s);
    regexBox()->setChecked(true);
    child<QPushButton>(u"Button2"_s)->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);

    SearchSettings settings; // useRegex off
    // Filling with useRegex off and then storing shows that neither cancelling nor fillFrom clears
    // the regex box.
    form.fillFrom(settings, false);
    EXPECT_TRUE(regexBox()->isChecked());
    form.storeInto(settings);
    EXPECT_TRUE(settings.useRegex);
}

TEST_F(KensakuFormTest, HistoryHoldsEachTextOnceWhateverItsCaseMostRecentFirst) {
    // A text that differs only in case replaces the older entry and moves to the top, so "ABC"
    // takes the place of "abc". Full-width "ｄｅｆ" is a different text from "def", so both stay, and
    // then "ＤＥＦ" replaces "ｄｅｆ".
    searchFor(u"abc"_s);
    searchFor(u"def"_s);
    searchFor(u"ABC"_s);
    EXPECT_EQ(history(), (QStringList{u"ABC"_s, u"def"_s}));
    EXPECT_EQ(searchBox()->currentText(), u"ABC"_s);

    searchFor(u"ｄｅｆ"_s); // full-width letters are letters with a case too
    searchFor(u"ＤＥＦ"_s);
    EXPECT_EQ(history(), (QStringList{u"ＤＥＦ"_s, u"ABC"_s, u"def"_s}));
}

TEST_F(KensakuFormTest, HistoryIsLeftAloneByAnEmptyTextAndByCancel) {
    searchFor(u"abc"_s);

    // An empty text still accepts the form, but it adds nothing to the history, and a cancelled
    // "xyz" adds nothing either.
    searchFor(QString());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    open(u"xyz"_s);
    child<QPushButton>(u"Button2"_s)->click();

    EXPECT_EQ(history(), QStringList{u"abc"_s});
}

struct Closing {
    const char* name;
    std::function<void(TkensakuForm&)> act;
    QDialog::DialogCode result;
    // 0 means forwards and 1 means backwards.
    int direction; // -1: as it was
};

TEST_F(KensakuFormTest, ClosesWithOkOrCancelByButtonOrKey) {
    auto key = [](Qt::Key pressed, Qt::KeyboardModifiers held = Qt::NoModifier) {
        return [=](TkensakuForm& shown) {
            // Keys are sent only once the search box has focus, so they act from where a user's
            // typing would.
            ASSERT_EQ(QApplication::focusWidget(), shown.findChild<QComboBox*>(u"ComboBox1"_s));
            pressKey(pressed, held);
        };
    };
    auto click = [](const QString& name) {
        return [=](TkensakuForm& shown) {
            shown.findChild<QPushButton*>(name)->click();
        };
    };
    const Closing closings[] = {
        {"F3", key(Qt::Key_F3), QDialog::Accepted, 0},
        {"Shift+F3", key(Qt::Key_F3, Qt::ShiftModifier), QDialog::Accepted, 1},
        {"実行", click(u"Button1"_s), QDialog::Accepted, -1},
        {"中止", click(u"Button2"_s), QDialog::Rejected, -1},
        {"Esc", key(Qt::Key_Escape), QDialog::Rejected, -1},
    };
    // Every closing is tried from both starting directions. F3 must leave the direction forwards
    // and Shift+F3 backwards, while the others keep it as it was.
    for (const bool backwardsBefore : {false, true}) {
        for (const Closing& closing : closings) {
            SCOPED_TRACE(std::string(closing.name) + (backwardsBefore ? " from backwards" : ""));
            SearchSettings settings;
            settings.searchText = u"END"_s;
            settings.searchBackwards = backwardsBefore;
            form.fillFrom(settings, false);
            form.show();
            form.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

            closing.act(form);

            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(form.result(), closing.result);
            form.storeInto(settings);
            // For example, Shift+F3 gives direction 1, so backwards is expected. 実行 gives -1, so
            // the starting direction is expected.
            const bool backwards = closing.direction < 0 ? backwardsBefore : closing.direction == 1;
            EXPECT_EQ(settings.searchBackwards, backwards);
            EXPECT_EQ(history().contains(u"END"_s), closing.result == QDialog::Accepted);
            // The history is cleared, so the next case's check of END sees only its own closing.
            searchBox()->clear();
        }
    }
}

TEST_F(KensakuFormTest, EnterInATextBoxMovesOnWithoutClosing) {
    // Enter moves focus from a text box to the next control. When searching, the replace box is
    // disabled, so Enter in the search box goes straight to Button1.
    const struct {
        const char* name;
        bool replace;
        const char16_t* box;
        const char16_t* next;
    } cases[] = {
        {"search box, replacing", true, u"ComboBox1", u"ComboBox2"},
        {"search box, searching", false, u"ComboBox1", u"Button1"},
        {"replace box", true, u"ComboBox2", u"Button1"},
    };
    for (const auto& each : cases) {
        // Both the main Return key and the keypad Enter are tried.
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(each.name);
            open(u"abc"_s, each.replace);
            auto* box = child<QComboBox>(QString::fromUtf16(each.box));
            box->setFocus();
            ASSERT_TRUE(box->hasFocus());

            pressKey(enter);

            EXPECT_TRUE(form.isVisible());
            EXPECT_TRUE(child<QWidget>(QString::fromUtf16(each.next))->hasFocus());
            // Moving on adds nothing to the history, because only accepting the form does that.
            EXPECT_TRUE(history().isEmpty());
        }
    }
}

TEST_F(KensakuFormTest, TypingAndEnterGoThroughTheFormToOk) {
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace ? "replacing" : "searching");
        // The form opens with an empty search text, and the text then comes from typing into the
        // focused search box.
        open(QString(), replace);
        typeText(u"ジャンプ"_s);
        pressKey(Qt::Key_Return);
        if (replace) {
            EXPECT_TRUE(replaceBox()->hasFocus());
            typeText(u"跳ぶ"_s);
            pressKey(Qt::Key_Return);
        }
        EXPECT_TRUE(form.isVisible()) << "no Enter in a text box closes the form";
        // After the last text box, focus rests on Button1, so the next Return presses it.
        EXPECT_TRUE(child<QPushButton>(u"Button1"_s)->hasFocus());

        pressKey(Qt::Key_Return); // on "実行"

        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), QDialog::Accepted);
        SearchSettings settings;
        form.storeInto(settings);
        EXPECT_EQ(settings.searchText, u"ジャンプ"_s);
        EXPECT_EQ(settings.replaceText, replace ? u"跳ぶ"_s : QString());
    }
}

} // namespace
