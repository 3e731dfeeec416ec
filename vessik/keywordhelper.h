#pragma once

#include <core/basic/keywordhelpkeys.h>
#include <core/manual/reflinescache.h>

#include <QObject>
#include <QString>

class CodeEditor;
class QAction;
class QKeyEvent;
class QMenu;
class StatusPanels;
struct VessikSettings;

// Help with the BASIC words at the editor's caret: the manual look-up in the viewer (F1) and the
// keyword candidates with the manual's excerpt (F2), from any part's keys or a double click;
// which manual text file is used, made from a PDF if need be; and the viewer's own menu items.
class KeywordHelper : public QObject {
    Q_OBJECT
public:
    KeywordHelper(CodeEditor& editor, StatusPanels& statusPanels, const QString& viewerClass,
                  const QString& programFolder, QWidget* window);

    // What a double click shows, in the editor menu.
    void addEditorMenuItems(QMenu* editorMenu);
    // The manual, closing the viewer with the workbench and the PDF extraction, in the help menu.
    void addHelpMenuItems(QMenu* helpMenu);

    // Accepts the key when it asks for keyword help, and leaves it alone otherwise.
    void key(KeywordKeyPlace place, QKeyEvent* event);
    // The manual look-up (viewer) or the candidates for the keyword, or for the word at the
    // editor's caret when none is given.
    void show(bool viewer, const QString& keyword = QString());
    void editorDoubleClicked();
    void openManual();
    void extractPdf();
    // The manual text file the look-up uses: the newest over the data folders.
    void findManual();
    // Empty while none is known.
    QString refFileName() const { return refFileName_; }
    // At the workbench's end the viewer goes too, when the option says so.
    void closeViewerWithWorkbench();

    void setDoubleClickCandidates(bool on);
    void setDoubleClickLookup(bool on);
    void setCloseViewerWithWorkbench(bool on);

    void applySettings(const VessikSettings& settings);
    void collectSettings(VessikSettings& settings) const;

private:
    void showCandidates(const QString& word, bool fromCaret);
    QStringList manualLines();

    CodeEditor& editor_;
    StatusPanels& statusPanels_;
    QString viewerClass_;
    QString programFolder_;
    QWidget* window_;
    QString refFileName_;
    RefLinesCache manualCache_;
    QAction* N58 = nullptr;
    QAction* N61 = nullptr;
    QAction* AutoOff = nullptr;
};
