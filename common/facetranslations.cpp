/*
 * Chooses and installs the interface language. A face chosen in the workbench's settings wins, and
 * otherwise the locale variables decide. Installing a face replaces any English translator put in
 * by an earlier call.
 */
#include <common/facetranslations.h>

#include <common/settingsstore.h>
#include <common/toolkittranslations.h>

#include <QCoreApplication>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

FaceLanguage startingFace(const QString& settingValue) {
    if (const std::optional<FaceLanguage> chosen = faceOfSetting(settingValue))
        return *chosen;
    // The variables are passed in POSIX precedence order, LC_ALL first.
    return faceOfLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG"));
}

QString workbenchFaceChoice() {
    return SettingsStore::ofWorkbench().peekValue(QString::fromLatin1(kFaceSection),
                                                  QString::fromLatin1(kFaceKey));
}

namespace {
FaceLanguage faceInstalled = FaceLanguage::Japanese;
} // namespace

FaceLanguage installedFace() {
    return faceInstalled;
}

void installFace(FaceLanguage face) {
    faceInstalled = face;
    // The English translator is kept across calls so that a later install can remove and delete it
    // before choosing again; Japanese installs none of its own.
    static QTranslator* english = nullptr;
    if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    if (face == FaceLanguage::Japanese) {
        installToolkitTranslations(defaultFaceLanguage());
        return;
    }
    installToolkitTranslations(QLocale(QLocale::English));
    english = new QTranslator(QCoreApplication::instance());
    if (english->load(u":/i18n/vessik_en.qm"_s))
        QCoreApplication::installTranslator(english);
}
