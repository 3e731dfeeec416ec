#pragma once

#include <core/search/replaceanswer.h>
#include <core/search/searchengine.h>

#include <QObject>

class ConsolePane;
class EditorPane;
class QMenu;
class StatusPanels;
struct SearchSettings;

// Search and replace in the program editor through the search dialog, with the matches marked
// in the editor. With the console focused, finding (and finding again) runs there instead.
class EditorSearch : public QObject {
    Q_OBJECT
public:
    // The search settings are the search dialog's, shared with the console's search.
    EditorSearch(EditorPane& editor, ConsolePane& console, SearchSettings& searchSettings,
                 StatusPanels& statusPanels, QWidget* window);

    // Search and replace, in the editor menu.
    void addMenuItems(QMenu* editorMenu);

    void find();
    void replace();
    void findNext();
    void findPrevious();
    // The marks go; the search settings stay for the next time.
    void closeSearch();
    // Asks whether to replace the match at the line and column.
    ReplaceAnswer confirmReplace(const QString& search, const QString& replace, int line,
                                 int column);

private:
    bool consoleFocused() const;
    void openSearchDialog(bool replace);
    void searchOrReplace(bool replace, bool backwards);

    EditorPane& editor_;
    ConsolePane& console_;
    SearchSettings& searchSettings_;
    StatusPanels& statusPanels_;
    QWidget* window_;
    // A search once run goes on from the caret.
    bool fromCaret_ = false;
    PlainSearchEngine plainSearch_;
    RegexSearchEngine regexSearch_;
    SearchEngine* currentEngine_ = nullptr;
};
