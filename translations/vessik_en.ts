<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ja_JP">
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
</TS>
