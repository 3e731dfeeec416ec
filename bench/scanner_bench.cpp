#include <core/basic/scanner.h>

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// A program of the module as people write them: numbered lines of statements, keywords in upper
// and mixed case, strings, Japanese comments, a few long lines. The same text on every run.
struct Program {
    QString text;
    std::vector<QStringView> lines;
    qsizetype utf8Bytes = 0;
};

Program makeProgram(int lineCount) {
    const QString statements[] = {
        u"' 初期設定 センサー読み取り"_s,
        u"FRQ 920600 : BW 125 : SF 7 : PWR 13"_s,
        u"FOR I=0 TO 255 STEP 2"_s,
        u"@(I)=ADC(0) ' 値を保存する"_s,
        u"NEXT I"_s,
        u"PRINT \"RSSI=\";RSSI;\" dBm\""_s,
        u"IF A<10 THEN GOTO 30 ELSE GOSUB 900"_s,
        u"TXD \"T=\"+STR$(T)+\",H=\"+STR$(H) : WAIT 100"_s,
        u"X=ATAN2(Y,X)*180/3.14159 : Z=Bswap16(X)"_s,
        u"I2CW $76,$F4,$27 : I2CR $76,$F7,8 : C=I2CD(0)"_s,
        u"DO : K=INKEY() : LOOP WHILE K=0"_s,
        u"PRINT \"温度=\";T;\"℃ 湿度=\";H;\"%\""_s,
        u"sleep 60000 : clock xtal32k : Milisec 10"_s,
        u"CNT=CNT+1 : IF CNT>MAXCOUNT THEN CNT=0 : RESTORE"_s,
        u"DATA 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16"_s,
        u"RETURN"_s,
        u"S=SUM(@(0),16)+BCC(@(0),16) : UPRINT S"_s,
        u"ELSEIF MODE=2 : SEND \"ACK\" : ENDIF"_s,
    };
    std::mt19937 random(1861);
    std::uniform_int_distribution<int> pick(0, int(std::size(statements)) - 1);
    Program program;
    QStringList lines;
    for (int i = 0; i < lineCount; ++i) {
        QString line = QString::number((i + 1) * 10) + u' ' + statements[pick(random)];
        if (i % 7 == 3)
            line += u" : "_s + statements[pick(random)];
        lines << line;
    }
    program.text = lines.join(u'\n') + u'\n';
    qsizetype start = 0;
    for (const QString& line : lines) {
        program.lines.push_back(QStringView(program.text).mid(start, line.size()));
        start += line.size() + 1;
    }
    program.utf8Bytes = program.text.toUtf8().size();
    return program;
}

} // namespace

// The whole program scanned line by line, each line given the range the line above left, as an
// editor scans a file it opens. Bytes are the program's size in UTF-8 (line feeds included), as it
// is stored in a file; "UTF-16 units/s" counts the code units the scanner reads.
static void BM_ScanProgram(benchmark::State& state) {
    const Program program = makeProgram(int(state.range(0)));
    const BasicScanner scanner(state.range(1) == 0 ? BasicKeywordSet::workbench()
                                                   : BasicKeywordSet::viewer());
    std::vector<TokenRun> runs;
    qsizetype tokens = 0;
    for (auto _ : state) {
        TRangeState range = rsUnKnown;
        for (QStringView line : program.lines) {
            range = scanner.scanLine(line, range, runs);
            tokens += qsizetype(runs.size());
            benchmark::DoNotOptimize(runs.data());
        }
        benchmark::DoNotOptimize(range);
    }
    state.SetBytesProcessed(state.iterations() * program.utf8Bytes);
    state.counters["UTF-16 units/s"] = benchmark::Counter(
        double(state.iterations()) * double(program.text.size()), benchmark::Counter::kIsRate);
    state.counters["tokens/s"] = benchmark::Counter(double(tokens), benchmark::Counter::kIsRate);
    state.SetLabel(state.range(1) == 0 ? "workbench" : "viewer");
}
BENCHMARK(BM_ScanProgram)->Args({10000, 0})->Args({10000, 1});
