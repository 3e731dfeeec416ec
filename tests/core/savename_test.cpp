/*
 * Checks savedFileName, which completes a chosen name with the filter's extension, and
 * saveProposal, which turns a window title into the folder, name and filter a save dialog starts
 * with.
 */
#include <core/appinfo.h>
#include <core/files/savename.h>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(SaveName, AnExtensionComesFromTheFilterOnlyWhenTheNameHasNone) {
    struct Case {
        QString chosen;
        ProgramFilter filter;
        QString saved;
    };
    // Only a name with no extension of its own gets one, and All gives .txt. The dot in v1.2
    // belongs to a folder, so prog there still gets .bas.
    const Case cases[] = {
        {u"/home/u/prog"_s, ProgramFilter::Bas, u"/home/u/prog.bas"_s},
        {u"/home/u/prog"_s, ProgramFilter::Txt, u"/home/u/prog.txt"_s},
        {u"/home/u/prog"_s, ProgramFilter::All, u"/home/u/prog.txt"_s},
        {u"/home/u/prog.dat"_s, ProgramFilter::Bas, u"/home/u/prog.dat"_s},
        {u"/home/u/prog.BAS"_s, ProgramFilter::Txt, u"/home/u/prog.BAS"_s},
        {u"/home/u/v1.2/prog"_s, ProgramFilter::Bas, u"/home/u/v1.2/prog.bas"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(savedFileName(c.chosen, c.filter), c.saved) << c.chosen.toStdString();
}

TEST(SaveName, TheDialogStartsAtTheTitledProgram) {
    struct Case {
        QString title;
        std::optional<SaveProposal> proposal;
    };
    // A title that is a path to a .bas or .txt file, in any case, gives its folder, its name and
    // the matching filter, with / for the root. Any other extension, a folder named .bas, or the
    // bare application title gives nothing.
    const Case cases[] = {
        {u"/home/u/progs/LED.Bas"_s,
         SaveProposal{u"/home/u/progs"_s, u"LED.Bas"_s, ProgramFilter::Bas}},
        {u"/home/u/progs/memo.TXT"_s,
         SaveProposal{u"/home/u/progs"_s, u"memo.TXT"_s, ProgramFilter::Txt}},
        {u"/prog.bas"_s, SaveProposal{u"/"_s, u"prog.bas"_s, ProgramFilter::Bas}},
        {u"/home/u/progs/main.c"_s, std::nullopt},
        {u"/home/u/progs.bas/main"_s, std::nullopt},
        {applicationTitle(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(saveProposal(c.title), c.proposal) << c.title.toStdString();
}
