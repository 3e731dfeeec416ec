#include <core/basic/commenttoggle.h>

#include "textprinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

void PrintTo(const CommentLineEdit& edit, std::ostream* out) {
    *out << edit.line << (edit.commented ? " commented: " : " uncommented: ")
         << edit.text.toStdString();
}

namespace {

// The offset of a position in lines joined by CR LF, as the editor counts.
qsizetype offsetOf(const QStringList& text, TextPosition at) {
    qsizetype offset = 0;
    for (int line = 0; line < at.line; ++line)
        offset += text.at(line).size() + 2;
    return offset + at.column;
}

// A request as the editor builds it from its text, selection and caret.
CommentToggleRequest request(const QStringList& text, TextPosition selectionStart,
                             TextPosition selectionEnd, TextPosition caret) {
    CommentToggleRequest r;
    r.firstLine = selectionStart.line;
    r.lines = text.mid(selectionStart.line, selectionEnd.line - selectionStart.line + 1);
    r.caret = caret;
    r.selectionStart = offsetOf(text, selectionStart);
    r.selectionEnd = offsetOf(text, selectionEnd);
    return r;
}

QStringList applied(QStringList text, const CommentToggleResult& result) {
    for (const CommentLineEdit& edit : result.edits)
        text.replace(edit.line, edit.text);
    return text;
}

// Lines 0 to 5 here are the editor's lines 1 to 6.
const QStringList program = {
    u"10 REM"_s, u"20 A=1"_s, u"30 B=2"_s, u"40 C=3"_s, u"50 D=4"_s, u"60 END"_s,
};

} // namespace

TEST(CommentToggle, OneLineTwiceRestoresIt) {
    const TextPosition caret{1, 3};
    const CommentToggleResult first = toggleComments(request(program, caret, caret, caret));
    EXPECT_EQ(first.edits, QList<CommentLineEdit>({{1, true, u"'20 A=1"_s}}));
    const qsizetype at = offsetOf(program, caret);
    EXPECT_EQ(first.caret, caret);
    EXPECT_EQ(first.selectionStart, at);
    EXPECT_EQ(first.selectionEnd, at + 1);

    const QStringList commented = applied(program, first);
    CommentToggleRequest again = request(commented, caret, caret, caret);
    again.selectionEnd = first.selectionEnd;
    const CommentToggleResult second = toggleComments(again);
    EXPECT_EQ(second.edits, QList<CommentLineEdit>({{1, false, u"20 A=1"_s}}));
    EXPECT_EQ(applied(commented, second), program);
    EXPECT_EQ(second.caret, caret);
    EXPECT_EQ(second.selectionStart, at);
    EXPECT_EQ(second.selectionEnd, at);
}

TEST(CommentToggle, ASelectionEndingAtALineStartLeavesThatLineOut) {
    // Lines 3 to 5 selected from the start of line 3 to the start of line 6, caret at line 6,
    // column 1 (0-based: lines 2 to 5, caret at 5, 0).
    const CommentToggleResult result = toggleComments(request(program, {2, 0}, {5, 0}, {5, 0}));
    EXPECT_EQ(result.edits,
              QList<CommentLineEdit>(
                  {{2, true, u"'30 B=2"_s}, {3, true, u"'40 C=3"_s}, {4, true, u"'50 D=4"_s}}));
    EXPECT_EQ(result.caret, TextPosition({5, 0}));
    EXPECT_EQ(result.selectionStart, offsetOf(program, {2, 0}));
    // Three apostrophes more before it: the end is still the start of line 6.
    const QStringList after = applied(program, result);
    EXPECT_EQ(result.selectionEnd, offsetOf(after, {5, 0}));

    // Back again, with the selection as it was left.
    CommentToggleRequest back = request(after, {2, 0}, {5, 0}, {5, 0});
    const CommentToggleResult undone = toggleComments(back);
    EXPECT_EQ(applied(after, undone), program);
    EXPECT_EQ(undone.selectionEnd, offsetOf(program, {5, 0}));
}

TEST(CommentToggle, OnlyTheCaretDecidesAboutTheLastLine) {
    // The same lines selected upwards: the caret is on line 3, so line 6 is taken too.
    const CommentToggleResult up = toggleComments(request(program, {2, 0}, {5, 0}, {2, 0}));
    EXPECT_EQ(up.edits.size(), 4);
    EXPECT_EQ(up.edits.last(), CommentLineEdit({5, true, u"'60 END"_s}));
    // Ending inside line 6 takes it.
    const CommentToggleResult inside = toggleComments(request(program, {2, 0}, {5, 1}, {5, 1}));
    EXPECT_EQ(inside.edits.size(), 4);
    // A caret at column 0 of a one-line selection keeps its line.
    const CommentToggleResult one = toggleComments(request(program, {3, 0}, {3, 0}, {3, 0}));
    EXPECT_EQ(one.edits, QList<CommentLineEdit>({{3, true, u"'40 C=3"_s}}));
}

TEST(CommentToggle, AnEmptyLineStaysEmpty) {
    const QStringList text = {u"10 A"_s, QString(), u"30 B"_s};
    const CommentToggleResult alone = toggleComments(request(text, {1, 0}, {1, 0}, {1, 0}));
    EXPECT_TRUE(alone.edits.isEmpty());
    EXPECT_EQ(alone.selectionEnd, offsetOf(text, {1, 0}));

    const CommentToggleResult around = toggleComments(request(text, {0, 0}, {2, 4}, {2, 4}));
    EXPECT_EQ(around.edits, QList<CommentLineEdit>({{0, true, u"'10 A"_s}, {2, true, u"'30 B"_s}}));
    EXPECT_EQ(around.selectionEnd, offsetOf(text, {2, 4}) + 2);
}

TEST(CommentToggle, OnlyTheVeryFirstCharacterCounts) {
    const QStringList text = {
        u"'10 A"_s,   // uncommented
        u"  '20 B"_s, // blanks first: a second apostrophe
        u" 30 C"_s,   // commented
        u"''40 D"_s,  // one apostrophe taken away
        u"\t'50 E"_s, // a tab is a character like any other
        u"'"_s,       // becomes empty
    };
    const CommentToggleResult result = toggleComments(request(text, {0, 1}, {5, 1}, {5, 1}));
    EXPECT_EQ(applied(text, result), QStringList({u"10 A"_s, u"'  '20 B"_s, u"' 30 C"_s, u"'40 D"_s,
                                                  u"'\t'50 E"_s, QString()}));
    EXPECT_EQ(result.edits.size(), 6);
    EXPECT_FALSE(result.edits[0].commented);
    EXPECT_TRUE(result.edits[1].commented);
    // Three removed, three added: the end stays; the start and the caret never move.
    EXPECT_EQ(result.selectionStart, offsetOf(text, {0, 1}));
    EXPECT_EQ(result.selectionEnd, offsetOf(text, {5, 1}));
    EXPECT_EQ(result.caret, TextPosition({5, 1}));
}

TEST(CommentToggle, TheSelectionAfterwards) {
    // From column 3 of line 1 to column 4 of line 3, caret at the end.
    const CommentToggleResult down = toggleComments(request(program, {1, 3}, {3, 4}, {3, 4}));
    EXPECT_EQ(down.edits.size(), 3);
    EXPECT_EQ(down.caret, TextPosition({3, 4}));
    EXPECT_EQ(down.selectionStart, offsetOf(program, {1, 3}));
    EXPECT_EQ(down.selectionEnd, offsetOf(program, {3, 4}) + 3);

    // Uncommenting moves the end back.
    const QStringList commented = applied(program, down);
    const CommentToggleResult up = toggleComments(request(commented, {1, 0}, {3, 7}, {1, 0}));
    EXPECT_EQ(applied(commented, up), program);
    EXPECT_EQ(up.caret, TextPosition({1, 0}));
    EXPECT_EQ(up.selectionEnd, offsetOf(commented, {3, 7}) - 3);
}
