/*
 * Tests how the interface language is chosen from the C library's locale variables, and how a
 * saved setting may override that choice. faceOfLocale takes LC_ALL, LC_MESSAGES and LANG in that
 * order, and the first non-empty one decides. Only an English locale ("en", "en_US", "en_GB")
 * gives English; C, POSIX, German and an all-empty set give Japanese.
 */
#include <core/settings/facelanguage.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(FaceLanguage, TheLocaleVariablesDecideInTheCLibrarysOrder) {
    // Each case is written as u"" literals and turned into QString when used; an empty value lets
    // the next variable in the order decide.
    const struct {
        const char16_t* lcAll;
        const char16_t* lcMessages;
        const char16_t* lang;
        FaceLanguage face;
    } cases[] = {
        {u"", u"", u"en_US.UTF-8", FaceLanguage::English},
        {u"", u"", u"en", FaceLanguage::English},
        {u"", u"", u"ja_JP.UTF-8", FaceLanguage::Japanese},
        {u"", u"", u"C.UTF-8", FaceLanguage::Japanese},
        {u"", u"", u"POSIX", FaceLanguage::Japanese},
        {u"", u"", u"de_DE.UTF-8", FaceLanguage::Japanese},
        {u"", u"", u"", FaceLanguage::Japanese},
        // LC_ALL overrides everything, LC_MESSAGES overrides LANG.
        {u"C", u"", u"en_GB.UTF-8", FaceLanguage::Japanese},
        {u"en_GB.UTF-8", u"ja_JP.UTF-8", u"ja_JP.UTF-8", FaceLanguage::English},
        {u"", u"en_US.UTF-8", u"ja_JP.UTF-8", FaceLanguage::English},
        {u"", u"ja_JP.UTF-8", u"en_US.UTF-8", FaceLanguage::Japanese},
    };
    for (const auto& each : cases) {
        // The three values are joined with '|' so a failing row shows which triple it was.
        SCOPED_TRACE((QString::fromUtf16(each.lcAll) + u'|' + QString::fromUtf16(each.lcMessages) +
                      u'|' + QString::fromUtf16(each.lang))
                         .toStdString());
        EXPECT_EQ(faceOfLocale(QString::fromUtf16(each.lcAll), QString::fromUtf16(each.lcMessages),
                               QString::fromUtf16(each.lang)),
                  each.face);
    }
}

// faceOfSetting trims blanks and ignores letter case, so " JA " reads as Japanese; an empty or
// unknown choice gives nullopt, and the locale then decides.
TEST(FaceLanguage, OnlyAKnownChoiceOverridesTheLocale) {
    EXPECT_EQ(faceOfSetting(u"en"_s), FaceLanguage::English);
    EXPECT_EQ(faceOfSetting(u" JA "_s), FaceLanguage::Japanese);
    EXPECT_EQ(faceOfSetting(u""_s), std::nullopt);
    EXPECT_EQ(faceOfSetting(u"fr"_s), std::nullopt);
    // Round trip: the text settingOfFace writes reads back to the same face for both faces.
    for (const FaceLanguage face : {FaceLanguage::Japanese, FaceLanguage::English})
        EXPECT_EQ(faceOfSetting(settingOfFace(face)), face);
}

} // namespace
