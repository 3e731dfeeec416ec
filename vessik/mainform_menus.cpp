#include <vessik/mainform.h>

#include <core/console/consolelog.h>
#include <vessik/bytemonitorpane.h>
#include <vessik/connectionbar.h>
#include <vessik/consolepane.h>
#include <vessik/menuitems.h>

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

void TVessik_MainForm::createMenus() {
    QMenuBar* bar = menuBar();
    bar->setObjectName(u"MainMenu1"_s);

    QMenu* file = bar->addMenu(u"　ファイル　"_s);
    file->setObjectName(u"FileMenu"_s);
    N7 = menuItem(file, u"N7"_s, u"新規作成"_s, QKeySequence(Qt::CTRL | Qt::Key_N));
    N2 = menuItem(file, u"N2"_s, u"開く..."_s, QKeySequence(Qt::CTRL | Qt::Key_O));
    file->addSeparator();
    for (int n = 1; n <= 10; ++n) {
        QAction* recent = menuItem(file, u"File%1"_s.arg(n) + u'1', QString());
        recent->setVisible(false);
        recentFileItems << recent;
    }
    file->addSeparator();
    N3 = menuItem(file, u"N3"_s, u"名前を付けて保存..."_s);
    N4 = menuItem(file, u"N4"_s, u"上書き保存"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    N4->setEnabled(false);
    file->addSeparator();
    N6 = menuItem(file, u"N6"_s, u"終了"_s);

    QMenu* editor = bar->addMenu(u"　エディター　"_s);
    editor->setObjectName(u"EditorMenu"_s);
    N34 = menuItem(editor, u"N34"_s, u"検索..."_s, QKeySequence(Qt::CTRL | Qt::Key_F));
    N35 = menuItem(editor, u"N35"_s, u"置換..."_s, QKeySequence(Qt::CTRL | Qt::Key_R));
    editor->addSeparator();
    N11 = onOffOption(editor, u"N11"_s, u"特殊文字を表示"_s, &N17, u"N17"_s, u"する"_s, &N18,
                      u"N18"_s, u"しない"_s);
    QMenu* caret = submenu(editor, u"CaretShape"_s, u"キャレット形状"_s);
    caretShapeItem = caret->menuAction();
    N13 = menuItem(caret, u"N13"_s, u"垂直線（標準）"_s);
    N14 = menuItem(caret, u"N14"_s, u"水平線"_s);
    N15 = menuItem(caret, u"N15"_s, u"四角"_s);
    N16 = menuItem(caret, u"N16"_s, u"四角下半分"_s);
    N21 = onOffOption(editor, u"N21"_s, u"フリーカーソル"_s, &N23, u"N23"_s, u"有効"_s, &N22,
                      u"N22"_s, u"無効"_s);
    editor->addSeparator();
    N29 = menuItem(editor, u"N29"_s, u"文字色設定 ..."_s);
    editor->addSeparator();
    N26 = menuItem(editor, u"N26"_s, u"使用変数を表示"_s);
    editor->addSeparator();
    N46 = menuItem(editor, u"N46"_s, u"選択範囲の配列データの添字を加減算"_s);
    editor->addSeparator();
    N28 = menuItem(editor, u"N28"_s, u"＠[0..255] 配列データに変換"_s);
    editor->addSeparator();
    N48 = menuItem(editor, u"N48"_s, u"コード整形（インデント調整のみ）"_s);
    editor->addSeparator();
    N58 = onOffOption(editor, u"N58"_s, u"ダブルクリックで入力候補を表示"_s, &N59, u"N59"_s,
                      u"する"_s, &N60, u"N60"_s, u"しない"_s);
    N61 = onOffOption(editor, u"N61"_s, u"ダブルクリックでマニュアル検索を表示"_s, &N62, u"N62"_s,
                      u"する"_s, &N63, u"N63"_s, u"しない"_s);

    QMenu* sending = bar->addMenu(u"　送信設定　"_s);
    sending->setObjectName(u"SendMenu"_s);
    QMenu* timer = submenu(sending, u"SendTimer"_s, u"送信タイマー"_s);
    sendTimerItem = timer->menuAction();
    for (const int ms : {50, 100, 200, 300, 400, 500}) {
        sendTimerItems << menuItem(timer, u"N%1msec1"_s.arg(ms), u"%1 msec"_s.arg(ms));
        sendTimerItems.last()->setData(ms);
    }
    timer->addSeparator();
    // Beside the fixed ticks: the module's own prompt paces the lines, the tick only watches.
    DevicePaced = menuItem(timer, u"DevicePaced"_s, u"本体の応答で次の行を送信"_s);
    DevicePaced->setCheckable(true);
    VerifyAfterSend = menuItem(sending, u"VerifyAfterSend"_s, u"送信後に照合"_s);
    VerifyAfterSend->setCheckable(true);
    sending->addSeparator();
    connectionBar_->addMenuItems(sending);

    QMenu* help = bar->addMenu(u"　ヘルプ　"_s);
    help->setObjectName(u"HelpMenu"_s);
    Dalvo11 =
        menuItem(help, u"Dalvo11"_s, u"Dalvo1 ソフトウェア リファレンスマニュアル（テキスト版）"_s);
    help->addSeparator();
    autoOffItem = onOffOption(help, u"AutoOff"_s, u"終了時、上記 ↑ を終了"_s, &N54, u"N54"_s,
                              u"する"_s, &N55, u"N55"_s, u"しない"_s);
    autoOffItem->setChecked(true);
    help->addSeparator();
    PdfToTxtexe1 = menuItem(help, u"PdfToTxtexe1"_s, u"PDF ファイルから 文字列を抽出 ,,,"_s);
    help->addSeparator();
    N25 = menuItem(help, u"N25"_s, u"バージョン情報"_s);
}

void TVessik_MainForm::createContextMenus() {
    console_->createMenu();

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(u"PopupMenu2"_s);
    N51 = menuItem(PopupMenu2, u"N51"_s, u"コピー Ctrl+C"_s);
    N52 = menuItem(PopupMenu2, u"N52"_s, u"ペースト Ctrl+V"_s);
    PopupMenu2->addSeparator();
    CtrlX1 = menuItem(PopupMenu2, u"CtrlX1"_s, u"カット Ctrl+X"_s);
    PopupMenu2->addSeparator();
    N39 = menuItem(PopupMenu2, u"N39"_s, u"現在行をそのまま送信"_s);
    N40 = menuItem(PopupMenu2, u"N40"_s, u"選択行をそのまま送信"_s);

    byteMonitor_->createMenu();
}

void TVessik_MainForm::createActions() {
    ActionList1 = new QActionGroup(this);
    ActionList1->setObjectName(u"ActionList1"_s);
    ActionList1->setExclusionPolicy(QActionGroup::ExclusionPolicy::None);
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
    FileOpenExecute = action(u"FileOpenExecute"_s);
    SearchExecute = action(u"SearchExecute"_s);
    SearchNextExecute = action(u"SearchNextExecute"_s, QKeySequence(Qt::Key_F3));
    SearchPrevExecute = action(u"SearchPrevExecute"_s, QKeySequence(Qt::SHIFT | Qt::Key_F3));
    SearchReplaceExecute = action(u"SearchReplaceExecute"_s);
    SearchReplaceUpdate = action(u"SearchReplaceUpdate"_s);
    // Ctrl+S falls to this action while "上書き保存" is disabled.
    FileSaveExecute = action(u"FileSaveExecute"_s, QKeySequence(Qt::CTRL | Qt::Key_S));
    FileSaveExecute->setEnabled(!N4->isEnabled());
    connect(N4, &QAction::changed, this, [this] { FileSaveExecute->setEnabled(!N4->isEnabled()); });
    FileNewExecute = action(u"FileNewExecute"_s);
    CloseSearhText = action(u"CloseSearhText"_s, QKeySequence(Qt::Key_Escape));
}
