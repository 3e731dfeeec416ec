// The man pages kept in desktop/man/ say what the programs' own --help says: each section lists
// the same options with the same value names in the same order, each entry begins with the text
// --help gives it (a page may say more after it), and the descriptions and subcommands agree.
#include <programcopy.h>
#include <utf8text.h>

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Entry {
    QString name; // "-o, --output file"
    QString text;
};

// What --help prints: "Usage: PROGRAM USAGE", the description, then sections of entries.
struct Help {
    QString usage;
    QString description;
    QList<Entry> entries; // options, then arguments
    QList<Entry> subcommands;
};

// What a section of a man page holds: its first paragraph and its .TP entries.
struct ManSection {
    QString description;
    QList<Entry> entries;
};

QString simplified(const QStringList& lines) {
    return lines.join(u' ').simplified();
}

// The pages are English, and so is the help they are compared with. vessik-cli would take the
// language the workbench's settings file beside it chose, so a copy with none beside it is run.
QString runHelp(const QString& program, const QStringList& arguments) {
    static const ProgramCopy cli(u"vessik-cli"_s);
    QProcess process;
    process.setProcessEnvironment(englishEnvironment());
    process.start(program == u"vessik-cli" ? cli.path()
                                           : QStringLiteral(VESSIK_BIN_DIR "/") + program,
                  arguments + QStringList{u"--help"_s});
    if (!process.waitForFinished(20000))
        process.kill();
    return QString::fromUtf8(process.readAllStandardOutput());
}

Help parseHelp(const QString& text) {
    Help help;
    const QStringList lines = text.split(u'\n');
    help.usage = lines.value(0).section(u' ', 2);
    QStringList description;
    qsizetype i = 1;
    for (; i < lines.size() && !lines[i].isEmpty(); ++i)
        description << lines[i];
    help.description = simplified(description);
    static const QRegularExpression entry(u"^  (\\S.*?)(?:\\s{2,}(\\S.*))?$"_s);
    static const QRegularExpression more(u"^\\s{3,}(\\S.*)$"_s);
    QList<Entry>* section = nullptr;
    for (; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line == u"Options:" || line == u"Arguments:")
            section = &help.entries;
        else if (line == u"Subcommands:")
            section = &help.subcommands;
        else if (!line.startsWith(u' '))
            section = nullptr;
        else if (const auto m = more.match(line); section && m.hasMatch() && !section->isEmpty())
            section->last().text += u' ' + m.captured(1);
        else if (const auto e = entry.match(line); section && e.hasMatch())
            section->append({e.captured(1).remove(u'<').remove(u'>'), e.captured(2)});
    }
    for (QList<Entry>* list : {&help.entries, &help.subcommands}) {
        for (Entry& e : *list)
            e.text = e.text.simplified();
    }
    return help;
}

// A line of roff as plain text: font changes dropped, escaped characters written out.
QString plain(QString line) {
    static const QRegularExpression font(u"\\\\f[BIRP]"_s);
    line.remove(font);
    line.replace(u"\\-"_s, u"-"_s).replace(u"\\(aq"_s, u"'"_s).remove(u"\\&"_s).remove(u"\\c"_s);
    return line.replace(u"\\e"_s, u"\\"_s);
}

// The sections of a man page by heading: ".SH NAME" is "NAME", ".SS "send [options] FILE"" is
// "send [options] FILE".
QMap<QString, ManSection> parseMan(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QMap<QString, ManSection> sections;
    ManSection* section = nullptr;
    enum { Paragraph, Tag, EntryText, Other } state = Other;
    QStringList paragraph;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (raw.startsWith(u".\\\"") || raw.startsWith(u"'\\\""))
            continue;
        if (raw.startsWith(u".SH ") || raw.startsWith(u".SS ")) {
            section = &sections[raw.mid(4).remove(u'"').replace(u"\\-"_s, u"-"_s)];
            state = Paragraph;
        } else if (raw == u".TP") {
            state = Tag;
        } else if (raw.startsWith(u'.')) {
            state = Other;
        } else if (section && state == Paragraph) {
            section->description = (section->description + u' ' + plain(raw)).simplified();
        } else if (section && state == Tag) {
            section->entries.append({plain(raw).simplified(), QString()});
            state = EntryText;
        } else if (section && state == EntryText) {
            section->entries.last().text =
                (section->entries.last().text + u' ' + plain(raw)).simplified();
        }
    }
    return sections;
}

QString manPath(const QString& name) {
    return QStringLiteral(VESSIK_MAN_DIR "/") + name;
}

// Each entry of --help has its entry in the man page, in the same order, with the same names,
// and the page's text begins with the help's.
void expectSameEntries(const QList<Entry>& help, const QList<Entry>& man) {
    QStringList helpNames, manNames;
    for (const Entry& e : help)
        helpNames << e.name;
    for (const Entry& e : man)
        manNames << e.name;
    ASSERT_EQ(utf8(manNames), utf8(helpNames));
    for (qsizetype i = 0; i < help.size(); ++i)
        EXPECT_TRUE(man[i].text.startsWith(help[i].text))
            << help[i].name.toStdString() << "\n  --help: " << help[i].text.toStdString()
            << "\n  man:    " << man[i].text.toStdString();
}

TEST(ManPages, TheCommandLinePageSaysWhatHelpSays) {
    const QMap<QString, ManSection> man = parseMan(manPath(u"vessik-cli.1"_s));
    const Help overview = parseHelp(runHelp(u"vessik-cli"_s, {}));
    ASSERT_FALSE(overview.subcommands.isEmpty());
    EXPECT_EQ(utf8(man.value(u"DESCRIPTION"_s).description), utf8(overview.description));
    {
        SCOPED_TRACE("OPTIONS");
        expectSameEntries(overview.entries, man.value(u"OPTIONS"_s).entries);
    }
    // A subcommand's section is headed by its usage, as its --help gives it.
    QStringList subsections, usages;
    for (const QString& heading : man.keys()) {
        if (heading.front().isLower())
            subsections << heading;
    }
    for (const Entry& subcommand : overview.subcommands) {
        SCOPED_TRACE(subcommand.name.toStdString());
        const Help help = parseHelp(runHelp(u"vessik-cli"_s, {subcommand.name}));
        EXPECT_TRUE(help.description.startsWith(subcommand.text));
        const QString heading = help.usage;
        usages << heading;
        ASSERT_TRUE(man.contains(heading)) << "no section " << heading.toStdString();
        EXPECT_EQ(utf8(man[heading].description), utf8(help.description));
        expectSameEntries(help.entries, man[heading].entries);
    }
    usages.sort();
    EXPECT_EQ(utf8(subsections), utf8(usages));
}

TEST(ManPages, TheSimulatorsPageSaysWhatHelpSays) {
    const QMap<QString, ManSection> man = parseMan(manPath(u"dalvo1-sim.1"_s));
    const Help help = parseHelp(runHelp(u"dalvo1-sim"_s, {}));
    ASSERT_FALSE(help.entries.isEmpty());
    EXPECT_EQ(utf8(man.value(u"DESCRIPTION"_s).description), utf8(help.description));
    expectSameEntries(help.entries, man.value(u"OPTIONS"_s).entries);
}

// groff reads the pages as man does and says nothing about them.
TEST(ManPages, ThePagesFormatWithoutAWarning) {
    for (const QString& page : {u"vessik-cli.1"_s, u"dalvo1-sim.1"_s}) {
        QProcess groff;
        groff.start(u"groff"_s,
                    {u"-k"_s, u"-man"_s, u"-Tutf8"_s, u"-ww"_s, u"-z"_s, manPath(page)});
        ASSERT_TRUE(groff.waitForFinished(20000)) << "groff is needed (scripts/install-deps.sh)";
        EXPECT_EQ(groff.exitCode(), 0) << page.toStdString();
        EXPECT_EQ(groff.readAllStandardError().toStdString(), "") << page.toStdString();
    }
}

} // namespace
