#pragma once

#include <core/basic/arrayconversion.h>
#include <core/basic/subscriptshift.h>
#include <core/search/replaceanswer.h>
#include <core/search/searchsettings.h>
#include <vessik/editorcolours.h>

#include <QPoint>
#include <QStringList>

#include <functional>

#include <optional>

class QWidget;

// What the candidates popup offers: the entries, the one selected (scrolled to the top when it
// begins with the word), where the caret is, and the manual's excerpt for an entry.
struct KeywordChoice {
    QStringList candidates;
    int selected = 0;
    bool scrollToTop = false;
    QPoint caretCell;
    std::function<QStringList(const QString& entry)> excerpt;
};

// The dialogs the program editor opens, behind one interface so tests answer them from a script
// instead of blocking on a modal box.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    // The colour dialog showing the current colours; the five colours on OK, nothing on Cancel.
    virtual std::optional<EditorColours> chooseColours(QWidget* owner,
                                                       const EditorColours& current) = 0;

    // The search dialog filled from the settings (its "正規表現" box keeps its own state). On OK
    // the settings take what the dialog shows, the replacement only when replacing; on Cancel they
    // stay as they were and the answer is false.
    virtual bool askSearch(QWidget* owner, SearchSettings& settings, bool replace) = 0;

    // The confirmation for one occurrence, placed with its bottom left corner at the global point
    // (the top left of the found text).
    virtual ReplaceAnswer confirmReplace(QWidget* owner, QPoint aboveAt) = 0;

    // The array conversion's dialog showing what the user left in it last time; the scale as
    // typed and the packing on "変換", nothing when it was closed any other way.
    virtual std::optional<ArrayConversionChoice> askArrayConversion(QWidget* owner) = 0;

    // The subscript dialog showing the amount the user left in it last time; the amount as typed
    // and the array of the button clicked, nothing on "取り消し" or the close box.
    virtual std::optional<SubscriptShiftChoice> askSubscriptShift(QWidget* owner) = 0;

    // The keyword candidates popup beside the caret's cell (global coordinates), with the
    // excerpt of the manual for the selected entry; the chosen entry, nothing on Cancel.
    virtual std::optional<QString> chooseKeyword(QWidget* owner, const KeywordChoice& choice) = 0;

    // How many lines the console shows, from fewest to most; the number on OK, nothing on
    // Cancel.
    virtual std::optional<int> askHeldLines(QWidget* owner, int current, int fewest, int most) = 0;
};

// The dialogs in use: the program's modal forms unless a test has installed its own.
EditorDialogs& editorDialogs();
// Installs dialogs (not owned); nullptr puts the real ones back.
void setEditorDialogs(EditorDialogs* dialogs);
