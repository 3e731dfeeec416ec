#include "simulatorhost.h"

#include <core/manual/reffile.h>
#include <core/text/textrules.h>

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <string>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The statements under one "例" of the manual, with the heading of its section.
struct ManualExample {
    QString section;
    QStringList statements;
};

bool isSectionHeading(const QString& line) {
    qsizetype end = 0;
    while (end < line.size() && (line[end].isDigit() || line[end] == u'.'))
        ++end;
    return end > 0 && line.first(end).contains(u'.') && !line.contains(u"....."_s);
}

// A statement is written in ASCII; page numbers (digits alone) and the page headers and footers
// the text copy keeps (all of them hold Japanese) are not statements, and an example goes on
// across them to the next page.
bool isStatement(const QString& line) {
    const bool ascii = std::all_of(line.begin(), line.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7F;
    });
    const bool digitsOnly =
        std::all_of(line.begin(), line.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    return !line.isEmpty() && ascii && !digitsOnly;
}

// Every "例" and the statements under it, up to the next label, section or chapter.
std::vector<ManualExample> manualExamples(const QStringList& lines) {
    std::vector<ManualExample> examples;
    QString section;
    bool inExample = false;
    for (const QString& raw : lines) {
        const QString line = trimText(raw);
        if (isSectionHeading(line)) {
            section = line;
            inExample = false;
        } else if (line == u"例"_s) {
            examples.push_back({section, {}});
            inExample = true;
        } else if (line == u"書式"_s || line == u"説明"_s || line == u"注意"_s ||
                   line.startsWith(u'第')) {
            inExample = false;
        } else if (inExample && isStatement(line)) {
            examples.back().statements << line;
        }
    }
    return examples;
}

std::vector<ManualExample> sampleManualExamples() {
    QFile file(QStringLiteral(VESSIK_DATA_DIR "/") +
               u"Dalvo1_ソフトウェアリファレンスマニュアル_0.0_サンプル.txt"_s);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return manualExamples(refTextLines(file.readAll()));
}

} // namespace

// Whatever the manual shows as an example the module takes: program lines are stored, commands
// are answered, and the program runs, without a "Syntax error" anywhere. Where the simulator
// has no hardware behind a statement (INPUT, TXD, INP(), SLEEP, ...) it passes the statement over.
TEST(SimulatorManualExamples, EveryStatementExampleIsAccepted) {
    const std::vector<ManualExample> examples = sampleManualExamples();
    ASSERT_GE(examples.size(), 40u);
    for (const ManualExample& example : examples) {
        SCOPED_TRACE(example.section.toStdString());
        ASSERT_FALSE(example.statements.isEmpty());
        SimulatorHost host;
        QByteArray received;
        for (const QString& statement : example.statements)
            received += host.exchange(statement.toLatin1() + '\r');
        for (const QString& statement : example.statements) {
            const qsizetype blank = statement.indexOf(u' ');
            bool numbered = false;
            const int number = statement.first(std::max<qsizetype>(blank, 0)).toInt(&numbered);
            if (numbered) {
                EXPECT_NE(host.simulator().program().line(number), nullptr)
                    << statement.toStdString();
            }
        }
        if (!host.simulator().program().isEmpty()) {
            received += host.exchange("RUN\r", 2000);
            if (host.simulator().isRunning()) // an endless loop, as in GOTO's example
                received += host.exchange("\x03");
        }
        EXPECT_FALSE(received.contains("Syntax error")) << received.toStdString();
        EXPECT_FALSE(host.simulator().isRunning());
    }
}
