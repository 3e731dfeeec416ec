#include <core/editor/editorstatus.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(EditorStatus, CaretText) {
    EXPECT_EQ(editorCaretText({11, 4}, 40), u"Row: 12 ,Col: 5 Total: 40"_s);
    EXPECT_EQ(editorCaretText({0, 0}, 1), u"Row: 1 ,Col: 1 Total: 1"_s);
    // A free caret past the line's end shows where it stands.
    EXPECT_EQ(editorCaretText({2, 299}, 3), u"Row: 3 ,Col: 300 Total: 3"_s);
}

TEST(EditorStatus, LengthText) {
    struct Case {
        QStringList lines;
        qsizetype length;
    };
    const Case cases[] = {
        {{u"10 PRINT"_s, u"20 END"_s}, 16}, // 8 + 2 + 6
        {{QString()}, 0},
        {{}, 0},
        {{QString(), QString()}, 2},
        {{u"10 PRINT"_s, QString()}, 10}, // a line break at the end shows as an empty last line
        {{u"10 ' 値"_s}, 6},              // characters, not encoded bytes
        {{u"\U00020BB7"_s}, 2},           // UTF-16 units
    };
    for (const Case& c : cases)
        EXPECT_EQ(editorTextLength(c.lines), c.length) << c.lines.join(u'|').toStdString();
    EXPECT_EQ(editorLengthText(16), u"16 bytes"_s);
    EXPECT_EQ(editorLengthText(0), u"0 bytes"_s);
    EXPECT_EQ(editorLengthText(editorTextLength({u"10 PRINT"_s, u"20 END"_s})), u"16 bytes"_s);
}
