#include "mainformfixture.h"
#include "profilelines.h"
#include "rawbytes.h"

#include <ui/codeeditor.h>
#include <ui/colourpanel.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

QString valueOf(const QByteArray& bytes, const QString& key) {
    for (const QString& line : QString::fromUtf8(bytes).split(u"\r\n"_s)) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return u"<missing>"_s;
}

} // namespace

TEST_F(MainFormTest, FirstStartWithoutASettingsFile) {
    TVessik_MainForm& f = start();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(f.x(), area.left() + (area.width() - f.frameGeometry().width()) / 2);
    EXPECT_EQ(f.y(), area.top() + (area.height() - f.frameGeometry().height()) / 2);
    EXPECT_EQ(f.windowTitle(), u"Vessik 試作版 Ver.1.36 (2023/11/14)"_s);
    EXPECT_EQ(f.ComboBox4->currentIndex(), -1);
    EXPECT_EQ(f.ComboBox2->currentText(), u"115200"_s);
    EXPECT_EQ(f.ComboBox1->currentText(), u"8"_s);
    EXPECT_EQ(f.ComboBox5->currentText(), u"1"_s);
    EXPECT_EQ(f.ComboBox6->currentText(), u"None"_s);
    EXPECT_TRUE(f.CheckBox3->isChecked());
    EXPECT_FALSE(f.CheckBox2->isChecked());
    EXPECT_TRUE(f.Panel7->hasFaceColour());
    EXPECT_FALSE(f.CheckBox4->isChecked());
    EXPECT_EQ(f.sendTimerItem->text(), u"タイマー = 50 msec"_s);
    EXPECT_EQ(f.Timer1->interval(), 50);
    EXPECT_TRUE(f.N42->isChecked());
    EXPECT_TRUE(f.autoOffItem->isChecked());
    EXPECT_EQ(f.Edit1->text(), u"100"_s);
    EXPECT_FALSE(f.N4->isEnabled());
    EXPECT_EQ(f.lastPath, QDir::toNativeSeparators(folder.path() + u'/'));

    closeForm();
    QStringList keys;
    for (const QString& line : profileKeyLines(writtenSettings()))
        keys << line.section(u'=', 0, 0);
    EXPECT_EQ(keys.size(), 37);
    EXPECT_EQ(keys.first(), u"Comport/ComName"_s);
    EXPECT_EQ(keys.last(), u"FileList/File10"_s);
    QStringList sections;
    for (const QString& key : keys) {
        const QString section = key.section(u'/', 0, 0);
        if (sections.isEmpty() || sections.last() != section)
            sections << section;
    }
    EXPECT_EQ(sections, QStringList({u"Comport"_s, u"Form"_s, u"Program"_s, u"Editor"_s, u"Timer"_s,
                                     u"ComSend"_s, u"Color"_s, u"ComRead"_s, u"Vessik2"_s,
                                     u"Helper"_s, u"FileList"_s}));
}

TEST_F(MainFormTest, StoredSettingsAreAppliedAndWrittenBack) {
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
    TVessik_MainForm& f = start();
    EXPECT_EQ(f.ComboBox4->currentIndex(), -1) << "the stored port is not present";
    EXPECT_EQ(f.ComboBox2->currentText(), u"9600"_s);
    EXPECT_EQ(f.ComboBox6->currentIndex(), 1) << "the restored parity selects its entry";
    EXPECT_EQ(f.pos(), QPoint(3000, -40));
    EXPECT_TRUE(f.N11->isChecked());
    EXPECT_TRUE(f.SynEdit1->showsSpecialChars());
    EXPECT_EQ(f.SynEdit1->insertCaret(), CodeEditor::LowerHalfBlock);
    EXPECT_TRUE(f.N21->isChecked());
    EXPECT_TRUE(f.SynEdit1->freeCursor());
    EXPECT_EQ(f.sendTimerItem->text(), u"タイマー = 300 msec"_s);
    EXPECT_EQ(f.Timer1->interval(), 300);
    EXPECT_TRUE(f.CheckBox3->isChecked());
    EXPECT_FALSE(f.CheckBox2->isChecked()) << "\" CR+LF\" switched \" CR\" off";
    EXPECT_EQ(f.Panel8->colour(), QColor(Qt::yellow));
    EXPECT_FALSE(f.autoOffItem->isChecked());
    EXPECT_EQ(f.fileList, QStringList({u"/home/u/a.bas"_s, u"/home/u/c.txt"_s}));
    EXPECT_TRUE(f.recentFileItems[0]->isVisible());
    EXPECT_FALSE(f.recentFileItems[1]->isVisible());

    closeForm();
    const QByteArray written = writtenSettings();
    EXPECT_EQ(valueOf(written, u"ComName"_s), u"USB Serial Device (COM7)"_s);
    EXPECT_EQ(valueOf(written, u"Top"_s), u"-40"_s);
    EXPECT_EQ(valueOf(written, u"Left"_s), u"3000"_s);
    EXPECT_EQ(valueOf(written, u"Parity"_s), u"Mark "_s);
    EXPECT_EQ(valueOf(written, u"CR"_s), u"0"_s);
    EXPECT_EQ(valueOf(written, u"CRLF"_s), u"1"_s);
    EXPECT_EQ(valueOf(written, u"Pirro1Highlight"_s), u"0"_s);
    EXPECT_EQ(valueOf(written, u"Comment"_s), u"$00112233"_s);
    EXPECT_EQ(valueOf(written, u"caretType"_s), u"2"_s);
    EXPECT_EQ(valueOf(written, u"File2"_s), u"/home/u/c.txt"_s);
    EXPECT_EQ(valueOf(written, u"File3"_s), QString());
    EXPECT_EQ(valueOf(written, u"kept"_s), u"yes"_s) << "keys of others stay in the file";
}

TEST_F(MainFormTest, NoLineEndMarksThePanelYellow) {
    writeSettings("[ComSend]\r\nCR=0\r\nCRLF=0\r\n");
    TVessik_MainForm& f = start();
    EXPECT_FALSE(f.CheckBox2->isChecked());
    EXPECT_FALSE(f.CheckBox3->isChecked());
    EXPECT_EQ(f.Panel7->colour(), QColor(Qt::yellow));
    f.CheckBox2->setChecked(true);
    EXPECT_TRUE(f.Panel7->hasFaceColour());
    f.CheckBox3->setChecked(true);
    EXPECT_FALSE(f.CheckBox2->isChecked());
}

TEST_F(MainFormTest, DamagedSettingsFilesStartWithDefaults) {
    const QByteArray files[] = {
        rawBytes("\x00\x01\x02\xff\xfe garbage \x00[Comport]\nbaud=1\n"),
        QByteArray("[Comport]\nbaud\n[Timer]\nInterval=fast\n[Color]\nString=clPlaid\n"),
    };
    for (const QByteArray& bytes : files) {
        writeSettings(bytes);
        TVessik_MainForm& f = start();
        EXPECT_EQ(f.ComboBox2->currentText(), u"115200"_s);
        EXPECT_EQ(f.Timer1->interval(), 50);
        EXPECT_EQ(f.stringColour, 0x00FF00u);
        closeForm();
        EXPECT_EQ(valueOf(writtenSettings(), u"String"_s), u"clLime"_s);
    }
}

TEST_F(MainFormTest, SettingsThatCannotBeWrittenAreReported) {
    QFile blocker(folder.filePath(u"not-a-folder"_s));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StartOptions options;
    options.settingsPath = blocker.fileName() + u"/Vessik.ini"_s;
    options.listSystemPorts = false;
    {
        TVessik_MainForm f(options);
        f.close();
    }
    ASSERT_EQ(boxes.messages.size(), 1);
    EXPECT_TRUE(boxes.messages.first().startsWith(u"設定ファイルを保存できませんでした．\r"_s));
}

TEST_F(MainFormTest, OptionItemsSetTheirChecks) {
    TVessik_MainForm& f = start();
    struct Step {
        QAction* item;
        QAction* holder;
        bool checked;
    };
    const Step steps[] = {
        {f.N44, f.N42, false},        {f.N43, f.N42, true},  {f.N55, f.autoOffItem, false},
        {f.N54, f.autoOffItem, true}, {f.N17, f.N11, true},  {f.N18, f.N11, false},
        {f.N23, f.N21, true},         {f.N22, f.N21, false},
    };
    for (const Step& step : steps) {
        step.item->trigger();
        EXPECT_EQ(step.holder->isChecked(), step.checked) << step.item->objectName().toStdString();
    }
    // The double-click options exclude each other from the menu.
    f.N59->trigger();
    EXPECT_TRUE(f.N58->isChecked());
    f.N62->trigger();
    EXPECT_FALSE(f.N58->isChecked());
    EXPECT_TRUE(f.N61->isChecked());

    f.sendTimerItems[5]->trigger();
    EXPECT_EQ(f.sendTimerItem->text(), u"送信タイマー = 500 msec"_s);
    EXPECT_EQ(f.Timer1->interval(), 500);
    f.N15->trigger();
    EXPECT_EQ(f.SynEdit1->insertCaret(), CodeEditor::Block);
}
