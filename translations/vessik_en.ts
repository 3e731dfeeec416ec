<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
<context>
    <name>AppInfo</name>
    <message>
        <source>Vessik 試作版 Ver.1.36 (2023/11/14)</source>
        <translation>Vessik prototype Ver.1.36 (2023/11/14)</translation>
    </message>
</context>
<context>
    <name>ArrayConversion</name>
    <message>
        <source>データを整数にできません．処理を中止しました．</source>
        <translation>The data cannot be made integers. Nothing was converted.</translation>
    </message>
    <message>
        <source>データ数が配列の上限 256 を超えました．</source>
        <translation>There are more than 256 values, the largest array.</translation>
    </message>
    <message>
        <source>データ数が配列の上限を超えました．</source>
        <translation>There are more values than the array holds.</translation>
    </message>
</context>
<context>
    <name>ByteMonitorPane</name>
    <message>
        <source>16進コピー</source>
        <translation>Copy as hex</translation>
    </message>
    <message>
        <source>10進コピー</source>
        <translation>Copy as decimal</translation>
    </message>
</context>
<context>
    <name>CliTexts</name>
    <message>
        <source>Dalvo1 をコマンドラインから使います．</source>
        <translation>The Dalvo1 module from the command line.</translation>
    </message>
    <message>
        <source>ports、sn、list、send、run、term のどれか．</source>
        <translation>ports, sn, list, send, run or term.</translation>
    </message>
    <message>
        <source>サブコマンド:</source>
        <translation>Subcommands:</translation>
    </message>
    <message>
        <source>&apos;%1 SUBCOMMAND --help&apos; でサブコマンドのオプションを表示します．</source>
        <translation>&apos;%1 SUBCOMMAND --help&apos; shows a subcommand&apos;s options.</translation>
    </message>
    <message>
        <source>ポートを Vessik のポート一覧と同じ表示で一覧します．</source>
        <translation>Lists the ports as the workbench shows them.</translation>
    </message>
    <message>
        <source>本体のシリアル番号を表示します．</source>
        <translation>Prints the module&apos;s serial number.</translation>
    </message>
    <message>
        <source>本体のプログラムを読み出して、表示するかファイルに保存します．</source>
        <translation>Reads the module&apos;s program and prints or saves it.</translation>
    </message>
    <message>
        <source>プログラムファイルを本体へ送信します．</source>
        <translation>Sends a program file to the module.</translation>
    </message>
    <message>
        <source>送信前の確認で見つかった問題を一覧し、--force がなければ送信しません．</source>
        <translation>Faults the checks find before sending are listed and stop it unless --force is given.</translation>
    </message>
    <message>
        <source>本体のプログラムを実行し、プロンプトが戻るまでその出力を表示します．</source>
        <translation>Runs the module&apos;s program and prints its output until the prompt is back.</translation>
    </message>
    <message>
        <source>Ctrl+C でプログラムを中断します．</source>
        <translation>Ctrl+C breaks the program off.</translation>
    </message>
    <message>
        <source>ポートにつないだ素のターミナルです．Ctrl+] で抜けます．</source>
        <translation>A plain terminal on the port; Ctrl+] leaves.</translation>
    </message>
    <message>
        <source>標準入力は 1 バイトずつそのまま本体へ、本体の出力は標準出力へ送ります．</source>
        <translation>Standard input goes to the module byte for byte, its output to standard output.</translation>
    </message>
    <message>
        <source>通信速度 (ビット/秒)．既定は 115200．</source>
        <translation>The line&apos;s speed in bits per second (115200).</translation>
    </message>
    <message>
        <source>送信する各行の行末: cr か crlf．既定は crlf．</source>
        <translation>What ends each line sent: cr or crlf (crlf).</translation>
    </message>
    <message>
        <source>表示する代わりに、このファイルへ UTF-8 で書き出します．</source>
        <translation>Writes the program to this file in UTF-8 instead of printing it.</translation>
    </message>
    <message>
        <source>タイマーの間隔 (ミリ秒)．既定は 50．</source>
        <translation>The tick in milliseconds (50).</translation>
    </message>
    <message>
        <source>送信後にプログラムを本体から読み出して照合します．</source>
        <translation>Lists the program back afterwards and compares it.</translation>
    </message>
    <message>
        <source>送信前の確認で問題が見つかっても送信します．</source>
        <translation>Sends even when the checks before sending find problems.</translation>
    </message>
    <message>
        <source>使い方は &apos;%1&apos; で表示されます．</source>
        <translation>Try &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>サブコマンドがありません</source>
        <translation>no subcommand given</translation>
    </message>
    <message>
        <source>&apos;%1&apos; というサブコマンドはありません</source>
        <translation>unknown subcommand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>プログラムファイルを 1 つだけ指定してください</source>
        <translation>needs exactly one program file</translation>
    </message>
    <message>
        <source>余分な引数 &apos;%1&apos; があります</source>
        <translation>unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--port NAME を指定してください (&apos;%1 ports&apos; で一覧できます)</source>
        <translation>needs --port NAME (&apos;%1 ports&apos; lists them)</translation>
    </message>
    <message>
        <source>--baud には正の整数を指定してください</source>
        <translation>--baud needs a positive whole number</translation>
    </message>
    <message>
        <source>--line-end は cr か crlf です</source>
        <translation>--line-end is cr or crlf</translation>
    </message>
    <message>
        <source>--paced は device か tick です</source>
        <translation>--paced is device or tick</translation>
    </message>
    <message>
        <source>--tick には正のミリ秒数を指定してください</source>
        <translation>--tick needs a positive number of milliseconds</translation>
    </message>
    <message>
        <source>--encoding は utf-8 か cp932 です</source>
        <translation>--encoding is utf-8 or cp932</translation>
    </message>
    <message>
        <source>%1 を開けません</source>
        <translation>cannot open %1</translation>
    </message>
    <message>
        <source>%1 との接続が切れました: %2</source>
        <translation>the line to %1 was lost: %2</translation>
    </message>
    <message>
        <source>%1 が戻るのを待っています</source>
        <translation>waiting for %1 to come back</translation>
    </message>
    <message>
        <source>%1 に再接続しました</source>
        <translation>reconnected to %1</translation>
    </message>
    <message>
        <source>%1 に接続しました．Ctrl+] で抜けます</source>
        <translation>connected to %1; Ctrl+] leaves</translation>
    </message>
    <message>
        <source>中断しました</source>
        <translation>interrupted</translation>
    </message>
    <message>
        <source>%1 を読み込めません: %2</source>
        <translation>cannot read %1: %2</translation>
    </message>
    <message>
        <source>%1 に書き込めません: %2</source>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>%1．何も送信していません</source>
        <translation>%1; nothing was sent</translation>
    </message>
    <message>
        <source>%1 は空です</source>
        <translation>%1 is empty</translation>
    </message>
    <message>
        <source>%1: 行番号が見つかりません</source>
        <translation>%1: no line numbers found</translation>
    </message>
    <message>
        <source>%1: %2 として読めないバイトを置き換えて読みました</source>
        <translation>%1: bytes that are not %2 were read as stand-ins</translation>
    </message>
    <message>
        <source>%1: 上の問題のため送信しませんでした (--force を付けると送信します)</source>
        <translation>%1: not sent because of the problems above (--force sends anyway)</translation>
    </message>
    <message>
        <source>%1: 続きを送る中断した送信がないため、最初から送信します</source>
        <translation>%1: no cut transfer of this program to go on with; it is sent from the start</translation>
    </message>
    <message>
        <source>照合する LIST が本体から返りませんでした</source>
        <translation>no listing came back to compare</translation>
    </message>
    <message>
        <source>本体から LIST が返りませんでした</source>
        <translation>no listing came from the module</translation>
    </message>
    <message>
        <source>本体からシリアル番号が返りませんでした</source>
        <translation>the module gave no serial number</translation>
    </message>
    <message>
        <source>ポート: &apos;ports&apos; の表示かポート名、/dev/ttyUSB0 のような
デバイスのパス、またはシミュレータの sim．</source>
        <translation>The port: an entry or port name from &apos;ports&apos;, a device path such as /dev/ttyUSB0, or sim for the simulated module.</translation>
    </message>
    <message>
        <source>プログラムファイル (UTF-8、UTF-16 または CP932．
改行コードは問いません)．</source>
        <translation>The program file (UTF-8, UTF-16 or CP932, any line ends).</translation>
    </message>
    <message>
        <source>tick: タイマーの間隔ごとに 1 行、
device: 本体のプロンプトが来しだい次の行．既定は tick．</source>
        <translation>tick: one line per tick; device: each line as soon as the module&apos;s prompt has come (tick).</translation>
    </message>
    <message>
        <source>utf-8: すべての行を UTF-8 で送信、
cp932: コメントのない行は本体のコードページで送信
(既定は Vessik の「文字列を UTF-8 で送る」の設定、
なければ cp932)．</source>
        <translation>utf-8: every line goes in UTF-8; cp932: lines without a comment go in the module&apos;s code page (the workbench&apos;s choice of &quot;Send strings in UTF-8&quot;, else cp932).</translation>
    </message>
    <message>
        <source>このポートへのこのプログラムの前回の送信が
中断していたとき、最初からではなく、本体が
受け取った最後の行の次から続けて送信します．</source>
        <translation>When the last transfer of this program to this port was cut short, goes on from the line after the last one the module took instead of starting over.</translation>
    </message>
    <message>
        <source>接続が切れたとき (アダプターが抜かれたなど)、
ポートが戻るのを待って開き直し、コマンドを続けます．</source>
        <translation>A line that goes away (an adapter pulled out) is waited for and opened again when the port is back; the command goes on.</translation>
    </message>
    <message>
        <source>終了コード: 0 完了、1 本体がエラーを報告、2 応答なし・接続切れ、
3 使い方またはファイルの誤り、4 --verify で相違あり．</source>
        <translation>Exit codes: 0 done, 1 the module reported an error, 2 no answer or a lost line,
3 a usage or file error, 4 a difference found by --verify.</translation>
    </message>
</context>
<context>
    <name>CommandItems</name>
    <message>
        <source>コマンドモード</source>
        <translation>command mode</translation>
    </message>
    <message>
        <source>エディットモード</source>
        <translation>edit mode</translation>
    </message>
    <message>
        <source>プログラムリスト削除 行番号1 行番号2</source>
        <translation>delete lines, line1 line2</translation>
    </message>
    <message>
        <source>プログラムリスト表示</source>
        <translation>list the program</translation>
    </message>
    <message>
        <source>プログラムリスト初期化</source>
        <translation>clear the program</translation>
    </message>
    <message>
        <source>プログラムロード</source>
        <translation>load the program</translation>
    </message>
    <message>
        <source>パラメータ保存</source>
        <translation>save parameters</translation>
    </message>
    <message>
        <source>プログラム実行</source>
        <translation>run the program</translation>
    </message>
    <message>
        <source>プログラム中断</source>
        <translation>stop the program</translation>
    </message>
    <message>
        <source>プログラム再開</source>
        <translation>resume the program</translation>
    </message>
    <message>
        <source>プログラム終了</source>
        <translation>end the program</translation>
    </message>
</context>
<context>
    <name>ConnectionBar</name>
    <message>
        <source>再検出</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>デバイスマネージャ</source>
        <translation>Device list</translation>
    </message>
    <message>
        <source>自動再接続</source>
        <translation>Reconnect automatically</translation>
    </message>
</context>
<context>
    <name>ConsoleLog</name>
    <message>
        <source>ログ記録を開始...</source>
        <translation>Start logging...</translation>
    </message>
    <message>
        <source>ログ記録を停止</source>
        <translation>Stop logging</translation>
    </message>
</context>
<context>
    <name>ConsolePane</name>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>コンソールの内容を保存...</source>
        <translation>Save console text...</translation>
    </message>
    <message>
        <source>コンソールを検索...</source>
        <translation>Find in console...</translation>
    </message>
    <message>
        <source>エラーメッセージを表示</source>
        <translation>Show error messages</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>エディターの該当行へ</source>
        <translation>Go to the line in the editor</translation>
    </message>
</context>
<context>
    <name>ConsoleTexts</name>
    <message>
        <source>表示する行数...</source>
        <translation>Lines Shown...</translation>
    </message>
    <message>
        <source>表示する行数</source>
        <translation>Lines Shown</translation>
    </message>
    <message>
        <source>コンソールに表示する行数 (%1〜%2)．
古い行はファイルに残り，保存と検索の対象になります．</source>
        <translation>Lines the console shows (%1 to %2).
Older lines are kept in a file; saving and searching still cover them.</translation>
    </message>
    <message>
        <source>表示しきれない行をファイルに残せなくなりました．これより古い行は保存されません: %1</source>
        <translation>Lines that no longer fit in the console can no longer be kept in a file. Older lines will not be saved: %1</translation>
    </message>
    <message>
        <source>フォルダを作れません</source>
        <translation>Cannot create the folder</translation>
    </message>
    <message>
        <source>表示されている行より前で見つかりました (%1): %2</source>
        <translation>Found before the lines shown (%1): %2</translation>
    </message>
</context>
<context>
    <name>DeviceListDialog</name>
    <message>
        <source>デバイスマネージャ</source>
        <translation>Device manager</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>説明</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>製造元</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>シリアル番号</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>場所</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>再検出</source>
        <translation>Rescan</translation>
    </message>
    <message>
        <source>シリアルポートが見つかりません．
USB シリアル変換器をつないで［再検出］を押すか、dalvo1-sim などの端末のパス（/dev/pts/5 など）をポート欄に入力して［OPEN］を押してください．</source>
        <translation>No serial port was found.
Plug in a USB serial adapter and press [Rescan], or type the path of a terminal such as dalvo1-sim&apos;s (/dev/pts/5, say) into the port box and press [OPEN].</translation>
    </message>
</context>
<context>
    <name>EditorPane</name>
    <message>
        <source>コピー Ctrl+C</source>
        <translation>Copy Ctrl+C</translation>
    </message>
    <message>
        <source>ペースト Ctrl+V</source>
        <translation>Paste Ctrl+V</translation>
    </message>
    <message>
        <source>カット Ctrl+X</source>
        <translation>Cut Ctrl+X</translation>
    </message>
    <message>
        <source>現在行をそのまま送信</source>
        <translation>Send current line as it is</translation>
    </message>
    <message>
        <source>選択行をそのまま送信</source>
        <translation>Send selected lines as they are</translation>
    </message>
    <message>
        <source>特殊文字を表示</source>
        <translation>Show special characters</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>キャレット形状</source>
        <translation>Caret shape</translation>
    </message>
    <message>
        <source>垂直線（標準）</source>
        <translation>Vertical line (default)</translation>
    </message>
    <message>
        <source>水平線</source>
        <translation>Horizontal line</translation>
    </message>
    <message>
        <source>四角</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>四角下半分</source>
        <translation>Lower half block</translation>
    </message>
    <message>
        <source>フリーカーソル</source>
        <translation>Free cursor</translation>
    </message>
    <message>
        <source>有効</source>
        <translation>On</translation>
    </message>
    <message>
        <source>無効</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>文字色設定 ...</source>
        <translation>Text colours ...</translation>
    </message>
    <message>
        <source>元に戻す</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>やり直し</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>切り取り</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>貼り付け</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>すべて選択</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>行 %1 はエディターにありません</source>
        <translation>The editor holds no line %1</translation>
    </message>
</context>
<context>
    <name>EditorSearch</name>
    <message>
        <source>検索...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>置換...</source>
        <translation>Replace...</translation>
    </message>
</context>
<context>
    <name>EditorTexts</name>
    <message>
        <source>編集エリアをクリアします．よろしいですか？</source>
        <translation>The editor will be cleared. Continue?</translation>
    </message>
    <message>
        <source>変更を保存しますか？</source>
        <translation>Save the changes?</translation>
    </message>
</context>
<context>
    <name>FileProblemTexts</name>
    <message>
        <source>ファイルを開けませんでした．</source>
        <translation>The file could not be opened.</translation>
    </message>
    <message>
        <source>ファイルを読み込めませんでした．</source>
        <translation>The file could not be read.</translation>
    </message>
    <message>
        <source>ファイルを保存できませんでした．</source>
        <translation>The file could not be saved.</translation>
    </message>
    <message>
        <source>ファイルに書き込めませんでした．</source>
        <translation>The file could not be written.</translation>
    </message>
    <message>
        <source>ログファイルを開けませんでした．</source>
        <translation>The log file could not be opened.</translation>
    </message>
    <message>
        <source>ログファイルに書き込めませんでした．記録を停止しました．</source>
        <translation>The log file could not be written. Logging has stopped.</translation>
    </message>
    <message>
        <source>設定ファイルを読み込めませんでした．</source>
        <translation>The settings file could not be read.</translation>
    </message>
    <message>
        <source>設定ファイルを保存できませんでした．</source>
        <translation>The settings file could not be saved.</translation>
    </message>
    <message>
        <source>コマンドリストファイルを読み込めませんでした．</source>
        <translation>The command list file could not be read.</translation>
    </message>
    <message>
        <source>ファイルが存在しません.</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>4 MiB を超えていて、コマンドリストではありません．</source>
        <translation>It is larger than 4 MiB and is not a command list.</translation>
    </message>
    <message>
        <source>組み込みのコマンドを使います．</source>
        <translation>The built-in commands are used.</translation>
    </message>
</context>
<context>
    <name>IndentFormatter</name>
    <message>
        <source>行番号を削除してインデントを調整します．<byte value="xd"/>実行しますか？</source>
        <translation>This removes the line numbers and indents the program.<byte value="xd"/>Go ahead?</translation>
    </message>
</context>
<context>
    <name>KeywordHelper</name>
    <message>
        <source>ダブルクリックで入力候補を表示</source>
        <translation>Double-click shows candidates</translation>
    </message>
    <message>
        <source>する</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>No</translation>
    </message>
    <message>
        <source>ダブルクリックでマニュアル検索を表示</source>
        <translation>Double-click shows manual search</translation>
    </message>
    <message>
        <source>Dalvo1 ソフトウェア リファレンスマニュアル（テキスト版）</source>
        <translation>Dalvo1 Software Reference Manual (text version)</translation>
    </message>
    <message>
        <source>終了時、上記 ↑ を終了</source>
        <translation>On exit, close the above ↑</translation>
    </message>
    <message>
        <source>PDF ファイルから 文字列を抽出 ,,,</source>
        <translation>Extract text from a PDF file ...</translation>
    </message>
    <message>
        <source>キーワード候補</source>
        <translation>Keyword candidates</translation>
    </message>
</context>
<context>
    <name>PdfText</name>
    <message>
        <source>PDF ファイルが見つかりません．</source>
        <translation>The PDF file is not there.</translation>
    </message>
    <message>
        <source>PDF ファイルとして読めません．ファイルが壊れているか，PDF ファイルではありません．</source>
        <translation>The file cannot be read as a PDF. It is damaged or not a PDF file.</translation>
    </message>
    <message>
        <source>パスワードで保護された PDF ファイルからは文字列を抽出できません．</source>
        <translation>Text cannot be taken from a password-protected PDF file.</translation>
    </message>
    <message>
        <source>この PDF ファイルのセキュリティ方式には対応していません．</source>
        <translation>This PDF file&apos;s security method is not supported.</translation>
    </message>
    <message>
        <source>PDF ファイルを読み込めませんでした．</source>
        <translation>The PDF file could not be read.</translation>
    </message>
    <message>
        <source>TEXT ファイルを書き込めませんでした．</source>
        <translation>The text file could not be written.</translation>
    </message>
</context>
<context>
    <name>PlotTexts</name>
    <message>
        <source>グラフ</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>グラフ表示...</source>
        <translation>Plot...</translation>
    </message>
    <message>
        <source>時刻を表示</source>
        <translation>Show arrival times</translation>
    </message>
    <message>
        <source>一時停止</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>再開</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>クリア</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>PNG 保存...</source>
        <translation>Save PNG...</translation>
    </message>
    <message>
        <source>CSV 保存...</source>
        <translation>Save CSV...</translation>
    </message>
    <message>
        <source>横軸:</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <source>時間 (秒)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>サンプル番号</source>
        <translation>Sample number</translation>
    </message>
    <message>
        <source>%1 行</source>
        <translation>%1 lines</translation>
    </message>
    <message>
        <source>%1 行 (一時停止中)</source>
        <translation>%1 lines (paused)</translation>
    </message>
    <message>
        <source>数値を含む行を待っています</source>
        <translation>Waiting for lines with numbers</translation>
    </message>
    <message>
        <source>ホイール: 拡大縮小&#x3000;ドラッグ: 移動&#x3000;ダブルクリック: 最新を追う</source>
        <translation>Wheel: zoom   Drag: pan   Double-click: follow the newest</translation>
    </message>
    <message>
        <source>RUN で新しく開始</source>
        <translation>New plot on RUN</translation>
    </message>
    <message>
        <source>RUN を送るたびに前の実行の数値を消し、新しいグラフを始めます</source>
        <translation>Each RUN sent clears the previous run&apos;s numbers and starts a new plot</translation>
    </message>
</context>
<context>
    <name>ProgramChecks</name>
    <message>
        <source>行番号 %1 が重複しています</source>
        <translation>Line number %1 is used twice</translation>
    </message>
    <message>
        <source>行番号の順序が逆です (%1 の後に %2)</source>
        <translation>Line numbers out of order (%2 after %1)</translation>
    </message>
    <message>
        <source>行が長すぎます (%1 バイト、最大 %2)</source>
        <translation>Line too long (%1 bytes, at most %2)</translation>
    </message>
    <message>
        <source>シフトJISで送れない文字があります: %1</source>
        <translation>Characters that Shift JIS cannot carry: %1</translation>
    </message>
    <message>
        <source>コメント付きの行のため、コメント前の文字も UTF-8 で送られます</source>
        <translation>The line has a comment, so the text before it goes in UTF-8 too</translation>
    </message>
    <message>
        <source>%1 %2 の飛び先がありません</source>
        <translation>%1 %2 has no line to go to</translation>
    </message>
    <message>
        <source>送信前の確認で問題が見つかりました．</source>
        <translation>The checks before sending found problems.</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>ほか %1 件</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>[はい  (Y)] ＝ このまま送信<byte value="xd"/>[いいえ(N)] ＝ 中止して最初の問題の行へ</source>
        <translation>[Yes] = send as it is<byte value="xd"/>[No] = stop and go to the first problem</translation>
    </message>
    <message>
        <source>%1 行目</source>
        <translation>Row %1</translation>
    </message>
    <message>
        <source>%1 行目ほか %2 行</source>
        <translation>Row %1 and %2 more</translation>
    </message>
    <message>
        <source>%1: コメント付きの行の文字列は UTF-8 で送られます</source>
        <translation>%1: the strings of lines with a comment go in UTF-8</translation>
    </message>
</context>
<context>
    <name>ProgramFileIo</name>
    <message>
        <source>すでに同名のファイルが存在します．<byte value="xd"/>上書きしますか？</source>
        <translation>A file of that name already exists.<byte value="xd"/>Replace it?</translation>
    </message>
</context>
<context>
    <name>ProgramFileTexts</name>
    <message>
        <source>%1 はプログラムのテキストではありません (%2)</source>
        <translation>%1 is not a program text (%2)</translation>
    </message>
    <message>
        <source>画像などのバイナリファイル</source>
        <translation>a picture or another binary file</translation>
    </message>
    <message>
        <source>制御文字の多いバイナリファイル</source>
        <translation>a binary file full of control characters</translation>
    </message>
    <message>
        <source>%1 として読めないバイトが多すぎます</source>
        <translation>too many bytes that are not %1</translation>
    </message>
    <message>
        <source>%1 で表せないバイトがあり、その部分を置き換えて表示しています．</source>
        <translation>Some bytes are not %1; stand-ins are shown in their place.</translation>
    </message>
    <message>
        <source>改行コードが混在しています．保存すると %1 にそろいます．</source>
        <translation>The line ends are mixed; saving makes them all %1.</translation>
    </message>
    <message>
        <source>上書き保存すると、ファイルは表示どおりの内容に変わります．</source>
        <translation>Saving over the file writes it as shown.</translation>
    </message>
    <message>
        <source>このファイルは開いたときと同じ内容では保存できません．<byte value="xd"/>表示どおりの内容で上書きしますか？<byte value="xd"/>（いいえ：名前を付けて保存）</source>
        <translation>This file cannot be saved as it was opened.<byte value="xd"/>Save over it as shown?<byte value="xd"/>(No: save under another name)</translation>
    </message>
    <message>
        <source>前回の終了時に保存されていなかったプログラムを次のファイルに残しました．</source>
        <translation>The program left unsaved when Vessik last ended was kept in this file:</translation>
    </message>
</context>
<context>
    <name>ProgramFiles</name>
    <message>
        <source>新規作成</source>
        <translation>New</translation>
    </message>
    <message>
        <source>開く...</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>名前を付けて保存...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>上書き保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ProgramTools</name>
    <message>
        <source>行番号追加</source>
        <translation>+ Line No.</translation>
    </message>
    <message>
        <source>行番号削除</source>
        <translation>− Line No.</translation>
    </message>
    <message>
        <source>使用変数を表示</source>
        <translation>Show variables used</translation>
    </message>
    <message>
        <source>選択範囲の配列データの添字を加減算</source>
        <translation>Shift array subscripts in selection</translation>
    </message>
    <message>
        <source>＠[0..255] 配列データに変換</source>
        <translation>Convert to @[0..255] array data</translation>
    </message>
    <message>
        <source>コード整形（インデント調整のみ）</source>
        <translation>Format code (indentation only)</translation>
    </message>
</context>
<context>
    <name>Readback</name>
    <message>
        <source>照合 OK</source>
        <translation>Compared: OK</translation>
    </message>
    <message>
        <source>行 %1 が本体にありません</source>
        <translation>line %1 is not on the module</translation>
    </message>
    <message>
        <source>行 %1 が違います</source>
        <translation>line %1 differs</translation>
    </message>
    <message>
        <source>行 %1 は送信していません</source>
        <translation>line %1 was not sent</translation>
    </message>
    <message>
        <source>(なし)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>照合 NG: %1</source>
        <translation>Compared: NG, %1</translation>
    </message>
    <message>
        <source>送信: %1</source>
        <translation>Sent:   %1</translation>
    </message>
    <message>
        <source>本体: %1</source>
        <translation>Module: %1</translation>
    </message>
    <message>
        <source>照合 NG: ほか %1 行が違います</source>
        <translation>Compared: NG, %1 more lines differ</translation>
    </message>
</context>
<context>
    <name>ReconnectTexts</name>
    <message>
        <source>接続が切れました: %1（%2）戻りしだい再接続します．</source>
        <translation>Connection lost: %1 (%2). It reconnects when the port is back.</translation>
    </message>
    <message>
        <source>再接続しました: %1</source>
        <translation>Reconnected: %1</translation>
    </message>
    <message>
        <source>ポートとの接続が切れたため、ポートを閉じました．</source>
        <translation>The connection to the port was lost, so the port was closed.</translation>
    </message>
</context>
<context>
    <name>SearchReplace</name>
    <message>
        <source>%1 件置換しました</source>
        <translation>%1 replaced</translation>
    </message>
</context>
<context>
    <name>SendTimer</name>
    <message>
        <source>タイマー = %1 msec</source>
        <translation>Timer = %1 msec</translation>
    </message>
    <message>
        <source>送信タイマー = %1</source>
        <translation>Send timer = %1</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>64 MiB を超えていて、設定ファイルではありません．</source>
        <translation>It is larger than 64 MiB and no settings file.</translation>
    </message>
    <message>
        <source>テキストではありません．</source>
        <translation>It is not text.</translation>
    </message>
    <message>
        <source>このファイルはそのまま残し、上書きしません．</source>
        <translation>The file is left as it is and not written over.</translation>
    </message>
    <message>
        <source>このファイルは次の名前で残しました．</source>
        <translation>The file was kept under this name:</translation>
    </message>
    <message>
        <source>設定は初期値で始めます．</source>
        <translation>The settings start from their defaults.</translation>
    </message>
    <message>
        <source>このファイルは読み込めないため、上書きしません．</source>
        <translation>The file cannot be read, so it is not written over.</translation>
    </message>
</context>
<context>
    <name>SimulatorPanel</name>
    <message>
        <source>送信</source>
        <translation>Sent</translation>
    </message>
    <message>
        <source>受信</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>衝突</source>
        <translation>Collided</translation>
    </message>
    <message>
        <source>損失</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>設定違い</source>
        <translation>Other settings</translation>
    </message>
    <message>
        <source>シミュレータ...</source>
        <translation>Simulator...</translation>
    </message>
    <message>
        <source>シミュレータ</source>
        <translation>Simulator</translation>
    </message>
    <message>
        <source>シミュレータのポートが開いていません．</source>
        <translation>The simulated port is not open.</translation>
    </message>
    <message>
        <source>パケットの記録</source>
        <translation>Packet log</translation>
    </message>
    <message>
        <source>電波</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>共有する電波の名前:</source>
        <translation>Shared air name:</translation>
    </message>
    <message>
        <source>(このシミュレータだけ)</source>
        <translation>(this simulator alone)</translation>
    </message>
    <message>
        <source>同じ名前の dalvo1-sim --air と電波を共有します．</source>
        <translation>Shares the air with each dalvo1-sim --air of the same name.</translation>
    </message>
    <message>
        <source>ピン (ランプ: 出力，ボタン: 外から加えるレベル)</source>
        <translation>Pins (lamp: output, button: level held from outside)</translation>
    </message>
    <message>
        <source>ピン %1 を外から Low / High にします．</source>
        <translation>Holds pin %1 Low or High from outside.</translation>
    </message>
    <message>
        <source>アナログ入力 (ADC)</source>
        <translation>Analogue inputs (ADC)</translation>
    </message>
    <message>
        <source>CH %1   SF %2   BW %3 kHz   最後の受信強度 %4</source>
        <translation>CH %1   SF %2   BW %3 kHz   last strength received %4</translation>
    </message>
    <message>
        <source>受信待ち外</source>
        <translation>Not listening</translation>
    </message>
    <message>
        <source>受信打切り</source>
        <translation>Listening ended</translation>
    </message>
    <message>
        <source>%1バイト %2ms</source>
        <translation>%1 B %2ms</translation>
    </message>
</context>
<context>
    <name>SubscriptShift</name>
    <message>
        <source>対象範囲が選択されていません. </source>
        <translation>Nothing is selected. </translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TVessik2_Form</name>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>全文検索</source>
        <translation>Full text</translation>
    </message>
    <message>
        <source>評価ボード PIN 配置</source>
        <translation>Board pins</translation>
    </message>
    <message>
        <source>ウィンドウ整列</source>
        <translation>Arrange</translation>
    </message>
    <message>
        <source>代入文</source>
        <translation>Assignment</translation>
    </message>
    <message>
        <source>ビット演算子</source>
        <translation>Bitwise</translation>
    </message>
    <message>
        <source>単項演算子</source>
        <translation>Unary</translation>
    </message>
    <message>
        <source>比較演算子</source>
        <translation>Comparison</translation>
    </message>
    <message>
        <source>算術演算子</source>
        <translation>Arithmetic</translation>
    </message>
    <message>
        <source>論理演算子</source>
        <translation>Logical</translation>
    </message>
    <message>
        <source>シフト演算子</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>定数</source>
        <translation>Constants</translation>
    </message>
    <message>
        <source>外部ピン</source>
        <translation>Pins</translation>
    </message>
    <message>
        <source>ソフトウェアリファレンスマニュアル</source>
        <translation>Software reference manual</translation>
    </message>
    <message>
        <source>作業エリア</source>
        <translation>Work area</translation>
    </message>
    <message>
        <source>コピー</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>ドラッグ＆ドロップ、マウス右クリックでファイル読み込み。</source>
        <translation>Drop a file here, or right-click to load one.</translation>
    </message>
    <message>
        <source>ファイル読み込み ...</source>
        <translation>Load file...</translation>
    </message>
    <message>
        <source>ファイル保存 ...</source>
        <translation>Save file...</translation>
    </message>
</context>
<context>
    <name>TVessik2_PIN_Form</name>
    <message>
        <source>Dalvo1 評価ボード PIN 配置</source>
        <translation>Dalvo1 evaluation board pin layout</translation>
    </message>
</context>
<context>
    <name>TVessik_MainForm</name>
    <message>
        <source>&#x3000;ファイル&#x3000;</source>
        <translation> File </translation>
    </message>
    <message>
        <source>終了</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&#x3000;エディター&#x3000;</source>
        <translation> Editor </translation>
    </message>
    <message>
        <source>&#x3000;送信設定&#x3000;</source>
        <translation> Sending </translation>
    </message>
    <message>
        <source>&#x3000;ヘルプ&#x3000;</source>
        <translation> Help </translation>
    </message>
    <message>
        <source>バージョン情報</source>
        <translation>About</translation>
    </message>
</context>
<context>
    <name>TchikanKakuninForm</name>
    <message>
        <source>置換する (&amp;Y)</source>
        <translation>Replace (&amp;Y)</translation>
    </message>
    <message>
        <source>しない (&amp;N)</source>
        <translation>Skip (&amp;N)</translation>
    </message>
    <message>
        <source>中止 (ESC)</source>
        <translation>Stop (ESC)</translation>
    </message>
    <message>
        <source>すべて置換 (&amp;A)</source>
        <translation>Replace all (&amp;A)</translation>
    </message>
    <message>
        <source>置換確認</source>
        <translation>Confirm replace</translation>
    </message>
</context>
<context>
    <name>ThenkanForm</name>
    <message>
        <source>整数化倍率</source>
        <translation>Integer scale</translation>
    </message>
    <message>
        <source> 16 ビット整数 × 2 で格納する</source>
        <translation> Store as two 16-bit integers</translation>
    </message>
    <message>
        <source>(0 ～ 65535, -32767～32767）</source>
        <translation>(0 to 65535, -32767 to 32767)</translation>
    </message>
    <message>
        <source>変換</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>@[ ] 配列データに変換</source>
        <translation>Convert to @[ ] array data</translation>
    </message>
</context>
<context>
    <name>TkWordForm</name>
    <message>
        <source>入力候補</source>
        <translation>Candidates</translation>
    </message>
</context>
<context>
    <name>TkansanForm</name>
    <message>
        <source>加減算数</source>
        <translation>Add or subtract</translation>
    </message>
    <message>
        <source>取り消し</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>配列変数の添字を加減算</source>
        <translation>Shift array subscripts</translation>
    </message>
</context>
<context>
    <name>TkensakuForm</name>
    <message>
        <source>検索文字列</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>置換文字列</source>
        <translation>Replace with</translation>
    </message>
    <message>
        <source>大文字/小文字を区別</source>
        <translation>Match case</translation>
    </message>
    <message>
        <source>単語単位で検索</source>
        <translation>Whole words</translation>
    </message>
    <message>
        <source>カーソル位置から検索</source>
        <translation>From the cursor</translation>
    </message>
    <message>
        <source>選択部分のみ検索</source>
        <translation>In selection only</translation>
    </message>
    <message>
        <source>正規表現</source>
        <translation>Regular expression</translation>
    </message>
    <message>
        <source>前方検索 (F3)</source>
        <translation>Forward (F3)</translation>
    </message>
    <message>
        <source>後方検索 (Shift + F3)</source>
        <translation>Backward (Shift + F3)</translation>
    </message>
    <message>
        <source>実行</source>
        <translation>Go</translation>
    </message>
    <message>
        <source>中止</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>置換</source>
        <translation>Replace</translation>
    </message>
</context>
<context>
    <name>TransferBar</name>
    <message>
        <source>コメントを送信しない</source>
        <translation>Leave comments out</translation>
    </message>
    <message>
        <source>送信タイマー</source>
        <translation>Send timer</translation>
    </message>
    <message>
        <source>本体の応答で次の行を送信</source>
        <translation>Send next line on the module&apos;s prompt</translation>
    </message>
    <message>
        <source>送信後に照合</source>
        <translation>Verify after sending</translation>
    </message>
    <message>
        <source>文字列を UTF-8 で送る</source>
        <translation>Send strings in UTF-8</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>送信</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>送信を中止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>OPEN されていません．</source>
        <translation>The port is not open.</translation>
    </message>
    <message>
        <source>Dalvo1 から反応がありません．<byte value="xd"/>RUN 中であれば、[BREAK] で中断後、再度実行して下さい．</source>
        <translation>The Dalvo1 does not answer.<byte value="xd"/>If a program is running, stop it with [BREAK] and try again.</translation>
    </message>
    <message>
        <source>行番号が見つかりません．<byte value="xd"/><byte value="xd"/>[はい  (Y)] ＝ 追加して送信<byte value="xd"/>[いいえ(N)] ＝ そのまま送信<byte value="xd"/>[キャンセル] ＝ 中止</source>
        <translation>No line numbers were found.<byte value="xd"/><byte value="xd"/>[Yes] = add them and send<byte value="xd"/>[No] = send as it is<byte value="xd"/>[Cancel] = stop</translation>
    </message>
    <message>
        <source>LIST を編集エリアにロードしますか？</source>
        <translation>Load the listing into the editor?</translation>
    </message>
    <message>
        <source>照合 NG: 本体から LIST が返りませんでした</source>
        <translation>Compared: NG, the module returned no listing</translation>
    </message>
    <message>
        <source>送信を中止しました．</source>
        <translation>Sending was stopped.</translation>
    </message>
    <message>
        <source>(%1 / %2 行)</source>
        <translation>(%1 / %2 lines)</translation>
    </message>
    <message>
        <source>送信を中断しました: 本体が受け取った行はありません %1</source>
        <translation>Sending was cut short: the module took no line %1</translation>
    </message>
    <message>
        <source>送信を中断しました: %1 行まで %2</source>
        <translation>Sending was cut short: up to line %1 %2</translation>
    </message>
    <message>
        <source>送信を中断しました: %1 行目まで %2</source>
        <translation>Sending was cut short: up to row %1 %2</translation>
    </message>
    <message>
        <source>前回の送信は %1 行までで中断しました %2．</source>
        <translation>The last sending of this program was cut short after line %1 %2.</translation>
    </message>
    <message>
        <source>前回の送信は %1 行目までで中断しました %2．</source>
        <translation>The last sending of this program was cut short after row %1 %2.</translation>
    </message>
    <message>
        <source>%1 行から続けて送信</source>
        <translation>go on from line %1</translation>
    </message>
    <message>
        <source>%1 行目から続けて送信</source>
        <translation>go on from row %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/><byte value="xd"/>[はい  (Y)] ＝ %2<byte value="xd"/>[いいえ(N)] ＝ 最初から送信<byte value="xd"/>[キャンセル] ＝ 中止</source>
        <translation>%1<byte value="xd"/><byte value="xd"/>[Yes] = %2<byte value="xd"/>[No] = send from the start<byte value="xd"/>[Cancel] = stop</translation>
    </message>
    <message>
        <source>Dalvo1 から反応がありません．<byte value="xd"/>RUN 中であれば、term で Ctrl+C を押して中断後、再度実行して下さい．</source>
        <translation>The Dalvo1 does not answer.<byte value="xd"/>If a program is running, break it with Ctrl+C in term and try again.</translation>
    </message>
</context>
<context>
    <name>TsetColorForm</name>
    <message>
        <source>色設定</source>
        <translation>Colours</translation>
    </message>
</context>
<context>
    <name>UsedVariables</name>
    <message>
        <source>使用変数 = %1</source>
        <translation>Variables used = %1</translation>
    </message>
</context>
</TS>
