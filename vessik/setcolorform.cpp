/*
 * TsetColorForm is a fixed-size dialog of five black panels, each filled by a flat sample button.
 * colours_ holds the five values, indexed like panels_ and samples_. A click on any sample opens
 * ColorDialog1 with that sample's colour, stores the pick and repaints only that sample. OK
 * accepts and Cancel rejects; the caller reads colours() afterwards.
 */
#include <vessik/setcolorform.h>

#include <core/settings/colourcontrast.h>
#include <ui/colourchooser.h>
#include <ui/colourvalues.h>
#include <ui/fonts.h>

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Two columns with a 6-pixel gap take 8 + 105 + 6 + 105 = 224 of the dialog's 232 pixels.
constexpr int panelWidth = 105;
constexpr int panelHeight = 28;

// autoFillBackground is needed, or the frame would not paint its palette's Window colour.
QFrame* blackPanel(const QString& name, QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, Qt::black);
    panel->setPalette(palette);
    return panel;
}

QPushButton* sample(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Flat, so the panel's black shows around the caption as it would behind the editor's text.
    button->setFlat(true);
    QFont font = fixedJapaneseFont(11);
    // The pixel size replaces whatever size the font came with.
    font.setPixelSize(15);
    font.setBold(true);
    button->setFont(font);
    return button;
}

QPushButton* closingButton(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

// Members are built in declaration order: panels, then samples parented to them, then the arrays
// holding both. The arrays need every pointer in place before the loops below index them.
// ColorDialog1 starts as the system chooser.
TsetColorForm::TsetColorForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , Panel1(blackPanel(u"Panel1"_s, this))
    , Panel2(blackPanel(u"Panel2"_s, this))
    , Panel3(blackPanel(u"Panel3"_s, this))
    , Panel4(blackPanel(u"Panel4"_s, this))
    , Panel5(blackPanel(u"Panel5"_s, this))
    , SpeedButton1(sample(u"SpeedButton1"_s, u"Dalvo1-Basic"_s, Panel1))
    , SpeedButton2(sample(u"SpeedButton2"_s, u"Dalvo1-Reserve"_s, Panel2))
    , SpeedButton3(sample(u"SpeedButton3"_s, u"'Comment"_s, Panel3))
    , SpeedButton4(sample(u"SpeedButton4"_s, u"\"String\""_s, Panel4))
    , SpeedButton5(sample(u"SpeedButton5"_s, u"Search"_s, Panel5))
    , Button1(closingButton(u"Button1"_s, u"OK"_s, this))
    , Button2(closingButton(u"Button2"_s, u"Cancel"_s, this))
    , panels_{Panel1, Panel2, Panel3, Panel4, Panel5}
    , samples_{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5}
    , ColorDialog1(&systemColourChooser()) {
    setObjectName(u"TsetColorForm"_s);
    setWindowTitle(tr("色設定"));
    setFont(windowFont());
    setFixedSize(232, 153);

    // Reserved and device words side by side, then comments and strings, then search hits.
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        // Index 4 gives column 0 and row 2, so it sits at (8, 76) and ends at y 104, above the
        // buttons at 116.
        const int column = int(index % 2);
        const int row = int(index / 2);
        panels_[index]->move(8 + column * (panelWidth + 6), 8 + row * (panelHeight + 6));
        panels_[index]->setFixedSize(panelWidth, panelHeight);
        // All five share one slot, which finds the clicked sample by sender().
        connect(samples_[index], &QPushButton::clicked, this, &TsetColorForm::SpeedButton1Click);
    }
    Button1->setGeometry(35, 116, 75, 25);
    // Enter accepts the dialog.
    Button1->setDefault(true);
    Button2->setGeometry(122, 116, 75, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    FormCreate();
    // Paints every sample from colours_ as it stands until a caller sets real colours.
    setColours(colours_);
}

void TsetColorForm::FormCreate() {
    for (std::size_t index = 0; index < panels_.size(); ++index) {
        // A panel that already has a layout is skipped, so calling this public slot again adds no
        // second layout.
        if (panels_[index]->layout())
            continue;
        // The panel's size is the sample's size, whatever its caption would ask for.
        samples_[index]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        auto* fill = new QHBoxLayout(panels_[index]);
        fill->setContentsMargins(0, 0, 0, 0);
        fill->addWidget(samples_[index]);
    }
}

void TsetColorForm::setColours(const EditorColours& colours) {
    // Stores a copy and repaints all five samples.
    colours_ = colours;
    for (std::size_t index = 0; index < samples_.size(); ++index)
        showColour(index);
}

void TsetColorForm::setColourChooser(ColourChooser* chooser) {
    // A null chooser falls back to the system one, so ColorDialog1 is never null.
    ColorDialog1 = chooser ? chooser : &systemColourChooser();
}

void TsetColorForm::SpeedButton1Click() {
    const auto clicked = std::find(samples_.begin(), samples_.end(), sender());
    // Called other than from a sample's click, sender() matches none and nothing happens.
    if (clicked == samples_.end())
        return;
    const auto index = std::size_t(clicked - samples_.begin());
    // The chooser starts from the current colour; no choice, as on cancel, changes nothing.
    if (const auto chosen = ColorDialog1->chooseColour(this, colours_[index])) {
        colours_[index] = *chosen;
        showColour(index);
    }
}

// The search colour fills the marks in the editor, so its sample is that fill with the caption
// drawn over it as the editor draws marked text; the others colour the text on black.
void TsetColorForm::showColour(std::size_t index) {
    // The sample at EditorColour::SearchHits's position is the only one painted as a fill.
    const bool fill = index == std::size_t(EditorColour::SearchHits);
    const ColourValue colour = colours_[index];
    QPalette background = panels_[index]->palette();
    background.setColor(QPalette::Window, fill ? toQColor(colour) : QColor(Qt::black));
    panels_[index]->setPalette(background);

    QPalette palette = samples_[index]->palette();
    // On a fill, textColourOn picks the caption colour that goes with it; the others' caption is
    // the colour itself.
    const QColor caption = toQColor(fill ? textColourOn(colour) : colour);
    // Set for all three groups, so the caption keeps its colour while the dialog is inactive or
    // the button disabled.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, caption);
    samples_[index]->setPalette(palette);
}
