/*
 * Chooses and installs the language of the user interface. startingFace prefers the setting and
 * falls back on locale environment variables, workbenchFaceChoice reads the face setting from a
 * Vessik.ini file, and installFace records the face and swaps the English translator.
 */
#include <ui/facetranslations.h>

#include <ui/toolkittranslations.h>

#include <core/settings/profilefile.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

FaceLanguage startingFace(const QString& settingValue) {
    if (const std::optional<FaceLanguage> chosen = faceOfSetting(settingValue))
        return *chosen;
    // When faceOfSetting recognizes nothing, faceOfLocale is given LC_ALL, LC_MESSAGES and LANG in
    // that order.
    return faceOfLocale(qEnvironmentVariable("LC_ALL"), qEnvironmentVariable("LC_MESSAGES"),
                        qEnvironmentVariable("LANG"));
}

QString workbenchFaceChoice() {
    const QString name = u"Vessik.ini"_s;
    const QStringList candidates = {
        QDir(QCoreApplication::applicationDirPath()).filePath(name),
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(u"Vessik/"_s + name)};
    // The file beside the program is tried before the user's config folder. Only the first file
    // that opens is read; if it lacks the setting, the result is empty, not a search of the next
    // file.
    for (const QString& path : candidates) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // A settings file is a few kilobytes: a huge file is read no further than that needs.
        const ProfileFile profile = ProfileFile::fromBytes(file.read(qint64(1) << 20));
        return profile.value(QString::fromLatin1(kFaceSection), QString::fromLatin1(kFaceKey))
            .value_or(QString());
    }
    return {};
}

namespace {
// Stays Japanese until installFace records another face.
FaceLanguage faceInstalled = FaceLanguage::Japanese;
} // namespace

FaceLanguage installedFace() {
    return faceInstalled;
}

void installFace(FaceLanguage face) {
    faceInstalled = face;
    // The translator outlives each call, and the previous one is removed and deleted first, so
    // switching faces twice never stacks translators.
    static QTranslator* english = nullptr;
    if (english) {
        QCoreApplication::removeTranslator(english);
        delete english;
        english = nullptr;
    }
    // Japanese needs only the toolkit's translations; English also loads the program's own
    // catalog, which is installed only if it loads.
    if (face == FaceLanguage::Japanese) {
        installToolkitTranslations(defaultFaceLanguage());
        return;
    }
    installToolkitTranslations(QLocale(QLocale::English));
    english = new QTranslator(QCoreApplication::instance());
    if (english->load(u":/i18n/vessik_en.qm"_s))
        QCoreApplication::installTranslator(english);
}
