/*
 * Builds the main window's menu bar, its context menus and a group of window-wide shortcut
 * actions. The form only fixes the order of the menus and the separators between them; each part
 * (files, editor pane, search, tools, keyword helper, transfer bar, connection bar, face choice)
 * adds the items it handles. The shortcut actions forward their triggers straight to the file and
 * search objects, so those parts must exist before these methods run.
 */
#include <vessik/mainform.h>

#include <common/facetranslations.h>
#include <ui/consoleview.h>

#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/editorsearch.h>
#include <vessik/facechoice.h>
#include <vessik/filedialogs.h>
#include <vessik/keywordhelper.h>
#include <vessik/menuitems.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>
#include <vessik/simulatorpanel.h>
#include <vessik/transferbar.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

// The menu bar in its order, each part adding the items it handles.
void TVessik_MainForm::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);

    // Each title is padded with full-width spaces on both sides, which widens it in the bar.
    QMenu* file = bar->addMenu(tr("　ファイル　"));
    file->setObjectName(u"FileMenu"_s);
    files_->addMenuItems(file);
    file->addSeparator();
    QAction* exitItem = menuItem(file, u"N6"_s, tr("終了"));
    // The port closes only once the window does: the save question may keep both.
    connect(exitItem, &QAction::triggered, this, &QWidget::close);

    QMenu* editor = bar->addMenu(tr("　エディター　"));
    editor->setObjectName(u"EditorMenu"_s);
    editorPane_->addEditingItems(editor);
    editor->addSeparator();
    search_->addMenuItems(editor);
    editor->addSeparator();
    editorPane_->addMenuItems(editor);
    editor->addSeparator();
    tools_->addMenuItems(editor);
    editor->addSeparator();
    keywordHelper_->addEditorMenuItems(editor);

    QMenu* sending = bar->addMenu(tr("　送信設定　"));
    sending->setObjectName(u"SendMenu"_s);
    transferBar_->addMenuItems(sending);
    sending->addSeparator();
    connectionBar_->addMenuItems(sending);

    QMenu* help = bar->addMenu(tr("　ヘルプ　"));
    help->setObjectName(u"HelpMenu"_s);
    keywordHelper_->addHelpMenuItems(help);
    help->addSeparator();
    // The face choice is created here, while the help menu is built, so faceChoice_ exists only
    // once createMenus has run; it starts from the settings path and the installed face.
    faceChoice_ = new FaceChoice(settingsPath_, installedFace(), this);
    faceChoice_->addMenuItems(help);
    help->addSeparator();
    // The simulator item is handed the console view, so what it shows goes to the same console the
    // port writes to.
    SimulatorPanel::addMenuItem(help, this, console_->console());
    help->addSeparator();
    QAction* aboutItem = menuItem(help, u"N25"_s, tr("バージョン情報"));
    // The dialogs are looked up at each click, not when the menu is built.
    connect(aboutItem, &QAction::triggered, this, [this] { fileDialogs().showAbout(this); });
}

// Each pane builds and owns its own context menu; the form only sets the order in which they are
// made.
void TVessik_MainForm::createContextMenus() {
    console_->createMenu();
    editorPane_->createMenu();
    byteMonitor_->createMenu();
}

void TVessik_MainForm::createActions() {
    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(u"ActionList1"_s);
    // With no exclusion, checkable actions in the group stay independent; the group only holds the
    // actions together.
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
    // Each action is added to the window itself with a window-wide context, so its key works
    // whichever child has focus. With the default empty sequence the action has no key and runs
    // only through its signal.
    auto action = [this](const QString& name, const QKeySequence& shortcut = {}) {
        auto* a = new QAction(ActionList1);
        a->setObjectName(name);
        a->setShortcut(shortcut);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        return a;
    };
    // Ctrl+O, Ctrl+F, Ctrl+R and Ctrl+N are held by the menu items that do the same; a second
    // holder of a key would make it ambiguous and neither would run.
    QAction* open = action(u"FileOpenExecute"_s);
    QAction* find = action(u"SearchExecute"_s);
    QAction* findNext = action(u"SearchNextExecute"_s, QKeySequence(Qt::Key_F3));
    QAction* findPrevious = action(u"SearchPrevExecute"_s, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    QAction* replace = action(u"SearchReplaceExecute"_s);
    action(u"SearchReplaceUpdate"_s);
    // Ctrl+S falls to this action while "上書き保存" is disabled.
    QAction* saveAs = action(u"FileSaveExecute"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    QAction* save = files_->saveItem();
    // The starting state mirrors the save item, and the changed signal keeps it in step: save
    // disabled gives saveAs enabled, so Ctrl+S reaches saveAs.
    saveAs->setEnabled(!save->isEnabled());
    connect(save, &QAction::changed, this,
            [save, saveAs] { saveAs->setEnabled(!save->isEnabled()); });
    QAction* newProgram = action(u"FileNewExecute"_s);
    // Escape is routed to closeSearch, which clears the marks of the last search.
    QAction* closeSearch = action(u"CloseSearhText"_s, QKeySequence(Qt::Key_Escape));

    // The file and search objects are the receivers' contexts, so each connection is dropped if
    // its object is destroyed.
    connect(open, &QAction::triggered, files_, &ProgramFiles::open);
    connect(saveAs, &QAction::triggered, files_, &ProgramFiles::saveAs);
    connect(newProgram, &QAction::triggered, files_, &ProgramFiles::newProgram);
    connect(find, &QAction::triggered, search_, &EditorSearch::find);
    connect(replace, &QAction::triggered, search_, &EditorSearch::replace);
    connect(findNext, &QAction::triggered, search_, &EditorSearch::findNext);
    connect(findPrevious, &QAction::triggered, search_, &EditorSearch::findPrevious);
    connect(closeSearch, &QAction::triggered, search_, &EditorSearch::closeSearch);
}
