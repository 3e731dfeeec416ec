#pragma once

#include <core/text/uitext.h>

// What vessik-cli says in words of its own: its help, its usage errors and its complaints on
// standard error. What it shares with the window (the dialogues' messages, the checks' findings)
// comes from their own tables. Option names, file paths, "sim" and the exit codes are written as
// they are typed, in either language.

namespace CliTexts {

inline constexpr char kContext[] = "CliTexts";

// The help. The parser wraps a description at its blanks by counting characters, not the columns
// a full-width one takes, so a Japanese text that would not fit beside the option names of an
// 80-column terminal is broken into lines here; a translation without breaks is wrapped by it.
inline constexpr UiText kDescription{kContext, QT_TR_NOOP("Dalvo1 をコマンドラインから使います．")};
inline constexpr UiText kSubcommandArgument{
    kContext, QT_TR_NOOP("ports、sn、list、send、run、term のどれか．")};
inline constexpr UiText kSubcommandsHeading{kContext, QT_TR_NOOP("サブコマンド:")};
// The program's name.
inline constexpr UiText kSubcommandHelp{
    kContext, QT_TR_NOOP("'%1 SUBCOMMAND --help' でサブコマンドのオプションを表示します．")};
// Broken into lines for a terminal of 80 columns.
inline constexpr UiText kExitCodes{
    kContext, QT_TR_NOOP("終了コード: 0 完了、1 本体がエラーを報告、2 応答なし・接続切れ、\n"
                         "3 使い方またはファイルの誤り、4 --verify で相違あり．")};

inline constexpr UiText kPortsDescription{
    kContext, QT_TR_NOOP("ポートを Vessik のポート一覧と同じ表示で一覧します．")};
inline constexpr UiText kSerialNumberDescription{kContext,
                                                 QT_TR_NOOP("本体のシリアル番号を表示します．")};
inline constexpr UiText kListDescription{
    kContext, QT_TR_NOOP("本体のプログラムを読み出して、表示するかファイルに保存します．")};
inline constexpr UiText kSendDescription{kContext,
                                         QT_TR_NOOP("プログラムファイルを本体へ送信します．")};
inline constexpr UiText kSendDetails{
    kContext, QT_TR_NOOP("送信前の確認で見つかった問題を一覧し、--force がなければ送信しません．")};
inline constexpr UiText kRunDescription{
    kContext, QT_TR_NOOP("本体のプログラムを実行し、プロンプトが戻るまでその出力を表示します．")};
inline constexpr UiText kRunDetails{kContext, QT_TR_NOOP("Ctrl+C でプログラムを中断します．")};
inline constexpr UiText kTermDescription{
    kContext, QT_TR_NOOP("ポートにつないだ素のターミナルです．Ctrl+] で抜けます．")};
inline constexpr UiText kTermDetails{
    kContext,
    QT_TR_NOOP("標準入力は 1 バイトずつそのまま本体へ、本体の出力は標準出力へ送ります．")};

inline constexpr UiText kPortOption{
    kContext, QT_TR_NOOP("ポート: 'ports' の表示かポート名、/dev/ttyUSB0 のような\n"
                         "デバイスのパス、またはシミュレータの sim．")};
inline constexpr UiText kBaudOption{kContext, QT_TR_NOOP("通信速度 (ビット/秒)．既定は 115200．")};
inline constexpr UiText kLineEndOption{kContext,
                                       QT_TR_NOOP("送信する各行の行末: cr か crlf．既定は crlf．")};
inline constexpr UiText kOutputOption{
    kContext, QT_TR_NOOP("表示する代わりに、このファイルへ UTF-8 で書き出します．")};
inline constexpr UiText kFileArgument{
    kContext,
    QT_TR_NOOP("プログラムファイル (UTF-8、UTF-16 または CP932．\n改行コードは問いません)．")};
inline constexpr UiText kPacedOption{
    kContext, QT_TR_NOOP("tick: タイマーの間隔ごとに 1 行、\n"
                         "device: 本体のプロンプトが来しだい次の行．既定は tick．")};
inline constexpr UiText kTickOption{kContext, QT_TR_NOOP("タイマーの間隔 (ミリ秒)．既定は 50．")};
inline constexpr UiText kVerifyOption{
    kContext, QT_TR_NOOP("送信後にプログラムを本体から読み出して照合します．")};
inline constexpr UiText kForceOption{kContext,
                                     QT_TR_NOOP("送信前の確認で問題が見つかっても送信します．")};
// Names the workbench's item as its face does.
inline constexpr UiText kEncodingOption{
    kContext, QT_TR_NOOP("utf-8: すべての行を UTF-8 で送信、\n"
                         "cp932: コメントのない行は本体のコードページで送信\n"
                         "(既定は Vessik の「文字列を UTF-8 で送る」の設定、\n"
                         "なければ cp932)．")};
inline constexpr UiText kResumeOption{kContext,
                                      QT_TR_NOOP("このポートへのこのプログラムの前回の送信が\n"
                                                 "中断していたとき、最初からではなく、本体が\n"
                                                 "受け取った最後の行の次から続けて送信します．")};
inline constexpr UiText kReconnectOption{
    kContext, QT_TR_NOOP("接続が切れたとき (アダプターが抜かれたなど)、\n"
                         "ポートが戻るのを待って開き直し、コマンドを続けます．")};

// Usage errors, after the program's name and the subcommand. The help command follows.
inline constexpr UiText kTryHelp{kContext, QT_TR_NOOP("使い方は '%1' で表示されます．")};
inline constexpr UiText kNoSubcommand{kContext, QT_TR_NOOP("サブコマンドがありません")};
inline constexpr UiText kUnknownSubcommand{kContext,
                                           QT_TR_NOOP("'%1' というサブコマンドはありません")};
inline constexpr UiText kNeedsOneFile{kContext,
                                      QT_TR_NOOP("プログラムファイルを 1 つだけ指定してください")};
inline constexpr UiText kUnexpectedArgument{kContext, QT_TR_NOOP("余分な引数 '%1' があります")};
// The program's name.
inline constexpr UiText kNeedsPort{
    kContext, QT_TR_NOOP("--port NAME を指定してください ('%1 ports' で一覧できます)")};
inline constexpr UiText kBadBaud{kContext, QT_TR_NOOP("--baud には正の整数を指定してください")};
inline constexpr UiText kBadLineEnd{kContext, QT_TR_NOOP("--line-end は cr か crlf です")};
inline constexpr UiText kBadPaced{kContext, QT_TR_NOOP("--paced は device か tick です")};
inline constexpr UiText kBadTick{kContext, QT_TR_NOOP("--tick には正のミリ秒数を指定してください")};
inline constexpr UiText kBadEncoding{kContext, QT_TR_NOOP("--encoding は utf-8 か cp932 です")};

// Complaints on standard error, after the program's name.
// The port as named, then why.
inline constexpr UiText kCannotOpen{kContext, QT_TR_NOOP("%1 を開けません")};
// The port's name, then why.
inline constexpr UiText kLineLost{kContext, QT_TR_NOOP("%1 との接続が切れました: %2")};
inline constexpr UiText kWaitingForPort{kContext, QT_TR_NOOP("%1 が戻るのを待っています")};
inline constexpr UiText kReconnected{kContext, QT_TR_NOOP("%1 に再接続しました")};
inline constexpr UiText kTerminalConnected{kContext,
                                           QT_TR_NOOP("%1 に接続しました．Ctrl+] で抜けます")};
inline constexpr UiText kInterrupted{kContext, QT_TR_NOOP("中断しました")};
// The path, then the system's reason.
inline constexpr UiText kCannotRead{kContext, QT_TR_NOOP("%1 を読み込めません: %2")};
inline constexpr UiText kCannotWrite{kContext, QT_TR_NOOP("%1 に書き込めません: %2")};
// What was wrong with the file, said in full.
inline constexpr UiText kNothingSent{kContext, QT_TR_NOOP("%1．何も送信していません")};
inline constexpr UiText kEmptyFile{kContext, QT_TR_NOOP("%1 は空です")};
inline constexpr UiText kNoLineNumbers{kContext, QT_TR_NOOP("%1: 行番号が見つかりません")};
// The path, then the encoding's name.
inline constexpr UiText kReadWithStandIns{
    kContext, QT_TR_NOOP("%1: %2 として読めないバイトを置き換えて読みました")};
inline constexpr UiText kChecksRefused{
    kContext, QT_TR_NOOP("%1: 上の問題のため送信しませんでした (--force を付けると送信します)")};
inline constexpr UiText kNoCutToResume{
    kContext, QT_TR_NOOP("%1: 続きを送る中断した送信がないため、最初から送信します")};
inline constexpr UiText kNoListingToCompare{kContext,
                                            QT_TR_NOOP("照合する LIST が本体から返りませんでした")};
inline constexpr UiText kNoListing{kContext, QT_TR_NOOP("本体から LIST が返りませんでした")};
inline constexpr UiText kNoSerialNumber{kContext,
                                        QT_TR_NOOP("本体からシリアル番号が返りませんでした")};

} // namespace CliTexts
