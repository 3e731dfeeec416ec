/*
 * Tests the steps that turn a PDF manual into a text file. pdfTextFilePath names the output in the
 * programs' folder, pageTextFromLayout cleans one page of laid-out text, and pdfTextFileBytes
 * joins the pages into the file's bytes after the mark. pdfFailureMessage and pdfCreatedMessage
 * build the messages, with CR between their lines.
 */
#include <core/pdf/pdftext.h>

#include <rawbytes.h>
#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// The output takes the PDF's file name in the given folder. Only a final ".pdf", in any case, is
// swapped for ".txt": "manual.pdf.pdf" keeps one ".pdf", and a name without it just gains ".txt".
// Dots in the name or in the source folder stay as they are.
TEST(PdfText, TheTextFileIsNamedAfterThePdfInTheProgramsFolder) {
    struct Case {
        QString pdf;
        QString text;
    };
    const Case cases[] = {
        {u"/home/u/Downloads/Dalvo1_ソフトウェアリファレンスマニュアル_1.2.pdf"_s,
         u"/opt/vessik/Dalvo1_ソフトウェアリファレンスマニュアル_1.2.txt"_s},
        {u"/home/u/manual.pdf.pdf"_s, u"/opt/vessik/manual.pdf.txt"_s},
        {u"/home/u/MANUAL.PDF"_s, u"/opt/vessik/MANUAL.txt"_s},
        {u"/home/u/manual"_s, u"/opt/vessik/manual.txt"_s},
        {u"/home/u/v1.2/manual"_s, u"/opt/vessik/manual.txt"_s},
        {u"/opt/vessik/manual.pdf"_s, u"/opt/vessik/manual.txt"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(pdfTextFilePath(c.pdf, u"/opt/vessik"_s)), utf8(c.text)) << utf8(c.pdf);
}

TEST(PdfText, PagesFollowEachOtherEachEndedByCrLfAfterTheMark) {
    // Each page is followed by CR LF, so the file ends with a line break.
    EXPECT_EQ(pdfTextFileBytes({u"A"_s, u"B"_s, u"C"_s}), rawBytes("\xEF\xBB\xBF"
                                                                   "A\r\nB\r\nC\r\n"));
    // The engine's own line breaks stay inside a page; an empty page still takes its line.
    EXPECT_EQ(pdfTextFileBytes({u"第1章\r\n概要"_s, QString(), u"x"_s}),
              rawBytes("\xEF\xBB\xBF"
                       "第1章\r\n概要\r\n\r\nx\r\n"));
    // No pages leaves only the mark.
    EXPECT_EQ(pdfTextFileBytes({}), rawBytes("\xEF\xBB\xBF"));
}

// What the engine lays out as on the page becomes the lines the manual list and index read: a
// contents line and the heading it points to must match blank for blank.
TEST(PdfText, APageKeepsTheEnginesLinesWithoutTheLayoutsPadding) {
    struct Case {
        const char* what;
        QString laidOut;
        QString text;
    };
    // Per line, runs of blanks become one and edge blanks go; lines left empty are dropped. The
    // rest are joined with CR LF and nothing follows the last. Ligature characters are split into
    // their letters, and the full-width blank is kept as text.
    const Case cases[] = {
        {"columns far apart", u"  BASH(1)        General Commands Manual         BASH(1)\n"_s,
         u"BASH(1) General Commands Manual BASH(1)"_s},
        {"contents line", u"3.2.1    PRINT 文   ..............   25\n"_s,
         u"3.2.1 PRINT 文 .............. 25"_s},
        {"lines", u"第1章 概要\n    変数は 32 ビット\n12\n"_s,
         u"第1章 概要\r\n変数は 32 ビット\r\n12"_s},
        {"blank lines", u"\n   \nA\n\n      \nB\n   \n"_s, u"A\r\nB"_s},
        {"ligatures", u"ﬁrst oﬃce ﬂow aﬀine ﬀ ﬄ ﬅ ﬆ\n"_s,
         u"first office flow affine ff ffl ſt st"_s},
        {"full-width blank is text", u"　字下げ　の行　\n"_s, u"　字下げ　の行　"_s},
        {"no line end", u"10 PRINT \"こんにちは\" ' コメント"_s,
         u"10 PRINT \"こんにちは\" ' コメント"_s},
        {"empty page", QString(), QString()},
        {"blanks alone", u"    \n  \n"_s, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8(pageTextFromLayout(c.laidOut)), utf8(c.text)) << c.what;
}

TEST(PdfText, EachFailureHasItsOwnMessageNamingTheFile) {
    // Every failure gets a distinct message, and each ends with CR, the path, CR and the reason.
    const PdfFailure failures[] = {PdfFailure::NotFound,          PdfFailure::NotPdf,
                                   PdfFailure::PasswordProtected, PdfFailure::UnsupportedSecurity,
                                   PdfFailure::Unreadable,        PdfFailure::NotWritten};
    QStringList messages;
    for (PdfFailure failure : failures)
        messages << pdfFailureMessage(failure, u"/x/m.pdf"_s, u"Permission denied"_s);
    for (const QString& message : messages) {
        EXPECT_TRUE(message.endsWith(u"\r/x/m.pdf\rPermission denied"_s)) << utf8(message);
        EXPECT_EQ(messages.count(message), 1) << utf8(message);
    }
}

// With true, the file sits beside the programs and the message is the sentence alone; with false,
// CR and the full path follow it.
TEST(PdfText, TheMessageSaysWhereTheFileWentOnlyWhenNotBesideThePrograms) {
    const QString path = u"/home/u/.local/share/Vessik/manual.txt"_s;
    EXPECT_EQ(utf8(pdfCreatedMessage(path, true)), utf8(u"TEXT ファイルを作成しました．"_s));
    EXPECT_EQ(utf8(pdfCreatedMessage(path, false)),
              utf8(u"TEXT ファイルを作成しました．\r/home/u/.local/share/Vessik/manual.txt"_s));
}
