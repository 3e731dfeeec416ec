/*
 * Offers the interface language in the help menu and stores the choice in the settings file. Its
 * two checkable items sit in an exclusive action group. chosen_ holds the language whose mark
 * should show, and shown_ the language running now. choose writes the setting first and only then
 * keeps the new mark, putting the old one back when the write fails. addMenuItems must run before
 * showStoredChoice or markChoice, which use the item pointers.
 */
#include <vessik/facechoice.h>

#include <common/settingsstore.h>
#include <core/files/fileproblem.h>
#include <ui/messageboxes.h>
#include <vessik/menuitems.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>

using namespace Qt::Literals::StringLiterals;

FaceChoice::FaceChoice(const QString& settingsPath, FaceLanguage shown, QObject* parent)
    : QObject(parent)
    , settingsPath_(settingsPath)
    , shown_(shown) {
    setObjectName(u"FaceChoice"_s);
}

// The captions are in both languages and never translated: whoever cannot read the face shown
// must still find the way back.
void FaceChoice::addMenuItems(QMenu* helpMenu) {
    QMenu* menu = submenu(helpMenu, u"FaceLanguage"_s, u"表示言語 / Language"_s);
    // A new QActionGroup is exclusive, so checking one item unchecks the other.
    auto* group = new QActionGroup(menu);
    japaneseItem_ = group->addAction(menuItem(menu, u"FaceJapanese"_s, u"日本語"_s));
    englishItem_ = group->addAction(menuItem(menu, u"FaceEnglish"_s, u"English"_s));
    japaneseItem_->setCheckable(true);
    englishItem_->setCheckable(true);
    markChoice(shown_);
    connect(japaneseItem_, &QAction::triggered, this, [this] { choose(FaceLanguage::Japanese); });
    connect(englishItem_, &QAction::triggered, this, [this] { choose(FaceLanguage::English); });
}

void FaceChoice::showStoredChoice(const QString& settingValue) {
    // A value faceOfSetting cannot read falls back to the language shown now.
    markChoice(faceOfSetting(settingValue).value_or(shown_));
}

void FaceChoice::markChoice(FaceLanguage face) {
    // Any language other than English marks the Japanese item.
    chosen_ = face;
    (face == FaceLanguage::English ? englishItem_ : japaneseItem_)->setChecked(true);
}

void FaceChoice::choose(FaceLanguage face) {
    const SettingsStore store(settingsPath_);
    QString error;
    if (!store.saveValue(QString::fromLatin1(kFaceSection), QString::fromLatin1(kFaceKey),
                         settingOfFace(face), &error)) {
        // The group has already moved the mark to the item clicked.
        markChoice(chosen_);
        messageBoxes().showMessage(settingsNotSavedMessage(settingsPath_, error));
        return;
    }
    markChoice(face);
    // Choosing the running language again saves it without a note.
    if (face != shown_)
        messageBoxes().showMessage(faceChangeNote());
}
