#pragma once

#include <QLocale>

// The language of the toolkit's own texts: the standard buttons of the question boxes (はい,
// いいえ, キャンセル, OK), the file dialogs and the colour dialog. Our users read Japanese whatever
// language their system is set to, so the programs ask for it rather than take the system's.
QLocale defaultFaceLanguage();

// Installs the toolkit's translations into the language, taking out those installed before, so
// that a face in another language switches by calling it again; English is the toolkit's own
// and needs none. False when the translations for the language are not to be found (the
// toolkit then speaks English).
bool installToolkitTranslations(const QLocale& language = defaultFaceLanguage());
