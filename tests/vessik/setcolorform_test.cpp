/*
 * Tests for the colour settings dialog. The fixture gives the form a scripted colour chooser and
 * the editor's colours, then shows it. One test reads each sample's caption colour, panel fill and
 * layout. Others click a sample: the chooser records the colour offered as its preset and returns
 * scripted answers, and the form's colours() and caption show the result. Further tests check that
 * OK and Cancel close the form, that the Search sample is filled rather than captioned, and that a
 * new setColours() replaces colours picked before a Cancel.
 */
#include "formchild.h"
#include "scripteddialogs.h"
#include <ui/colourvalues.h>
#include <vessik/setcolorform.h>

#include <QFrame>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The editor's default colours, all different, so a sample showing another's colour is seen.
const EditorColours current = {0x00FFFF00, 0x0086B0F0, 0x00C0C0C0, 0x0000FF00, 0x000080FF};

// One colour sample: the button and panel names, the caption text, the caption colour expected,
// and the panel fill. Only Search overrides the black fill.
struct Sample {
    const char16_t* button;
    const char16_t* panel;
    const char16_t* caption;
    QColor shown;
    QColor background = Qt::black;
};

// The search colour is a mark's fill in the editor, with the marked text drawn over it.
const Sample samples[] = {
    {u"SpeedButton1", u"Panel1", u"Dalvo1-Basic", {0, 255, 255}},
    {u"SpeedButton2", u"Panel2", u"Dalvo1-Reserve", {240, 176, 134}},
    {u"SpeedButton3", u"Panel3", u"'Comment", {192, 192, 192}},
    {u"SpeedButton4", u"Panel4", u"\"String\"", {0, 255, 0}},
    {u"SpeedButton5", u"Panel5", u"Search", Qt::black, {255, 128, 0}},
};

// The colour a sample shows in, as its caption's button-text palette colour.
QColor captionColour(const QPushButton* button) {
    return button->palette().color(QPalette::ButtonText);
}

class SetColorFormTest : public ::testing::Test {
protected:
    // The chooser is set before any click can reach it. For example, 0x0086B0F0 in the colours
    // given shows as (240, 176, 134), as the samples table expects.
    SetColorFormTest() {
        form.setColourChooser(&chooser);
        form.setColours(current);
        form.show();
    }

    QPushButton* button(const QString& name) { return childOf<QPushButton>(form, name); }

    TsetColorForm form{nullptr};
    ScriptedColourChooser chooser;
};

// Each button covers its whole 105×28 panel, so the panel's fill is seen only where the caption is
// not drawn.
TEST_F(SetColorFormTest, EachSampleShowsItsColourAsTheEditorDoes) {
    EXPECT_EQ(form.windowTitle(), u"色設定"_s);
    EXPECT_EQ(form.size(), QSize(232, 153));
    for (const Sample& sample : samples) {
        SCOPED_TRACE(QString::fromUtf16(sample.button).toStdString());
        QPushButton* speed = button(QString::fromUtf16(sample.button));
        auto* panel = childOf<QFrame>(form, QString::fromUtf16(sample.panel));
        ASSERT_TRUE(speed && panel);
        EXPECT_EQ(speed->text(), QString::fromUtf16(sample.caption));
        EXPECT_EQ(captionColour(speed), sample.shown);
        EXPECT_EQ(panel->size(), QSize(105, 28));
        EXPECT_EQ(panel->palette().color(QPalette::Window), sample.background);
        EXPECT_EQ(speed->parentWidget(), panel);
        EXPECT_EQ(speed->geometry(), panel->rect());
        EXPECT_TRUE(speed->font().bold());
        EXPECT_EQ(speed->font().pixelSize(), 15);
    }
}

TEST_F(SetColorFormTest, AClickOffersTheSamplesColourAndShowsTheColourChosen) {
    const ColourValue picked = colourFromRgb(1, 2, 3);
    chooser.answers = {picked};

    // SpeedButton3 is the 'Comment sample, so the preset offered must be the Comments colour.
    QTest::mouseClick(button(u"SpeedButton3"_s), Qt::LeftButton);

    ASSERT_EQ(chooser.presets.size(), 1u);
    EXPECT_EQ(chooser.presets[0], colourOf(current, EditorColour::Comments));
    EditorColours expected = current;
    colourOf(expected, EditorColour::Comments) = picked;
    EXPECT_EQ(form.colours(), expected);
    EXPECT_EQ(captionColour(button(u"SpeedButton3"_s)), QColor(1, 2, 3));
}

// With no answer scripted, the chooser's result counts as cancelled; it was still asked once.
TEST_F(SetColorFormTest, ACancelledChoiceKeepsTheColour) {
    QTest::mouseClick(button(u"SpeedButton5"_s), Qt::LeftButton);

    EXPECT_EQ(chooser.presets.size(), 1u);
    EXPECT_EQ(form.colours(), current);
}

TEST_F(SetColorFormTest, OkAndCancelCloseTheForm) {
    const struct {
        const char16_t* button;
        QDialog::DialogCode result;
    } closers[] = {{u"Button1", QDialog::Accepted}, {u"Button2", QDialog::Rejected}};
    // The form is shown again in each pass, because the previous closer hid it.
    for (const auto& closer : closers) {
        form.show();
        QPushButton* closing = button(QString::fromUtf16(closer.button));
        ASSERT_TRUE(closing);
        closing->click();
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(form.result(), closer.result) << closing->text().toStdString();
    }
}

// The caption contrasts with the chosen fill: navy (0, 0, 128) gets a white caption and pale cyan
// (128, 255, 255) a black one.
TEST_F(SetColorFormTest, TheSearchSampleTakesTheColourChosenAsItsFill) {
    const struct {
        QColor chosen;
        QColor caption;
    } cases[] = {{{0, 0, 128}, Qt::white}, {{128, 255, 255}, Qt::black}};
    for (const auto& c : cases) {
        chooser.answers = {toColourValue(c.chosen)};
        QTest::mouseClick(button(u"SpeedButton5"_s), Qt::LeftButton);

        EXPECT_EQ(childOf<QFrame>(form, u"Panel5"_s)->palette().color(QPalette::Window), c.chosen);
        EXPECT_EQ(captionColour(button(u"SpeedButton5"_s)), c.caption);
        // What a user sees: the fill around the caption, the caption in its own colour.
        const QImage shown = form.grab().toImage();
        const QRect sample = button(u"SpeedButton5"_s)
                                 ->geometry()
                                 .translated(childOf<QFrame>(form, u"Panel5"_s)->pos());
        // The point is two pixels inside the sample, off its edge, where only the fill is drawn.
        EXPECT_EQ(shown.pixelColor(sample.topLeft() + QPoint(2, 2)), c.chosen);
        int captionPixels = 0;
        for (int y = sample.top(); y <= sample.bottom(); ++y) {
            for (int x = sample.left(); x <= sample.right(); ++x)
                captionPixels += shown.pixelColor(x, y) == c.caption;
        }
        // More than 20 pixels in the caption colour show that the text is drawn over the fill.
        EXPECT_GT(captionPixels, 20);
    }
}

// The colours picked before a Cancel must not show up at the next opening.
TEST_F(SetColorFormTest, ANewOpeningShowsTheColoursItIsGiven) {
    chooser.answers = {colourFromRgb(9, 9, 9)};
    QTest::mouseClick(button(u"SpeedButton1"_s), Qt::LeftButton);
    // Button2 is Cancel; the colour 9, 9, 9 was already taken by the open form.
    button(u"Button2"_s)->click();

    form.setColours(current);
    form.show();

    EXPECT_EQ(form.colours(), current);
    EXPECT_EQ(captionColour(button(u"SpeedButton1"_s)), QColor(0, 255, 255));
}

} // namespace
