#pragma once

#include <core/files/programfilereading.h>
#include <core/text/uitext.h>

#include <QString>
#include <QStringList>

// What the workbench says about a program file that is no program text, or that a save would not
// write back as it was read.

namespace ProgramFileTexts {

inline constexpr char kContext[] = "ProgramFileTexts";

// The file's path, then why.
inline constexpr UiText kNotProgramText{kContext,
                                        QT_TR_NOOP("%1 はプログラムのテキストではありません (%2)")};
inline constexpr UiText kBinary{kContext, QT_TR_NOOP("画像などのバイナリファイル")};
inline constexpr UiText kControlCharacters{kContext, QT_TR_NOOP("制御文字の多いバイナリファイル")};
// The encoding's name.
inline constexpr UiText kUndecodable{kContext, QT_TR_NOOP("%1 として読めないバイトが多すぎます")};

// Said once, as the file opens: the path, then what differs, then what a save does.
inline constexpr UiText kReplaced{
    kContext, QT_TR_NOOP("%1 で表せないバイトがあり、その部分を置き換えて表示しています．")};
// The one line end a save writes.
inline constexpr UiText kLineEndsMixed{
    kContext, QT_TR_NOOP("改行コードが混在しています．保存すると %1 にそろいます．")};
inline constexpr UiText kSaveChangesTheFile{
    kContext, QT_TR_NOOP("上書き保存すると、ファイルは表示どおりの内容に変わります．")};
// Asked before "上書き保存" writes such a file: はい writes it, いいえ saves under another name.
inline constexpr UiText kOverwriteChanged{
    kContext, QT_TR_NOOP("このファイルは開いたときと同じ内容では保存できません．\r"
                         "表示どおりの内容で上書きしますか？\r"
                         "（いいえ：名前を付けて保存）")};

// At start, when the last run ended without asking about unsaved text (a crash, the session's
// end): the files it was kept in follow, one a line.
inline constexpr UiText kRecoveredWithoutQuestion{
    kContext,
    QT_TR_NOOP("前回の終了時に保存されていなかったプログラムを次のファイルに残しました．")};

} // namespace ProgramFileTexts

// The names users know the encodings and line ends by: "Shift_JIS (CP932)", "CR+LF".
QString encodingName(TextEncoding encoding);
QString lineEndName(LineEndStyle style);

// "/home/u/logo.png はプログラムのテキストではありません (画像などのバイナリファイル)".
QString notProgramTextMessage(const QString& path, const ProgramFileReading& reading);

// The note for a file that a save would not write back as it was read: its path and what a save
// changes, one to a line. Empty for a file that saves back unchanged.
QString loadChangesNote(const QString& path, const ProgramFileReading& reading);

// The question before such a file is overwritten, under its path.
QString overwriteChangedQuestion(const QString& path);

QString recoveredWithoutQuestionMessage(const QStringList& paths);
