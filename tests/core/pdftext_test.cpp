#include <core/pdf/pdftext.h>

#include <rawbytes.h>
#include <utf8text.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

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
    EXPECT_EQ(pdfTextFileBytes({u"A"_s, u"B"_s, u"C"_s}), rawBytes("\xEF\xBB\xBF"
                                                                   "A\r\nB\r\nC\r\n"));
    // The engine's own line breaks stay inside a page; an empty page still takes its line.
    EXPECT_EQ(pdfTextFileBytes({u"第1章\r\n概要"_s, QString(), u"x"_s}),
              rawBytes("\xEF\xBB\xBF"
                       "第1章\r\n概要\r\n\r\nx\r\n"));
    EXPECT_EQ(pdfTextFileBytes({}), rawBytes("\xEF\xBB\xBF"));
}

TEST(PdfText, EachFailureHasItsOwnMessageNamingTheFile) {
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

TEST(PdfText, TheMessageSaysWhereTheFileWentOnlyWhenNotBesideThePrograms) {
    const QString path = u"/home/u/.local/share/Vessik/manual.txt"_s;
    EXPECT_EQ(utf8(pdfCreatedMessage(path, true)), utf8(u"TEXT ファイルを作成しました．"_s));
    EXPECT_EQ(utf8(pdfCreatedMessage(path, false)),
              utf8(u"TEXT ファイルを作成しました．\r/home/u/.local/share/Vessik/manual.txt"_s));
}
