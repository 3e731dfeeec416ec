/*
 * Checks the array-conversion dialog. It covers the captions and the starting choice (scale "100",
 * not packed), the right-aligned scale box without an input method, the fixed size, and that no
 * button is default. It checks that choice() returns both what setChoice filled in and what a user
 * typed or clicked. It also checks which ways of closing accept the form, reject it, or leave it
 * open. Each test owns one form, which open() shows and waits on until it is active, so keys reach
 * it.
 */
#include "formchild.h"
#include <vessik/henkanform.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class HenkanFormTest : public ::testing::Test {
protected:
    template <typename T> T* child(const QString& name) { return childOf<T>(form, name); }
    QLineEdit* scaleBox() { return child<QLineEdit>(u"Edit1"_s); }

    void open() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    ThenkanForm form{nullptr};
};

TEST_F(HenkanFormTest, ShowsItsCaptionsAndStartsAtScale100Unpacked) {
    open();
    EXPECT_EQ(form.windowTitle(), u"@[ ] 配列データに変換"_s);
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->text(), u"整数化倍率"_s);
    EXPECT_EQ(child<QCheckBox>(u"CheckBox1"_s)->text(), u" 16 ビット整数 × 2 で格納する"_s);
    EXPECT_EQ(child<QLabel>(u"Label2"_s)->text(), u"(0 ～ 65535, -32767～32767）"_s);
    EXPECT_EQ(child<QPushButton>(u"Button1"_s)->text(), u"変換"_s);
    EXPECT_EQ(child<QPushButton>(u"Button2"_s)->text(), u"中止"_s);
    // The expected value is in parentheses because its braced comma would otherwise split the
    // macro's arguments.
    EXPECT_EQ(form.choice(), (ArrayConversionChoice{u"100"_s, false}));

    EXPECT_TRUE(scaleBox()->alignment() & Qt::AlignRight);
    EXPECT_FALSE(scaleBox()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed border";
    // No button is default, which matches the closing case where Enter in the scale box leaves the
    // form open.
    for (const char16_t* name : {u"Button1", u"Button2"})
        EXPECT_FALSE(child<QPushButton>(QString::fromUtf16(name))->isDefault());
}

TEST_F(HenkanFormTest, ReadsBackWhatIsFilledInOrTyped) {
    // Filled in before showing, the choice reads back unchanged.
    form.setChoice({u"2.5"_s, true});
    EXPECT_EQ(form.choice(), (ArrayConversionChoice{u"2.5"_s, true}));

    open();
    // Selecting all first makes the typed text replace "2.5". Then "-0,5" is read back exactly as
    // typed, with its minus sign and comma.
    scaleBox()->selectAll();
    QTest::keyClicks(scaleBox(), u"-0,5"_s);
    // The click turns packing off again after setChoice turned it on.
    QTest::mouseClick(child<QCheckBox>(u"CheckBox1"_s), Qt::LeftButton);
    EXPECT_EQ(form.choice(), (ArrayConversionChoice{u"-0,5"_s, false}));
}

struct Closing {
    const char* name;
    std::function<void(ThenkanForm&)> act;
    std::optional<QDialog::DialogCode> result; // nothing: the form stays open
};

TEST_F(HenkanFormTest, ConvertsOnlyWithItsConvertButton) {
    auto click = [](const char16_t* name) {
        return [=](ThenkanForm& shown) {
            shown.findChild<QPushButton*>(QString::fromUtf16(name))->click();
        };
    };
    // The target gets focus first so that Return goes to it, as a user's Enter would.
    auto enterOn = [](const char16_t* name) {
        return [=](ThenkanForm& shown) {
            auto* target = shown.findChild<QWidget*>(QString::fromUtf16(name));
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        };
    };
    const Closing closings[] = {
        {"変換", click(u"Button1"), QDialog::Accepted},
        {"中止", click(u"Button2"), QDialog::Rejected},
        {"Esc", [](ThenkanForm& shown) { QTest::keyClick(shown.Edit1, Qt::Key_Escape); },
         QDialog::Rejected},
        {"close box", [](ThenkanForm& shown) { shown.close(); }, QDialog::Rejected},
        {"Enter on 変換", enterOn(u"Button1"), QDialog::Accepted},
        {"Enter on 中止", enterOn(u"Button2"), QDialog::Rejected},
        {"Enter in the scale box", enterOn(u"Edit1"), std::nullopt},
    };
    for (const Closing& closing : closings) {
        SCOPED_TRACE(closing.name);
        // The same form is reopened for each case, so result() shows how the last opening ended.
        open();
        closing.act(form);
        if (closing.result) {
            EXPECT_FALSE(form.isVisible());
            EXPECT_EQ(form.result(), *closing.result);
        } else {
            EXPECT_TRUE(form.isVisible());
            // The case that stays open is closed by hand before the next opening.
            form.close();
        }
    }
}

} // namespace
