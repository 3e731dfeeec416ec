/*
 * Checks a program's readback against a simulated module. The fixture types editor lines into a
 * SimulatorHost the way a transfer sends them, lists them back with LIST through a
 * ReceiveAssembler, and passes both sides to firstReadbackDifference. One test expects no
 * difference at all. The other deletes a stored line and expects it reported as missing, with its
 * line number and its place in the editor.
 */
#include "simulatorhost.h"

#include <core/device/readback.h>
#include <core/device/receiveassembler.h>
#include <core/device/transfertexts.h>
#include <core/text/ansicodepage.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Sends the editor lines as a transfer does and reads the program back with LIST, so the
// comparison is checked against how the module really stores and lists lines.
class ReadbackFromModule : public ::testing::Test {
protected:
    void send(const QStringList& editorLines) {
        for (const QString& line : editorLines) {
            const QString text = transferLineToSend(line, false, false);
            // Lines for which transferLineToSend returns empty text are not sent at all; every
            // other line goes as UTF-8 or ANSI, as sendsInUtf8 decides, ended by a carriage
            // return.
            if (!text.isEmpty())
                host_.exchange((sendsInUtf8(text) ? text.toUtf8() : toAnsi(text)) + '\r');
        }
    }

    // The console lines between the echo of LIST and its marker.
    QStringList listing() {
        const QByteArray bytes = host_.exchange("LIST\r");
        ReceiveAssembler assembler([] { return QDateTime(); });
        QStringList console;
        for (qsizetype at = 0; at < bytes.size();) {
            std::optional<ReceivedLine> line;
            // feed returns how many bytes it consumed and sets line only when a whole line is
            // complete, so the loop keeps feeding until every byte is taken.
            at += assembler.feed(bytes.constData() + at, bytes.size() - at, &line);
            if (line)
                console << line->text;
        }
        const qsizetype echo = console.indexOf(u"LIST"_s);
        const auto marker = std::find_if(console.begin(), console.end(), isListingMarker);
        EXPECT_GE(echo, 0);
        EXPECT_NE(marker, console.end());
        // Keeps the lines after the echo and before the marker; with the echo at 0 and the marker
        // at 8 this is mid(1, 7).
        return console.mid(echo + 1, (marker - console.begin()) - echo - 1);
    }

    SimulatorHost host_;
};

const QStringList kProgram{
    u"' 受信テスト"_s,
    u"010  print a"_s,
    u"20\tPRINT \"受信強度\""_s,
    u"30 A=1 ' 値を保存 "_s,
    u"  40 GOTO 10"_s,
    u"50 B=2"_s,
    u"50 B=3"_s,
    u"60 C=1"_s,
    u"60"_s,
    u"70 PRINT \"it's\" ' 表示"_s,
    u"80 PRINT \"あ\" ' UTF-8 の文字列"_s,
    u""_s,
};

TEST_F(ReadbackFromModule, WhatWasSentReadsBackEqual) {
    send(kProgram);
    ASSERT_EQ(host_.simulator().program().lines().size(), 7u);
    EXPECT_EQ(firstReadbackDifference(kProgram, listing()), std::nullopt);
}

TEST_F(ReadbackFromModule, ALineTheModuleLostIsReported) {
    send(kProgram);
    // A bare line number removes that line on the module, so the listing no longer holds 40.
    host_.exchange("40\r");
    const std::optional<ReadbackDifference> difference =
        firstReadbackDifference(kProgram, listing());
    ASSERT_TRUE(difference);
    EXPECT_EQ(difference->kind, ReadbackDifferenceKind::MissingOnModule);
    EXPECT_EQ(difference->lineNumber, 40);
    // editorLine counts from zero: "  40 GOTO 10" is kProgram[4].
    EXPECT_EQ(difference->editorLine, 4);
}

} // namespace
