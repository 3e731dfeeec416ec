/*
 * Checks the window title's modified mark. markedTitle puts one leading '*' on the title when
 * modified, never a second one, and removes it when not. titledPath strips the mark, so a title
 * gives the same path either way.
 */
#include <core/appinfo.h>
#include <core/files/windowtitle.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(WindowTitle, TheMarkComesAndGoesAndIsNeverPartOfThePath) {
    struct Case {
        QString title;
        bool modified;
        QString marked;
    };
    const QString path = u"/home/user/プログラム/prog.bas"_s;
    const Case cases[] = {
        {path, true, u"*"_s + path},
        {u"*"_s + path, true, u"*"_s + path},
        {u"*"_s + path, false, path},
        {path, false, path},
        {applicationTitle(), true, u"*"_s + applicationTitle()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(markedTitle(c.title, c.modified), c.marked) << c.title.toStdString();
        EXPECT_EQ(titledPath(c.marked), titledPath(c.title));
    }
    EXPECT_EQ(titledPath(u"*"_s + path), path);
}
