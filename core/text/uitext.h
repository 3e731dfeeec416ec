#pragma once

#include <QCoreApplication>
#include <QString>

// A text the user reads, kept in one of core's tables: its source is the Japanese the programs
// show, and the catalogue of the face in use translates it where it becomes a QString. A table is
// a namespace whose texts name it as their context, since that is where the catalogue's collector
// files them:
//
//     namespace FileProblemTexts {
//     inline constexpr char kContext[] = "FileProblemTexts";
//     inline constexpr UiText kNotRead{kContext, QT_TR_NOOP("ファイルを読み込めませんでした．")};
//     }
class UiText {
public:
    constexpr UiText(const char* context, const char* source)
        : context_(context)
        , source_(source) {}

    QString text() const { return QCoreApplication::translate(context_, source_); }
    operator QString() const { return text(); }
    // The untranslated text, for what is stored or compared rather than shown.
    QString source() const { return QString::fromUtf8(source_); }

    friend QString operator+(const UiText& text, const QString& more) { return text.text() + more; }
    friend QString operator+(const QString& before, const UiText& text) {
        return before + text.text();
    }

private:
    const char* context_;
    const char* source_;
};
