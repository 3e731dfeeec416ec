#pragma once

#include <QString>
#include <QStringList>

#include <iterator>

// A long program as users keep them: numbered lines, many with Japanese comments and strings.
inline QStringList programLines(int count) {
    using namespace Qt::Literals::StringLiterals;
    const QString lines[] = {
        u"' 初期設定 センサー読み取り"_s,
        u"FRQ 920600 : BW 125 : SF 7"_s,
        u"FOR I=0 TO 255"_s,
        u"@(I)=ADC(0) ' 値を保存する"_s,
        u"NEXT I"_s,
        u"PRINT \"受信強度=\";RSSI : PRINT \"SNR=\";SNR"_s,
        u"IF A<10 THEN GOTO 30 ELSE GOSUB 200"_s,
        u"TXD \"DATA\",@(0),16 : WAIT 100"_s,
        u""_s,
        u"END"_s,
    };
    QStringList program;
    program.reserve(count);
    for (int i = 0; i < count; ++i)
        program.append(u"%1 "_s.arg((i + 1) * 10) + lines[i % std::size(lines)]);
    return program;
}

inline const QStringList& tenThousandLines() {
    // Built once, on the first call, and then shared.
    static const QStringList program = programLines(10'000);
    return program;
}
