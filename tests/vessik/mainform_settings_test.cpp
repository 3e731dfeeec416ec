/*
 * Tests that start the main form against a settings file the fixture writes, or against none, and
 * check the widgets, timer and menu items that the stored values drive. Most tests then close the
 * form and read back what was written. Each test seeds the file with writeSettings before start or
 * startWithPort and finds widgets by object name through child. It calls closeForm before reading
 * writtenSettings, because these tests only expect the file to be written on close. valueOf picks
 * single keys out of the written text, and profileKeyLines gives the key lines in the order they
 * were written.
 */
#include "mainformfixture.h"
#include "profilelines.h"
#include "rawbytes.h"

#include <common/facetranslations.h>
#include <ui/codeeditor.h>
#include <ui/colourpanel.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// Returns the value from the first line that begins with key followed by '='. The text is split on
// CRLF only and section headers are not looked at, so a key that occurs in two sections yields the
// first one. For example, key "Top" in "[Form]\r\nTop=-40" gives "-40", while key "To" gives the
// sentinel, because "Top=" does not begin with "To=".
QString valueOf(const QByteArray& bytes, const QString& key) {
    for (const QString& line : QString::fromUtf8(bytes).split(u"\r\n"_s)) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    // A sentinel rather than an empty string, so an expected empty value, such as File3 later, can
    // be told apart from an absent key.
    return u"<missing>"_s;
}

} // namespace

TEST_F(MainFormTest, FirstStartWithoutASettingsFile) {
    // No port named on the command line either.
    TVessik_MainForm& f = startWithPort(QString());
    // The expectation centres the frame, not the client area, in the primary screen's available
    // area, using integer division. For an area 1920 wide at left 0 and a frame 717 wide, x must
    // be (1920 - 717) / 2 = 601.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(f.x(), area.left() + (area.width() - f.frameGeometry().width()) / 2);
    EXPECT_EQ(f.y(), area.top() + (area.height() - f.frameGeometry().height()) / 2);
    EXPECT_EQ(f.windowTitle(), u"Vessik 試作版 Ver.1.36 (2023/11/14)"_s);
    // No port was named and no settings file exists, so no entry of the port list is selected.
    EXPECT_EQ(child<QComboBox>(u"ComboBox4"_s)->currentIndex(), -1);
    EXPECT_EQ(child<QComboBox>(u"ComboBox2"_s)->currentText(), u"115200"_s);
    EXPECT_EQ(child<QComboBox>(u"ComboBox1"_s)->currentText(), u"8"_s);
    EXPECT_EQ(child<QComboBox>(u"ComboBox5"_s)->currentText(), u"1"_s);
    EXPECT_EQ(child<QComboBox>(u"ComboBox6"_s)->currentText(), u"None"_s);
    EXPECT_TRUE(child<QCheckBox>(u"CheckBox3"_s)->isChecked());
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox2"_s)->isChecked());
    EXPECT_TRUE(child<ColourPanel>(u"Panel7"_s)->hasFaceColour());
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox4"_s)->isChecked());
    EXPECT_EQ(child<QMenu>(u"SendTimerMenu"_s)->title(), u"タイマー = 50 msec"_s);
    EXPECT_EQ(child<QTimer>(u"Timer1"_s)->interval(), 50);
    EXPECT_TRUE(child<QAction>(u"N42"_s)->isChecked());
    EXPECT_TRUE(child<QAction>(u"AutoOff"_s)->isChecked());
    EXPECT_EQ(child<QLineEdit>(u"Edit1"_s)->text(), u"100"_s);
    EXPECT_FALSE(child<QAction>(u"N4"_s)->isEnabled());

    // The settings are only inspected after the form has closed.
    closeForm();
    // lastPath is the fixture's folder with a trailing separator, written in the platform's native
    // separators.
    EXPECT_EQ(valueOf(writtenSettings(), u"lastPath"_s),
              QDir::toNativeSeparators(folder.path() + u'/'));
    QStringList keys;
    // The part before the first '=' is the key, and it carries its section before a '/', as the
    // checks on first and last show.
    for (const QString& line : profileKeyLines(writtenSettings()))
        keys << line.section(u'=', 0, 0);
    // A first start writes exactly 50 keys across all sections.
    EXPECT_EQ(keys.size(), 50);
    EXPECT_EQ(valueOf(writtenSettings(), u"ConsoleLines"_s), u"100000"_s);
    EXPECT_EQ(valueOf(writtenSettings(), u"AutoReconnect"_s), u"0"_s);
    EXPECT_EQ(valueOf(writtenSettings(), u"DevicePaced"_s), u"0"_s);
    EXPECT_EQ(valueOf(writtenSettings(), u"VerifyAfterSend"_s), u"0"_s);
    EXPECT_EQ(valueOf(writtenSettings(), u"StringsInUtf8"_s), u"0"_s);
    EXPECT_EQ(valueOf(writtenSettings(), u"NewOnRun"_s), u"1"_s);
    EXPECT_EQ(keys.first(), u"Comport/ComName"_s);
    EXPECT_EQ(keys.last(), u"FileList/File10"_s);
    QStringList sections;
    // Consecutive equal sections are collapsed, so the list records the order in which sections
    // appear. A section written in two separate runs would appear twice and fail the comparison
    // below.
    for (const QString& key : keys) {
        const QString section = key.section(u'/', 0, 0);
        if (sections.isEmpty() || sections.last() != section)
            sections << section;
    }
    EXPECT_EQ(sections, QStringList({u"Comport"_s, u"Form"_s, u"Program"_s, u"Editor"_s, u"Timer"_s,
                                     u"ComSend"_s, u"Color"_s, u"ComRead"_s, u"Vessik2"_s,
                                     u"Helper"_s, u"Graph"_s, u"Simulator"_s, u"FileList"_s}));
}

// The client area is the designed one in either face, every caption is whole there, and the
// window can narrow to half of a screen 1365 pixels wide when the window arrangement asks (683
// pixels, frame included).
TEST_F(MainFormTest, OpensAtItsDesignedSizeAndNarrowsToHalfANarrowScreen) {
    // The guard puts the Japanese face back after the loop, even when an ASSERT leaves the test
    // early, so later tests see Japanese texts.
    const auto japaneseAgain = qScopeGuard([] { installFace(FaceLanguage::Japanese); });
    for (const FaceLanguage face : {FaceLanguage::Japanese, FaceLanguage::English}) {
        SCOPED_TRACE(face == FaceLanguage::English ? "English" : "Japanese");
        installFace(face);
        TVessik_MainForm& f = start();
        f.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
        // The client area is 701 by 501 and the menu bar is added to the height.
        EXPECT_EQ(f.size(), QSize(701, 501 + f.menuBar()->height()));
        // A button's style asks more than its caption needs; the caption itself must fit.
        for (const QAbstractButton* button : f.findChildren<QAbstractButton*>()) {
            // A push button needs its caption's advance plus 6 pixels, so a 40-pixel caption needs
            // 46. Other buttons, such as check boxes, need their size hint's width.
            const int needed = qobject_cast<const QPushButton*>(button)
                                   ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                                   : button->sizeHint().width();
            if (button->isVisible()) {
                EXPECT_GE(button->width(), needed) << button->text().toStdString();
            }
        }
        // frameWidth is the width the window decoration adds. Taking it from 683 gives the client
        // limit, so a 16-pixel frame leaves at most 667 for the minimum size hint.
        const int frameWidth = f.frameGeometry().width() - f.width();
        EXPECT_LE(f.minimumSizeHint().width(), 683 - frameWidth);
        closeForm();
    }
}

TEST_F(MainFormTest, StoredSettingsAreAppliedAndWrittenBack) {
    // The seeded file names a port that is not present, places the window off screen, leaves File2
    // empty and carries a [Mine] section the form does not use.
    writeSettings("[Comport]\r\nComName=USB Serial Device (COM7)\r\nbaud=9600\r\nParity=Mark\r\n"
                  "[Form]\r\nTop=-40\r\nLeft=3000\r\n"
                  "[Editor]\r\nShowSpecialChars=1\r\ncaretType=2\r\nfreeCursor=1\r\n"
                  "Pirro1Highlight=1\r\n"
                  "[Timer]\r\nInterval=300\r\n"
                  "[ComSend]\r\nCR=1\r\nCRLF=1\r\nHEX=1\r\n"
                  "[Color]\r\nComment=$00112233\r\n"
                  "[Vessik2]\r\nAutoOff=0\r\n"
                  "[FileList]\r\nFile1=/home/u/a.bas\r\nFile2=\r\nFile3=/home/u/c.txt\r\n"
                  "[Mine]\r\nkept=yes\r\n");
    TVessik_MainForm& f = startWithPort(QString());
    EXPECT_EQ(child<QComboBox>(u"ComboBox4"_s)->currentIndex(), -1)
        << "the stored port is not present";
    EXPECT_EQ(child<QComboBox>(u"ComboBox2"_s)->currentText(), u"9600"_s);
    EXPECT_EQ(child<QComboBox>(u"ComboBox6"_s)->currentIndex(), 1)
        << "the restored parity selects its entry";
    // The stored Top and Left are applied as they are and are not moved onto the screen.
    EXPECT_EQ(f.pos(), QPoint(3000, -40));
    EXPECT_TRUE(child<QAction>(u"N11"_s)->isChecked());
    EXPECT_TRUE(child<CodeEditor>(u"SynEdit1"_s)->showsSpecialChars());
    EXPECT_EQ(child<CodeEditor>(u"SynEdit1"_s)->insertCaret(), CodeEditor::LowerHalfBlock);
    EXPECT_TRUE(child<QAction>(u"N21"_s)->isChecked());
    EXPECT_TRUE(child<CodeEditor>(u"SynEdit1"_s)->freeCursor());
    EXPECT_EQ(child<QMenu>(u"SendTimerMenu"_s)->title(), u"タイマー = 300 msec"_s);
    EXPECT_EQ(child<QTimer>(u"Timer1"_s)->interval(), 300);
    EXPECT_TRUE(child<QCheckBox>(u"CheckBox3"_s)->isChecked());
    // With both CR=1 and CRLF=1 stored, CR+LF wins and CR is cleared. The written CR=0 below
    // follows from that.
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox2"_s)->isChecked())
        << "\" CR+LF\" switched \" CR\" off";
    EXPECT_EQ(child<ColourPanel>(u"Panel8"_s)->colour(), QColor(Qt::yellow));
    EXPECT_FALSE(child<QAction>(u"AutoOff"_s)->isChecked());
    // File1 to File3 show up as the actions File11, File21 and File31, and the empty File2 hides
    // File21.
    EXPECT_EQ(child<QAction>(u"File11"_s)->text(), u"/home/u/a.bas"_s);
    EXPECT_TRUE(child<QAction>(u"File11"_s)->isVisible());
    EXPECT_FALSE(child<QAction>(u"File21"_s)->isVisible());
    EXPECT_EQ(child<QAction>(u"File31"_s)->text(), u"/home/u/c.txt"_s);

    closeForm();
    const QByteArray written = writtenSettings();
    // The port name is written back unchanged even though that port could not be selected.
    EXPECT_EQ(valueOf(written, u"ComName"_s), u"USB Serial Device (COM7)"_s);
    EXPECT_EQ(valueOf(written, u"Top"_s), u"-40"_s);
    EXPECT_EQ(valueOf(written, u"Left"_s), u"3000"_s);
    // The written parity keeps a trailing space after "Mark".
    EXPECT_EQ(valueOf(written, u"Parity"_s), u"Mark "_s);
    EXPECT_EQ(valueOf(written, u"CR"_s), u"0"_s);
    EXPECT_EQ(valueOf(written, u"CRLF"_s), u"1"_s);
    EXPECT_EQ(valueOf(written, u"Pirro1Highlight"_s), u"0"_s);
    EXPECT_EQ(valueOf(written, u"Comment"_s), u"$00112233"_s);
    EXPECT_EQ(valueOf(written, u"caretType"_s), u"2"_s);
    // The recent-file list is compacted on writing: c.txt moves up from File3 to File2 and File3
    // is left empty.
    EXPECT_EQ(valueOf(written, u"File2"_s), u"/home/u/c.txt"_s);
    EXPECT_EQ(valueOf(written, u"File3"_s), QString());
    // Sections the form does not use survive the rewrite.
    EXPECT_EQ(valueOf(written, u"kept"_s), u"yes"_s) << "keys of others stay in the file";
}

TEST_F(MainFormTest, NoLineEndMarksThePanelYellow) {
    // Neither line end is chosen.
    writeSettings("[ComSend]\r\nCR=0\r\nCRLF=0\r\n");
    start();
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox2"_s)->isChecked());
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox3"_s)->isChecked());
    EXPECT_EQ(child<ColourPanel>(u"Panel7"_s)->colour(), QColor(Qt::yellow));
    // Checking one line end restores the panel's face colour. Checking the other one then clears
    // the first, because the two exclude each other.
    child<QCheckBox>(u"CheckBox2"_s)->setChecked(true);
    EXPECT_TRUE(child<ColourPanel>(u"Panel7"_s)->hasFaceColour());
    child<QCheckBox>(u"CheckBox3"_s)->setChecked(true);
    EXPECT_FALSE(child<QCheckBox>(u"CheckBox2"_s)->isChecked());
}

// The transfer bar's own choices come back as they were left: the comment option, the interval,
// the pacing and the comparison.
TEST_F(MainFormTest, TheTransferChoicesComeBackAsStored) {
    // The stored values turn on the comment option, set a 200 ms interval and turn on both the
    // pacing and the comparison.
    writeSettings("[Editor]\r\ncmtCheck=1\r\n"
                  "[Timer]\r\nInterval=200\r\nDevicePaced=1\r\nVerifyAfterSend=1\r\n");
    start();
    EXPECT_TRUE(child<QCheckBox>(u"CheckBox1"_s)->isChecked());
    EXPECT_EQ(child<QTimer>(u"Timer1"_s)->interval(), 200);
    EXPECT_EQ(child<QMenu>(u"SendTimerMenu"_s)->title(), u"タイマー = 200 msec"_s);
    EXPECT_TRUE(child<QAction>(u"DevicePaced"_s)->isChecked());
    EXPECT_TRUE(child<QAction>(u"VerifyAfterSend"_s)->isChecked());
    child<QCheckBox>(u"CheckBox1"_s)->setChecked(false);
    // trigger toggles the checkable action, which was checked from the stored value, so the
    // written VerifyAfterSend is 0.
    child<QAction>(u"VerifyAfterSend"_s)->trigger();

    closeForm();
    const QByteArray written = writtenSettings();
    EXPECT_EQ(valueOf(written, u"cmtCheck"_s), u"0"_s);
    EXPECT_EQ(valueOf(written, u"Interval"_s), u"200"_s);
    EXPECT_EQ(valueOf(written, u"DevicePaced"_s), u"1"_s);
    EXPECT_EQ(valueOf(written, u"VerifyAfterSend"_s), u"0"_s);
}

// A language chosen for the next start is what the help menu marks, not the face shown.
TEST_F(MainFormTest, TheLanguageWaitingForTheNextStartIsMarked) {
    // Only the language waiting for the next start is stored; the face shown stays as the fixture
    // installed it.
    writeSettings("[Face]\r\nLanguage=en\r\n");
    start();
    EXPECT_TRUE(child<QAction>(u"FaceEnglish"_s)->isChecked());
    EXPECT_FALSE(child<QAction>(u"FaceJapanese"_s)->isChecked());
}

TEST_F(MainFormTest, DamagedSettingsFilesStartWithDefaults) {
    // The first file holds embedded zero bytes, built with rawBytes so that they are kept. The
    // second holds a key without '=', a non-numeric interval and an unknown colour name.
    const QByteArray files[] = {
        rawBytes("\x00\x01\x02\xff\xfe garbage \x00[Comport]\nbaud=1\n"),
        QByteArray("[Comport]\nbaud\n[Timer]\nInterval=fast\n[Color]\nString=clPlaid\n"),
    };
    for (const QByteArray& bytes : files) {
        writeSettings(bytes);
        start();
        EXPECT_EQ(child<QComboBox>(u"ComboBox2"_s)->currentText(), u"115200"_s);
        EXPECT_EQ(child<QTimer>(u"Timer1"_s)->interval(), 50);
        closeForm();
        // The unreadable colour falls back to clLime when the settings are written back.
        EXPECT_EQ(valueOf(writtenSettings(), u"String"_s), u"clLime"_s);
    }
}

TEST_F(MainFormTest, SettingsThatCannotBeWrittenAreReported) {
    // A plain file is put where a folder is needed, so the settings path beneath it cannot be
    // created.
    QFile blocker(folder.filePath(u"not-a-folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartOptions options;
    options.settingsPath = blocker.fileName() + u"/Vessik.ini"_s;
    options.listSystemPorts = false;
    {
        // The form is built here rather than through the fixture, so its destructor runs at the
        // end of the block, before the boxes are counted.
        TVessik_MainForm f(options);
        f.close();
    }
    // A save that fails is reported in exactly one message box.
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(u"設定ファイルを保存できませんでした．\r"_s));
}

TEST_F(MainFormTest, OptionItemsSetTheirChecks) {
    start();
    struct Step {
        QAction* item;
        QAction* holder;
        bool checked;
    };
    // Each step triggers a menu item and checks the action it sets. For example, N44 clears N42
    // and N43 sets it again.
    const Step steps[] = {
        {child<QAction>(u"N44"_s), child<QAction>(u"N42"_s), false},
        {child<QAction>(u"N43"_s), child<QAction>(u"N42"_s), true},
        {child<QAction>(u"N55"_s), child<QAction>(u"AutoOff"_s), false},
        {child<QAction>(u"N54"_s), child<QAction>(u"AutoOff"_s), true},
        {child<QAction>(u"N17"_s), child<QAction>(u"N11"_s), true},
        {child<QAction>(u"N18"_s), child<QAction>(u"N11"_s), false},
        {child<QAction>(u"N23"_s), child<QAction>(u"N21"_s), true},
        {child<QAction>(u"N22"_s), child<QAction>(u"N21"_s), false},
    };
    for (const Step& step : steps) {
        step.item->trigger();
        EXPECT_EQ(step.holder->isChecked(), step.checked) << step.item->objectName().toStdString();
    }
    // The double-click options exclude each other from the menu.
    child<QAction>(u"N59"_s)->trigger();
    // N59 checks N58.
    EXPECT_TRUE(child<QAction>(u"N58"_s)->isChecked());
    // N62 checks N61 and clears N58.
    child<QAction>(u"N62"_s)->trigger();
    EXPECT_FALSE(child<QAction>(u"N58"_s)->isChecked());
    EXPECT_TRUE(child<QAction>(u"N61"_s)->isChecked());

    child<QAction>(u"N500msec1"_s)->trigger();
    // After a choice from the menu, the title reads "送信タイマー", not the "タイマー" set at start.
    EXPECT_EQ(child<QMenu>(u"SendTimerMenu"_s)->title(), u"送信タイマー = 500 msec"_s);
    EXPECT_EQ(child<QTimer>(u"Timer1"_s)->interval(), 500);
    child<QAction>(u"N15"_s)->trigger();
    // N15 switches the insert caret to a full block.
    EXPECT_EQ(child<CodeEditor>(u"SynEdit1"_s)->insertCaret(), CodeEditor::Block);
}
