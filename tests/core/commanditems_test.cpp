/*
 * Checks commandListItems, which turns the bytes of a command list file into one item per line,
 * whatever the file's encoding or line ends.
 */
#include <core/device/commanditems.h>

#include <rawbytes.h>

#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Encodes text as UTF-16 in the given byte order, with a byte-order mark in front.
QByteArray utf16File(QStringConverter::Encoding encoding, const QString& text) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

TEST(CommandListFile, ItemsAreTheLinesAsWritten) {
    const QString text = u"LIST   (表示)\r\n-----\r\n  RUN,LIST  \r\n"_s;
    const QStringList items{u"LIST   (表示)"_s, u"-----"_s, u"  RUN,LIST  "_s};
    struct Case {
        const char* name;
        QByteArray bytes;
        QStringList items;
    };
    // Items keep their blanks. CR LF, LF and a lone CR each end a line, and a final line end adds
    // no empty item. A file with no text, whether empty or holding only the mark, yields no items.
    const Case cases[] = {
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + text.toUtf8(), items},
        {"UTF-16 LE", utf16File(QStringConverter::Utf16LE, text), items},
        {"UTF-16 BE", utf16File(QStringConverter::Utf16BE, text), items},
        // 表 is 95 5C in CP932: its second byte must not be read as a backslash of its own.
        {"CP932", rawBytes("LIST   (\x95\x5C\x8E\xA6)\r\n-----\r\n  RUN,LIST  \r\n"), items},
        {"mixed line ends", "A\r\nB\nC\rD", {u"A"_s, u"B"_s, u"C"_s, u"D"_s}},
        {"blank line kept", "A\r\n\r\nB\n", {u"A"_s, QString(), u"B"_s}},
        {"empty file", QByteArray(), {}},
        {"byte-order mark alone", "\xEF\xBB\xBF", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(commandListItems(c.bytes), c.items) << c.name;
}
