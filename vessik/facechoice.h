#pragma once

#include <core/settings/facelanguage.h>

#include <QObject>
#include <QString>

class QAction;
class QMenu;

// "表示言語 / Language" in the help menu: the face the next start shows. The choice is written to
// the settings file at once, since the window's own save comes only when it closes; the windows
// already built keep their texts, so the box says when the change shows.
class FaceChoice : public QObject {
    Q_OBJECT
public:
    FaceChoice(const QString& settingsPath, FaceLanguage shown, QObject* parent = nullptr);

    // The items mark the face shown until the settings are read.
    void addMenuItems(QMenu* helpMenu);
    // The choice the settings file holds ("ja", "en", or none): a choice waiting for the next
    // start is what the items mark. Given by the window, which reads the file once at start.
    void showStoredChoice(const QString& settingValue);

public Q_SLOTS:
    void choose(FaceLanguage face);

private:
    void markChoice(FaceLanguage face);

    QString settingsPath_;
    FaceLanguage shown_;
    FaceLanguage chosen_ = FaceLanguage::Japanese;
    QAction* japaneseItem_ = nullptr;
    QAction* englishItem_ = nullptr;
};
