/*
 * Checks the dialog that adds an amount to array subscripts. It covers the captions, the amount
 * box starting at "0" and right-aligned without an input method, the fixed size, and that no
 * button is default. It checks which closing names the @ array or the I2CD array, or gives no
 * choice, and that the amount is taken as typed. Each test owns one form, which open() shows and
 * waits on until it is active.
 */
#include "formchild.h"
#include <vessik/kansanform.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

class KansanFormTest : public ::testing::Test {
protected:
    template <typename T> T* child(const QString& name) { return childOf<T>(form, name); }
    QLineEdit* amountBox() { return child<QLineEdit>(u"Edit1"_s); }

    void open() {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    TkansanForm form{nullptr};
};

TEST_F(KansanFormTest, ShowsItsCaptionsAndStartsAtZero) {
    open();
    EXPECT_EQ(form.windowTitle(), u"配列変数の添字を加減算"_s);
    EXPECT_EQ(child<QLabel>(u"Label1"_s)->text(), u"加減算数"_s);
    EXPECT_EQ(amountBox()->text(), u"0"_s);
    // None of the three buttons may be default, which matches Enter in the amount box leaving the
    // form open.
    const QStringList captions = {u"@ [ ] "_s, u"I2cD [ ]"_s, u"取り消し"_s};
    for (int index = 0; index < captions.size(); ++index) {
        QPushButton* each = child<QPushButton>(u"Button%1"_s.arg(index + 1));
        ASSERT_TRUE(each);
        EXPECT_EQ(each->text(), captions[index]);
        EXPECT_FALSE(each->isDefault());
    }
    EXPECT_TRUE(amountBox()->alignment() & Qt::AlignRight);
    EXPECT_FALSE(amountBox()->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed border";
}

// When array is empty, choice() is expected to be empty. closes says whether the action hides the
// form.
struct Answering {
    const char* name;
    std::function<void(TkansanForm&)> act;
    std::optional<SubscriptArray> array;
    bool closes = true;
};

TEST_F(KansanFormTest, TheButtonClickedNamesTheArray) {
    auto click = [](const char16_t* name) {
        return [=](TkansanForm& shown) {
            shown.findChild<QPushButton*>(QString::fromUtf16(name))->click();
        };
    };
    auto enterOn = [](const char16_t* name) {
        return [=](TkansanForm& shown) {
            auto* target = shown.findChild<QWidget*>(QString::fromUtf16(name));
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
        };
    };
    const Answering answerings[] = {
        {"@", click(u"Button1"), SubscriptArray::At},
        {"I2CD", click(u"Button2"), SubscriptArray::I2cd},
        {"取り消し", click(u"Button3"), std::nullopt},
        {"close box", [](TkansanForm& shown) { shown.close(); }, std::nullopt},
        {"Enter on I2CD", enterOn(u"Button2"), SubscriptArray::I2cd},
        {"Enter on 取り消し", enterOn(u"Button3"), std::nullopt},
        {"Enter in the amount box", enterOn(u"Edit1"), std::nullopt, false},
        {"Esc", [](TkansanForm& shown) { QTest::keyClick(shown.Edit1, Qt::Key_Escape); },
         std::nullopt, false},
    };
    for (const Answering& answering : answerings) {
        SCOPED_TRACE(answering.name);
        // The previous opening's answer must not carry over into this one.
        form.show();
        // Clicking Button2 leaves an I2cd answer behind, so any case that expects no choice fails
        // if that answer survives reopening.
        child<QPushButton>(u"Button2"_s)->click();
        open();
        // The amount is set after opening, and every case that gives a choice expects this "-3" in
        // it.
        form.setAmountText(u"-3"_s);

        answering.act(form);
        // The form must be hidden exactly when the case says that its action closes it.
        EXPECT_EQ(form.isVisible(), !answering.closes);
        if (answering.array)
            EXPECT_EQ(form.choice(), (SubscriptShiftChoice{u"-3"_s, *answering.array}));
        else
            EXPECT_EQ(form.choice(), std::nullopt);
        // Closing is done for every case, so each next opening starts from a hidden form.
        form.close();
    }
}

TEST_F(KansanFormTest, TakesTheAmountAsTyped) {
    open();
    amountBox()->selectAll();
    // "$10" is expected back unchanged, so the form does not parse or reject the amount here.
    QTest::keyClicks(amountBox(), u"$10"_s);
    child<QPushButton>(u"Button1"_s)->click();
    EXPECT_EQ(form.choice(), (SubscriptShiftChoice{u"$10"_s, SubscriptArray::At}));
}

} // namespace
