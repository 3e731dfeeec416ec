/*
 * Checks how one line of data is cut into fields by comma or by tab, and how the separator for a
 * whole text is chosen.
 */
#include <core/basic/datafields.h>

#include "utf8text.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// One case: a line, the separator to cut it with, and the fields expected.
struct Cut {
    QString line;
    FieldSeparator separator;
    QStringList fields;
};

TEST(DataFields, CutsOneLine) {
    const auto comma = FieldSeparator::Comma;
    const auto tab = FieldSeparator::Tab;
    // With commas, spaces and control characters around fields are dropped, and a run of spaces
    // also splits fields. Double quotes keep separators inside a field, and a doubled quote inside
    // gives one quote. With tabs only a tab splits, and spaces stay in the fields.
    const Cut cuts[] = {
        {u""_s, comma, {}},
        {u"  \t "_s, comma, {}},
        {u"1,2"_s, comma, {u"1"_s, u"2"_s}},
        {u" 1 ,\x01 2 \x02"_s, comma, {u"1"_s, u"2"_s}},
        {u"1  2"_s, comma, {u"1"_s, u"2"_s}},
        {u"1,"_s, comma, {u"1"_s, u""_s}},
        {u"1 ,"_s, comma, {u"1"_s, u""_s}},
        // Only a comma that ends the line leaves an empty field behind it.
        {u"1, "_s, comma, {u"1"_s}},
        {u"1,,2"_s, comma, {u"1"_s, u""_s, u"2"_s}},
        {u"1, ,2"_s, comma, {u"1"_s, u""_s, u"2"_s}},
        {u",1"_s, comma, {u""_s, u"1"_s}},
        {u"\"1 ,2\",3"_s, comma, {u"1 ,2"_s, u"3"_s}},
        {u"\"say \"\"hi\"\"\""_s, comma, {u"say \"hi\""_s}},
        {u"\"1\"2"_s, comma, {u"1"_s, u"2"_s}},
        {u"\"never closed, 2"_s, comma, {u"never closed, 2"_s}},
        {u"1\t2"_s, tab, {u"1"_s, u"2"_s}},
        {u" 1 \t 2 "_s, tab, {u" 1 "_s, u" 2 "_s}},
        {u"1\t\t2"_s, tab, {u"1"_s, u""_s, u"2"_s}},
        {u"1\t"_s, tab, {u"1"_s, u""_s}},
        {u"1,2 3\t4"_s, tab, {u"1,2 3"_s, u"4"_s}},
        {u"   "_s, tab, {u"   "_s}},
        {u"\"1\t2\"\t3"_s, tab, {u"1\t2"_s, u"3"_s}},
        {u"\"1\"x\t3"_s, tab, {u"1"_s, u"x"_s, u"3"_s}},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.line.toStdString());
        // Starting from "before" shows the fields are appended to the list, not put in its place.
        QStringList fields{u"before"_s};
        appendDataFields(cut.line, cut.separator, fields);
        EXPECT_EQ(utf8(fields), utf8(QStringList{u"before"_s} + cut.fields));
    }
}

TEST(DataFields, OneTabAnywhereMakesEveryLineTabbed) {
    // A single tab anywhere in the text switches the whole text to Tab.
    EXPECT_EQ(fieldSeparatorFor(u"1,2\n3,4"), FieldSeparator::Comma);
    EXPECT_EQ(fieldSeparatorFor(u"1,2\n3,4\t"), FieldSeparator::Tab);
}

} // namespace
