/*
 * Maps the locale variables and the stored choice to a face language and back, and gives the
 * notice shown after a change. faceOfSetting and settingOfFace round-trip "ja" and "en".
 */
#include <core/settings/facelanguage.h>

using namespace Qt::Literals::StringLiterals;

FaceLanguage faceOfLocale(const QString& lcAll, const QString& lcMessages, const QString& lang) {
    const QString& locale = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    // "en_US.UTF-8" gives English, while "de_DE", "C" and an empty string give Japanese.
    return locale.startsWith(u"en"_s) ? FaceLanguage::English : FaceLanguage::Japanese;
}

std::optional<FaceLanguage> faceOfSetting(const QString& value) {
    const QString choice = value.trimmed().toLower();
    if (choice == u"ja"_s)
        return FaceLanguage::Japanese;
    if (choice == u"en"_s)
        return FaceLanguage::English;
    return std::nullopt;
}

QString settingOfFace(FaceLanguage face) {
    return face == FaceLanguage::English ? u"en"_s : u"ja"_s;
}

QString faceChangeNote() {
    return u"表示言語は次回の起動から切り替わります．\r"
           u"The language changes at the next start."_s;
}
