/*
 * Keeps the toolkit's translators for the chosen language installed in the application: each call
 * removes and deletes the ones it installed last time, then loads the widget and serial-port
 * catalogues from the first folder that holds them.
 */
#include <common/toolkittranslations.h>

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>

using namespace Qt::Literals::StringLiterals;

namespace {

// The translators this file has installed, kept across calls so that the next call can take them
// out again.
QList<QTranslator*>& installed() {
    static QList<QTranslator*> translators;
    return translators;
}

// A folder of translations delivered beside the program comes first, then the system's.
QStringList translationFolders() {
    return {QDir(QCoreApplication::applicationDirPath()).filePath(u"translations"_s),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

// Loads the catalogue for the language from the first folder where it loads. A translator that
// fails to load is deleted at once, and nullptr means no folder had the catalogue.
QTranslator* loaded(const QLocale& language, const QString& catalogue) {
    for (const QString& folder : translationFolders()) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(language, catalogue, u"_"_s, folder))
            return translator;
        delete translator;
    }
    return nullptr;
}

} // namespace

QLocale defaultFaceLanguage() {
    return QLocale(QLocale::Japanese, QLocale::Japan);
}

bool installToolkitTranslations(const QLocale& language) {
    for (QTranslator* translator : std::as_const(installed())) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed().clear();
    if (language.language() == QLocale::English || language.language() == QLocale::C)
        return true;
    // The widgets' texts, then the serial port's error texts shown in our messages.
    bool found = false;
    for (const QString& catalogue : {u"qtbase"_s, u"qtserialport"_s}) {
        if (QTranslator* translator = loaded(language, catalogue)) {
            QCoreApplication::installTranslator(translator);
            installed() << translator;
            found = found || catalogue == u"qtbase"_s;
        }
    }
    return found;
}
