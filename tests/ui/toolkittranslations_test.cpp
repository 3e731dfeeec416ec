/*
 * Tests installToolkitTranslations. Called without a locale, it loads Qt's own Japanese
 * translations whatever the default locale is; called with English, it takes them out again. The
 * Japanese is checked on the captions of a real question box, raised by messageBoxes().ask and
 * answered through ModalAnswer, and on Qt's own colour and file dialogs. The fixture's destructor
 * resets the default locale and installs English, so no test leaves Japanese behind for the next.
 */
#include "modalanswer.h"

#include <common/toolkittranslations.h>
#include <ui/messageboxes.h>

#include <QColorDialog>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The captions of a real question box's buttons, answered with No as a user would.
QStringList questionButtons() {
    QStringList captions;
    ModalAnswer answer([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box)
            return false;
        for (const QMessageBox::StandardButton each :
             {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel})
            captions << box->button(each)->text();
        // Clicking No closes the box, which lets ask return with that answer.
        box->button(QMessageBox::No)->click();
        return true;
    });
    const MessageBoxes::Answer answered = messageBoxes().ask(nullptr, u"行番号が見つかりません．"_s,
                                                             MessageBoxes::Buttons::YesNoCancel);
    EXPECT_TRUE(answer.done());
    EXPECT_EQ(answered, MessageBoxes::Answer::No);
    return captions;
}

class ToolkitTranslations : public ::testing::Test {
protected:
    ~ToolkitTranslations() override {
        QLocale::setDefault(QLocale::system());
        installToolkitTranslations(QLocale(QLocale::English));
    }
};

TEST_F(ToolkitTranslations, QuestionBoxesAnswerInJapaneseWhateverTheSystemsLanguage) {
    // The C locale, US English and Japanese cover a system with no language, a foreign one and the
    // target one.
    for (const QLocale& system : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::Japanese, QLocale::Japan)}) {
        SCOPED_TRACE(system.name().toStdString());
        QLocale::setDefault(system);
        ASSERT_TRUE(installToolkitTranslations())
            << "Qt's Japanese translations are missing: scripts/install-deps.sh installs them";
        const QStringList captions = questionButtons();
        ASSERT_EQ(captions.size(), 3);
        EXPECT_TRUE(captions[0].startsWith(u"はい"_s)) << captions[0].toStdString();
        EXPECT_TRUE(captions[1].startsWith(u"いいえ"_s)) << captions[1].toStdString();
        EXPECT_TRUE(captions[2].startsWith(u"キャンセル"_s)) << captions[2].toStdString();
    }
}

TEST_F(ToolkitTranslations, TheFileAndColourDialogsSpeakJapaneseToo) {
    ASSERT_TRUE(installToolkitTranslations());
    QColorDialog colours;
    // Only Qt's own dialogs take Qt's translations; a native one shows the platform's texts.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    EXPECT_EQ(colours.windowTitle(), u"色を選択"_s);
    QFileDialog files;
    files.setOption(QFileDialog::DontUseNativeDialog);
    // lookInLabel is the object name Qt gives the file dialog's folder caption.
    auto* lookIn = files.findChild<QLabel*>(u"lookInLabel"_s);
    ASSERT_TRUE(lookIn);
    EXPECT_EQ(lookIn->text(), u"アドレス:"_s);
}

// A face in English later on switches the same translations back out.
TEST_F(ToolkitTranslations, AnEnglishFaceTakesThemOutAgain) {
    ASSERT_TRUE(installToolkitTranslations());
    ASSERT_TRUE(installToolkitTranslations(QLocale(QLocale::English)));
    // The ampersands are the mnemonic marks in Qt's untranslated captions.
    EXPECT_EQ(questionButtons(), QStringList({u"&Yes"_s, u"&No"_s, u"Cancel"_s}));
}

} // namespace
