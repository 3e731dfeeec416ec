#include <ui/pdfextractor.h>
#include <ui/pdfpages.h>

#include <environmentsetting.h>
#include <rawbytes.h>
#include <scriptedmessageboxes.h>
#include <testpdfs.h>
#include <utf8text.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The PDFs come from a folder of their own, the text files go to the programs' folder, or to the
// user's data folder (inside the test's folder too) when the programs' folder cannot take them.
class PdfExtractorTest : public ::testing::Test {
protected:
    QString pdfPath(const QString& name) const { return QDir(pdfFolder).filePath(name); }
    QString textPath(const QString& name) const { return QDir(programFolder).filePath(name); }

    QTemporaryDir dir;
    QString pdfFolder = dir.filePath(u"pdfs"_s);
    QString programFolder = dir.filePath(u"bin"_s);
    QString userFolder = dir.filePath(u"data/Vessik"_s);
    ScriptedMessageBoxes boxes;
    EnvironmentSetting dataHome{"XDG_DATA_HOME"};

    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(pdfFolder));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        dataHome.set(dir.filePath(u"data"_s).toLocal8Bit());
    }
    void TearDown() override { dataHome.restore(); }
};

TEST_F(PdfExtractorTest, WritesEachPageAndACrLfAfterTheMarkIntoTheProgramsFolder) {
    struct Case {
        QString pdfName;
        QStringList pages;
        QString textName;
        QByteArray bytes;
    };
    const QByteArray abc = rawBytes("\xEF\xBB\xBF"
                                    "A\r\nB\r\nC\r\n");
    const Case cases[] = {
        {u"manual.pdf"_s, {u"A"_s, u"B"_s, u"C"_s}, u"manual.txt"_s, abc},
        {u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.pdf"_s,
         {u"A"_s, u"B"_s, u"C"_s},
         u"Dalvo1_ソフトウェアリファレンスマニュアル_1.2.txt"_s,
         abc},
        {u"manual.pdf.pdf"_s, {u"A"_s, u"B"_s, u"C"_s}, u"manual.pdf.txt"_s, abc},
        // A page's lines are broken by CR LF and its last line ends with nothing.
        {u"lines.pdf"_s,
         {u"first line\nsecond line"_s, u"x"_s},
         u"lines.txt"_s,
         rawBytes("\xEF\xBB\xBF"
                  "first line\r\nsecond line\r\nx\r\n")},
        // A contents line set in columns stays one line, its parts a blank apart, as the index
        // and the heading it points to need; the Japanese comes out as it was set.
        {u"contents.pdf"_s,
         {u"3.2.1\tPRINT 文\t..............\t25\n3.2.1 PRINT 文\n変数は 32 ビット"_s},
         u"contents.txt"_s,
         rawBytes("\xEF\xBB\xBF") +
             u"3.2.1 PRINT 文 .............. 25\r\n3.2.1 PRINT 文\r\n変数は 32 ビット\r\n"_s
                 .toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.pdfName));
        boxes.messages.clear();
        writeTextPdf(pdfPath(c.pdfName), c.pages);

        const PdfExtraction extraction = extractPdfToText(pdfPath(c.pdfName), programFolder);

        EXPECT_EQ(extraction.outcome, PdfExtractionOutcome::Written);
        EXPECT_EQ(utf8(extraction.textPath), utf8(textPath(c.textName)));
        EXPECT_EQ(readAll(textPath(c.textName)), c.bytes);
        EXPECT_FALSE(QFile::exists(pdfPath(c.textName)));
        EXPECT_EQ(utf8(boxes.messages), utf8(QStringList{u"TEXT ファイルを作成しました．"_s}));
        EXPECT_TRUE(boxes.questions.isEmpty());
    }
}

TEST_F(PdfExtractorTest, APdfWithoutPagesGivesTheMarkAlone) {
    writeAll(pdfPath(u"empty.pdf"_s), pagelessPdf());
    ASSERT_EQ(readPdfPageTexts(pdfPath(u"empty.pdf"_s)).failure, std::nullopt);

    EXPECT_EQ(extractPdfToText(pdfPath(u"empty.pdf"_s), programFolder).outcome,
              PdfExtractionOutcome::Written);
    EXPECT_EQ(readAll(textPath(u"empty.txt"_s)), rawBytes("\xEF\xBB\xBF"));
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(PdfExtractorTest, APdfTheEngineCannotOpenIsReportedAndNothingIsWritten) {
    const QString whole = pdfPath(u"whole.pdf"_s);
    writeTextPdf(whole, {u"A"_s, u"B"_s, u"C"_s});
    const QByteArray bytes = readAll(whole);
    writeAll(pdfPath(u"damaged.pdf"_s), bytes.left(bytes.size() / 2));
    writeAll(pdfPath(u"notes.pdf"_s), "These are notes, not a PDF.\n");
    // An old text file stays as it is: the command never reaches the question.
    writeAll(textPath(u"damaged.txt"_s), "old");

    struct Case {
        QString pdfName;
        PdfFailure failure;
    };
    const Case cases[] = {
        {u"damaged.pdf"_s, PdfFailure::NotPdf},
        {u"notes.pdf"_s, PdfFailure::NotPdf},
        {u"missing.pdf"_s, PdfFailure::NotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.pdfName));
        boxes.messages.clear();

        const PdfExtraction extraction = extractPdfToText(pdfPath(c.pdfName), programFolder);

        EXPECT_EQ(extraction.outcome, PdfExtractionOutcome::Failed);
        EXPECT_EQ(extraction.failure, c.failure);
        EXPECT_EQ(utf8(boxes.messages),
                  utf8(QStringList{pdfFailureMessage(c.failure, pdfPath(c.pdfName))}));
    }
    EXPECT_TRUE(boxes.questions.isEmpty());
    EXPECT_EQ(readAll(textPath(u"damaged.txt"_s)), "old");
    EXPECT_EQ(QDir(programFolder).entryList(QDir::Files), QStringList{u"damaged.txt"_s});
}

TEST_F(PdfExtractorTest, AnExistingTextFileIsReplacedOnlyOnYes) {
    writeTextPdf(pdfPath(u"manual.pdf"_s), {u"A"_s});
    writeAll(textPath(u"manual.txt"_s), "old");

    boxes.answers = {MessageBoxes::Answer::No};
    EXPECT_EQ(extractPdfToText(pdfPath(u"manual.pdf"_s), programFolder).outcome,
              PdfExtractionOutcome::Declined);
    EXPECT_EQ(utf8(boxes.questions),
              utf8(QStringList{u"すでに同名のファイルが存在します．\n上書きしますか？"_s}));
    EXPECT_TRUE(boxes.messages.isEmpty());
    EXPECT_EQ(readAll(textPath(u"manual.txt"_s)), "old");

    boxes.answers = {MessageBoxes::Answer::Yes};
    EXPECT_EQ(extractPdfToText(pdfPath(u"manual.pdf"_s), programFolder).outcome,
              PdfExtractionOutcome::Written);
    EXPECT_EQ(readAll(textPath(u"manual.txt"_s)), rawBytes("\xEF\xBB\xBF"
                                                           "A\r\n"));
    EXPECT_EQ(boxes.messages.size(), 1);
}

TEST_F(PdfExtractorTest, ATextFileThatCannotBeWrittenIsReported) {
    writeTextPdf(pdfPath(u"manual.pdf"_s), {u"A"_s});
    const QString missingFolder = dir.filePath(u"no such folder"_s);
    // Nor can the user's data folder be made: a file stands where it would go.
    writeAll(dir.filePath(u"not a folder"_s), "");
    dataHome.set(dir.filePath(u"not a folder/data"_s).toLocal8Bit());

    const PdfExtraction extraction = extractPdfToText(pdfPath(u"manual.pdf"_s), missingFolder);

    EXPECT_EQ(extraction.failure, PdfFailure::NotWritten);
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages[0].startsWith(
        pdfFailureMessage(PdfFailure::NotWritten, extraction.textPath)))
        << utf8(boxes.messages[0]);
    EXPECT_FALSE(QFile::exists(extraction.textPath));
}

// Root may write anywhere, so a programs' folder that is not there stands for one the user cannot
// write, as an installation's is.
TEST_F(PdfExtractorTest, WhenTheProgramsFolderCannotTakeItTheTextGoesToTheUsersDataFolder) {
    writeTextPdf(pdfPath(u"manual.pdf"_s), {u"A"_s});
    const QString installed = dir.filePath(u"installed/bin"_s);
    const QString made = QDir(userFolder).filePath(u"manual.txt"_s);

    const PdfExtraction extraction = extractPdfToText(pdfPath(u"manual.pdf"_s), installed);

    EXPECT_EQ(extraction.outcome, PdfExtractionOutcome::Written);
    EXPECT_EQ(utf8(extraction.textPath), utf8(made));
    EXPECT_EQ(readAll(made), rawBytes("\xEF\xBB\xBF"
                                      "A\r\n"));
    EXPECT_EQ(utf8(boxes.messages), utf8(QStringList{u"TEXT ファイルを作成しました．\r"_s + made}));
    EXPECT_FALSE(QFile::exists(installed));

    // The one made before is the one the question is about.
    boxes.messages.clear();
    boxes.answers = {MessageBoxes::Answer::No};
    EXPECT_EQ(extractPdfToText(pdfPath(u"manual.pdf"_s), installed).outcome,
              PdfExtractionOutcome::Declined);
    EXPECT_EQ(boxes.questions.size(), 1);
}

// However many readers share the pages, each page comes back in its place.
TEST_F(PdfExtractorTest, PagesReadOnSeveralThreadsComeBackInOrder) {
    QStringList pages;
    for (int page = 1; page <= 60; ++page)
        pages << u"page %1 値 %1"_s.arg(page);
    writeTextPdf(pdfPath(u"sixty.pdf"_s), pages);

    for (int threads : {1, 2, 3, 7, 200}) {
        const PdfPageTexts texts = readPdfPageTexts(pdfPath(u"sixty.pdf"_s), threads);
        EXPECT_EQ(texts.failure, std::nullopt) << threads;
        EXPECT_EQ(utf8(texts.pages), utf8(pages)) << threads;
    }
}

} // namespace
