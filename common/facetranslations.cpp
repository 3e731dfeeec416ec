#include <common/facetranslations.h>

#include <common/settingsstore.h>
#include <common/toolkittranslations.h>

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

FaceLanguage startingFace(const QString& settingValue) {
    if (const std::optional<FaceLanguage> chosen = faceOfSetting(settingValue))
        return *chosen;
    return faceOfLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG"));
}

QString workbenchFaceChoice() {
    // The workbench's file by the workbench's own rule: beside the programs when it can be
    // replaced there, else in the workbench's configuration folder, which starts from the copy
    // beside the programs until it is written.
    const QString configFolder =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(u"Vessik"_s);
    const SettingsStore store = SettingsStore::forProgram(QCoreApplication::applicationDirPath(),
                                                          configFolder, u"Vessik.ini"_s);
    return store.peekValue(QString::fromLatin1(kFaceSection), QString::fromLatin1(kFaceKey));
}

namespace {
FaceLanguage faceInstalled = FaceLanguage::Japanese;
} // namespace

FaceLanguage installedFace() {
    return faceInstalled;
}

void installFace(FaceLanguage face) {
    faceInstalled = face;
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
