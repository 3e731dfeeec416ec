// Golden files for the BASIC scanner: every NAME.bas in the folder is scanned line by line and its
// runs, written as text, must equal NAME.runs (the workbench's keywords) and, where the file
// exists, NAME.viewer.runs (the manual viewer's). A new case is a new pair of files; README.md in
// the folder tells the format and how to rewrite the expected files.

#include <core/basic/scanner.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

#ifndef VESSIK_SCANNER_GOLDEN_DIR
#error "VESSIK_SCANNER_GOLDEN_DIR names the folder of the golden files"
#endif

namespace {

QString goldenDir() {
    return QString::fromUtf8(VESSIK_SCANNER_GOLDEN_DIR);
}

bool updating() {
    return qEnvironmentVariable("VESSIK_UPDATE_GOLDEN") == u"1"_s;
}

// The text of a token or a line, quoted: backslash and quote escaped, control characters and lone
// surrogates as escapes, everything else as it is.
std::string quoted(QStringView text) {
    std::string out = "\"";
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool pair = QChar::isHighSurrogate(c) && i + 1 < text.size() &&
                          QChar::isLowSurrogate(text[i + 1].unicode());
        char escape[16] = {};
        if (c == u'\\')
            out += "\\\\";
        else if (c == u'"')
            out += "\\\"";
        else if (c == u'\t')
            out += "\\t";
        else if (c == u'\r')
            out += "\\r";
        else if (c == u'\n')
            out += "\\n";
        else if (c < 32 || c == 127) {
            std::snprintf(escape, sizeof escape, "\\x%02X", unsigned(c));
            out += escape;
        } else if (pair) {
            out += text.mid(i, 2).toUtf8().toStdString();
            ++i;
        } else if (QChar::isSurrogate(c)) {
            std::snprintf(escape, sizeof escape, "\\u%04X", unsigned(c));
            out += escape;
        } else {
            out += text.mid(i, 1).toUtf8().toStdString();
        }
    }
    return out + "\"";
}

// The lines of a file: cut at each LF, which a final LF only ends; a CR stays in its line.
QStringList linesOf(const QString& text) {
    QStringList lines = text.split(u'\n');
    if (text.endsWith(u'\n'))
        lines.removeLast();
    return lines;
}

// The runs of every line as the golden files hold them. The range before the first line is
// rsUnKnown and before every other line the range the line above left, as an editor keeps them.
std::string render(const BasicScanner& scanner, const QStringList& lines) {
    std::string out;
    std::vector<TokenRun> runs;
    TRangeState range = rsUnKnown;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const std::string number = std::to_string(i + 1);
        out += number + " line " + quoted(line) + "\n";
        range = scanner.scanLine(line, range, runs);
        for (const TokenRun& run : runs) {
            out += number + ":" + std::to_string(run.offset) + "+" + std::to_string(run.length) +
                   " " + std::string(tokenKindName(run.kind)) + " " +
                   quoted(QStringView(line).mid(run.offset, run.length)) + "\n";
        }
        out += number + " range " + std::string(rangeStateName(range)) + "\n";
    }
    return out;
}

// What holds for any line, whatever the golden file says: the runs cover it in order without
// gaps, only the last has length 0 and it is the tkNull run at the end.
void expectWellFormed(const BasicScanner& scanner, const QStringList& lines) {
    std::vector<TokenRun> runs;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        scanner.scanLine(lines[i], rsUnKnown, runs);
        ASSERT_FALSE(runs.empty());
        qsizetype at = 0;
        for (size_t r = 0; r + 1 < runs.size(); ++r) {
            EXPECT_EQ(runs[r].offset, at) << "line " << i + 1 << " run " << r;
            EXPECT_GT(runs[r].length, 0) << "line " << i + 1 << " run " << r;
            at += runs[r].length;
        }
        EXPECT_EQ(runs.back(), (TokenRun{lines[i].size(), 0, tkNull})) << "line " << i + 1;
        EXPECT_EQ(at, lines[i].size()) << "line " << i + 1;
    }
}

QString readText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

std::string readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes.data(), qint64(bytes.size()));
}

// Checks (or, when updating, writes) one expected file.
void compareWith(const QString& expectedPath, const std::string& actual) {
    if (updating()) {
        if (readBytes(expectedPath) != actual) {
            writeBytes(expectedPath, actual);
            std::printf("rewrote %s: review it before committing\n",
                        qPrintable(QFileInfo(expectedPath).fileName()));
        }
        return;
    }
    ASSERT_TRUE(QFileInfo::exists(expectedPath))
        << expectedPath.toStdString() << " is missing: run with VESSIK_UPDATE_GOLDEN=1";
    EXPECT_EQ(readBytes(expectedPath), actual) << "differs from " << expectedPath.toStdString();
}

// The cases: the base names of the .bas files, in name order.
std::vector<std::string> goldenCases() {
    std::vector<std::string> names;
    const QDir dir(goldenDir());
    for (const QFileInfo& info : dir.entryInfoList({u"*.bas"_s}, QDir::Files, QDir::Name))
        names.push_back(info.completeBaseName().toStdString());
    return names;
}

std::string testName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

class ScannerGolden : public testing::TestWithParam<std::string> {};

} // namespace

TEST_P(ScannerGolden, RunsAsExpected) {
    const QString base = QDir(goldenDir()).filePath(QString::fromStdString(GetParam()));
    const QStringList lines = linesOf(readText(base + u".bas"_s));

    const BasicScanner workbench(BasicKeywordSet::workbench());
    expectWellFormed(workbench, lines);
    compareWith(base + u".runs"_s, render(workbench, lines));

    // The viewer's file is optional: create it empty and update to fill it.
    const QString viewerPath = base + u".viewer.runs"_s;
    if (QFileInfo::exists(viewerPath)) {
        const BasicScanner viewer(BasicKeywordSet::viewer());
        expectWellFormed(viewer, lines);
        compareWith(viewerPath, render(viewer, lines));
    }
}

INSTANTIATE_TEST_SUITE_P(Files, ScannerGolden, testing::ValuesIn(goldenCases()), testName);

// The folder is found and every expected file belongs to an input, so a renamed or mistyped case
// cannot pass by being skipped.
TEST(ScannerGoldenFolder, EveryRunsFileHasItsInput) {
    const QDir dir(goldenDir());
    ASSERT_TRUE(dir.exists()) << goldenDir().toStdString();
    EXPECT_GE(goldenCases().size(), 10u);
    for (const QString& name : dir.entryList({u"*.runs"_s}, QDir::Files)) {
        QString base = name.chopped(u".runs"_s.size());
        if (base.endsWith(u".viewer"_s))
            base.chop(u".viewer"_s.size());
        EXPECT_TRUE(dir.exists(base + u".bas"_s)) << name.toStdString() << " has no input";
    }
}
