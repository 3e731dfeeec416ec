/*
 * Checks the face-language items added to a help menu. A FaceChoice built over a settings path and
 * the face shown marks the stored choice once it is told that choice. It writes the clicked face
 * into the settings file at once and keeps the file's other lines. A note is expected only when
 * the clicked face differs from the face shown. The parameterised cases cover both faces, choosing
 * the shown face again, and a choice that waits for the next start. A separate test covers a
 * settings file that cannot be written. Each case has its own temporary folder and scripted
 * message boxes that collect messages.
 */
#include "profilelines.h"
#include "scriptedmessageboxes.h"

#include <vessik/facechoice.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// initiallyChecked and clicked are the object names of menu items, and written is the value
// expected after Face/Language=.
struct FaceChoiceCase {
    const char* name;
    FaceLanguage shown;
    QByteArray stored; // the settings file before; empty for none
    const char* initiallyChecked;
    const char* clicked;
    QString written;
    bool noteShown;
};

// Named in test listings by its case, not by its bytes.
void PrintTo(const FaceChoiceCase& c, std::ostream* os) {
    *os << c.name;
}

class FaceChoiceTest : public ::testing::TestWithParam<FaceChoiceCase> {
protected:
    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
};

TEST_P(FaceChoiceTest, TheChoiceIsWrittenAtOnceAndTheBoxSaysWhenItShows) {
    const FaceChoiceCase& c = GetParam();
    const QString path = folder.filePath(u"Vessik.ini"_s);
    // An empty stored case writes no file at all, so the choice starts with nothing on disk.
    if (!c.stored.isEmpty()) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.stored);
    }
    QMenu help;
    // The order matters: construct the choice, add its items, then tell it the stored choice.
    FaceChoice choice(path, c.shown);
    choice.addMenuItems(&help);
    // As the window hands it over once it has read the settings file.
    QString stored;
    // The key is read from lines of the form Section/Key=value, and the last matching line wins.
    // With no file, stored stays empty, and the cases then expect the shown face to be the one
    // marked.
    for (const QString& line : profileKeyLines(c.stored)) {
        if (line.startsWith(u"Face/Language="_s))
            stored = line.section(u'=', 1);
    }
    choice.showStoredChoice(stored);
    auto* japanese = help.findChild<QAction*>(u"FaceJapanese"_s);
    auto* english = help.findChild<QAction*>(u"FaceEnglish"_s);
    ASSERT_TRUE(japanese && english);
    EXPECT_TRUE(help.findChild<QAction*>(QString::fromLatin1(c.initiallyChecked))->isChecked());

    help.findChild<QAction*>(QString::fromLatin1(c.clicked))->trigger();
    EXPECT_TRUE(help.findChild<QAction*>(QString::fromLatin1(c.clicked))->isChecked());
    // Exactly one of the two items is checked after a click.
    EXPECT_NE(japanese->isChecked(), english->isChecked());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList written = profileKeyLines(file.readAll());
    EXPECT_TRUE(written.contains(u"Face/Language="_s + c.written))
        << written.join(u' ').toStdString();
    // Every line that was in the file outside Face must still be there, for example the stored
    // COM3 port name.
    for (const QString& before : profileKeyLines(c.stored)) {
        if (!before.startsWith(u"Face/"_s)) {
            EXPECT_TRUE(written.contains(before)) << before.toStdString();
        }
    }
    // Either exactly the change note was shown, or no message at all.
    EXPECT_EQ(boxes.messages, c.noteShown ? QStringList{faceChangeNote()} : QStringList());
}

// Each generated test is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(
    Faces, FaceChoiceTest,
    ::testing::Values(
        FaceChoiceCase{"JapaneseShownEnglishChosen",
                       FaceLanguage::Japanese,
                       {},
                       "FaceJapanese",
                       "FaceEnglish",
                       u"en"_s,
                       true},
        FaceChoiceCase{"TheShownFaceChosenAgain",
                       FaceLanguage::Japanese,
                       {},
                       "FaceJapanese",
                       "FaceJapanese",
                       u"ja"_s,
                       false},
        FaceChoiceCase{"EnglishShownJapaneseChosen",
                       FaceLanguage::English,
                       {},
                       "FaceEnglish",
                       "FaceJapanese",
                       u"ja"_s,
                       true},
        // A choice already made, not yet shown, is what the items mark; other settings stay.
        FaceChoiceCase{"AChoiceWaitingForTheNextStart", FaceLanguage::Japanese,
                       "[Comport]\r\nComName=COM3\r\n[Face]\r\nLanguage=en\r\n", "FaceEnglish",
                       "FaceJapanese", u"ja"_s, false}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(FaceChoice, ASettingsFileThatCannotBeWrittenIsReportedAndTheMarkStays) {
    QTemporaryDir folder;
    ScriptedMessageBoxes boxes;
    // A file where the settings folder should be: no one can write beneath it, root included.
    QFile blocker(folder.filePath(u"notafolder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path lies beneath an ordinary file, so creating the settings file fails whatever the
    // permissions are.
    const QString path = folder.filePath(u"notafolder/Vessik.ini"_s);
    QMenu help;
    FaceChoice choice(path, FaceLanguage::Japanese);
    choice.addMenuItems(&help);

    help.findChild<QAction*>(u"FaceEnglish"_s)->trigger();
    ASSERT_EQ(boxes.messages.size(), 1);
    // The one message names the path and is not the change note.
    EXPECT_TRUE(boxes.messages.first().contains(path)) << boxes.messages.first().toStdString();
    EXPECT_NE(boxes.messages.first(), faceChangeNote());
    // Japanese stays marked because the choice of English was never written.
    EXPECT_TRUE(help.findChild<QAction*>(u"FaceJapanese"_s)->isChecked());
}

} // namespace
