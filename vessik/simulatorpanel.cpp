/*
 * Builds a non-modal panel that mirrors the simulated module's pins, analogue inputs and radio,
 * and lets the user drive its inputs. follow attaches to whichever link SimulatedModules reports
 * open. The link's state changes start a single-shot timer whose timeout runs refresh, which reads
 * the module's hardware into the widgets. Through refreshLog it rebuilds the packet log only when
 * the radio's revision has moved. User edits go the other way, straight into the link's pump, and
 * refresh blocks the widgets' signals so its own updates are not sent back.
 */
#include <vessik/simulatorpanel.h>

#include <sim/simulatedlink.h>
#include <sim/simulatedmodules.h>
#include <ui/fonts.h>
#include <ui/windowframe.h>
#include <vessik/menuitems.h>
#include <vessik/packetlogtext.h>
#include <vessik/pinlamp.h>

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// The display follows the module at most this often, however fast a program toggles its pins.
constexpr int kRefreshMs = 30;
constexpr int kPinsPerRow = 8;

// Null while no simulated port is open; the menu item's enabled state and the panel's greying both
// key on this.
SimulatedLink* openModule() {
    return SimulatedModules::instance().openModule();
}

} // namespace

QAction* SimulatorPanel::addMenuItem(QMenu* helpMenu, QWidget* window, const QWidget* console) {
    QAction* item = menuItem(helpMenu, u"SimulatorItem"_s, tr("シミュレータ..."));
    // Runs once now for the current state, then again on each openModuleChanged.
    const auto enable = [item] {
        item->setEnabled(openModule() != nullptr);
    };
    enable();
    connect(&SimulatedModules::instance(), &SimulatedModules::openModuleChanged, item, enable);
    connect(item, &QAction::triggered, window, [window, console] {
        // Only a direct child panel is reused, so every trigger shows the same panel for this
        // window. It is placed beside the console only when created; later triggers leave it where
        // it was.
        auto* panel = window->findChild<SimulatorPanel*>(QString(), Qt::FindDirectChildrenOnly);
        if (panel == nullptr) {
            panel = new SimulatorPanel(window);
            // The user presses its buttons while watching what the program prints.
            const QSize size = panel->sizeHint().grownBy(frameMarginsOf(*panel));
            placeBesideWatched(*panel, *window, *console, size, size);
        }
        panel->show();
        panel->raise();
        panel->activateWindow();
    });
    return item;
}

SimulatorPanel::SimulatorPanel(QWidget* parent)
    : QDialog(parent) {
    setObjectName(u"SimulatorPanel"_s);
    setWindowTitle(tr("シミュレータ"));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    closedNote_ = new QLabel(tr("シミュレータのポートが開いていません．"), this);
    closedNote_->setObjectName(u"ClosedNote"_s);
    layout->addWidget(closedNote_);
    layout->addWidget(makeAir());
    layout->addWidget(makePins());
    layout->addWidget(makeAnalogueInputs());
    auto* logBox = new QGroupBox(tr("パケットの記録"), this);
    auto* logLayout = new QVBoxLayout(logBox);
    log_ = new QPlainTextEdit(logBox);
    log_->setObjectName(u"PacketLog"_s);
    log_->setReadOnly(true);
    log_->setLineWrapMode(QPlainTextEdit::NoWrap);
    log_->setFont(fixedJapaneseFont(9));
    log_->setMinimumHeight(140);
    // Room for a line up to its strength; the payload runs on beyond.
    log_->setMinimumWidth(log_->fontMetrics().horizontalAdvance(QString(88, u'0')));
    logLayout->addWidget(log_);
    layout->addWidget(logBox, 1);

    // Single-shot, and state changes start it only while it is idle, so a burst of changes yields
    // one refresh per 30 ms instead of one per change.
    refreshSoon_.setSingleShot(true);
    refreshSoon_.setInterval(kRefreshMs);
    connect(&refreshSoon_, &QTimer::timeout, this, &SimulatorPanel::refresh);
    connect(&SimulatedModules::instance(), &SimulatedModules::openModuleChanged, this,
            &SimulatorPanel::follow);
    // The field is rewritten only when its trimmed text differs from the new name, so a name just
    // entered with surrounding spaces is left as typed. Unlike stateChanged, this restarts the
    // timer even while it runs.
    connect(&SimulatedModules::instance(), &SimulatedModules::airNameChanged, this, [this] {
        if (airName_->text().trimmed() != SimulatedModules::instance().airName()) {
            airName_->setText(SimulatedModules::instance().airName());
        }
        refreshSoon_.start();
    });
    // Comes last because follow touches the note, the log and every group box built above.
    follow();
}

QWidget* SimulatorPanel::makeAir() {
    auto* box = new QGroupBox(tr("電波"), this);
    auto* layout = new QGridLayout(box);
    layout->addWidget(new QLabel(tr("共有する電波の名前:"), box), 0, 0);
    airName_ = new QLineEdit(SimulatedModules::instance().airName(), box);
    airName_->setObjectName(u"AirName"_s);
    airName_->setPlaceholderText(tr("(このシミュレータだけ)"));
    airName_->setToolTip(tr("同じ名前の dalvo1-sim --air と電波を共有します．"));
    connect(airName_, &QLineEdit::editingFinished, this,
            [this] { SimulatedModules::instance().setAirName(airName_->text()); });
    layout->addWidget(airName_, 0, 1);
    radio_ = new QLabel(box);
    radio_->setObjectName(u"RadioSettings"_s);
    layout->addWidget(radio_, 1, 0, 1, 2);
    return box;
}

QWidget* SimulatorPanel::makePins() {
    auto* box = new QGroupBox(tr("ピン (ランプ: 出力，ボタン: 外から加えるレベル)"), this);
    auto* layout = new QGridLayout(box);
    for (int pin = 0; pin < ModulePins::kPinCount; ++pin) {
        // Each band of pins takes four grid rows (number, lamp, button, duty): pin 10 lands in
        // column 2, with its number in row 4 and its duty in row 7.
        const int row = (pin / kPinsPerRow) * 4;
        const int column = pin % kPinsPerRow;
        auto* number = new QLabel(QString::number(pin), box);
        number->setAlignment(Qt::AlignCenter);
        auto* lamp = new PinLamp(box);
        lamp->setObjectName(u"PinLamp%1"_s.arg(pin));
        auto* input = new QToolButton(box);
        input->setObjectName(u"PinInput%1"_s.arg(pin));
        input->setCheckable(true);
        // Starts High; refresh later sets it from the module's external level.
        input->setChecked(true);
        input->setText(u"H"_s);
        input->setToolTip(tr("ピン %1 を外から Low / High にします．").arg(pin));
        connect(input, &QToolButton::toggled, this, [this, pin, input](bool high) {
            input->setText(high ? u"H"_s : u"L"_s);
            // With no link the button still flips its caption, but nothing reaches a module.
            if (link_) {
                link_->pump().setPinInput(pin, high);
            }
        });
        auto* duty = new QLabel(box);
        duty->setObjectName(u"PinDuty%1"_s.arg(pin));
        duty->setAlignment(Qt::AlignCenter);
        // Sized for the widest reading, "100.0%", so the grid does not shift as duties change.
        duty->setMinimumWidth(duty->fontMetrics().horizontalAdvance(u"100.0%"_s));
        layout->addWidget(number, row, column, Qt::AlignCenter);
        layout->addWidget(lamp, row + 1, column, Qt::AlignCenter);
        layout->addWidget(input, row + 2, column, Qt::AlignCenter);
        layout->addWidget(duty, row + 3, column, Qt::AlignCenter);
        pins_.append({lamp, input, duty});
    }
    return box;
}

QWidget* SimulatorPanel::makeAnalogueInputs() {
    auto* box = new QGroupBox(tr("アナログ入力 (ADC)"), this);
    auto* layout = new QGridLayout(box);
    for (int channel = 0; channel < ModulePins::kAdcChannels; ++channel) {
        auto* slider = new QSlider(Qt::Horizontal, box);
        slider->setObjectName(u"AdcSlider%1"_s.arg(channel));
        slider->setRange(0, ModulePins::kAdcMax);
        slider->setValue(ModulePins::kAdcDefault);
        auto* value = new QLabel(QString::number(ModulePins::kAdcDefault), box);
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(u"88888"_s));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(slider, &QSlider::valueChanged, this, [this, channel, value](int v) {
            value->setText(QString::number(v));
            if (link_) {
                link_->pump().setAdcInput(channel, v);
            }
        });
        layout->addWidget(new QLabel(u"ADC%1"_s.arg(channel), box), channel, 0);
        layout->addWidget(slider, channel, 1);
        layout->addWidget(value, channel, 2);
        sliders_.append(slider);
        sliderValues_.append(value);
    }
    return box;
}

void SimulatorPanel::follow() {
    if (link_) {
        // Cuts every connection from the old link to this panel, so a previous link's stateChanged
        // no longer starts the timer.
        link_->disconnect(this);
    }
    link_ = openModule();
    // Zero makes the refresh at the end of follow rebuild the log from the new link.
    loggedRevision_ = 0;
    if (link_) {
        connect(link_, &SimulatedLink::stateChanged, this, [this] {
            if (!refreshSoon_.isActive()) {
                refreshSoon_.start();
            }
        });
    }
    closedNote_->setVisible(!link_);
    // findChildren searches recursively, so this greys the air, pin and ADC boxes; the packet
    // log's box is skipped and stays enabled.
    for (QWidget* part : findChildren<QGroupBox*>()) {
        if (part != log_->parentWidget()) {
            part->setEnabled(link_ != nullptr);
        }
    }
    refresh();
}

void SimulatorPanel::refresh() {
    // With no link only the radio line is cleared; lamps, buttons and sliders keep their last
    // readings under the disabled boxes.
    if (!link_) {
        radio_->clear();
        return;
    }
    const ModuleHardware& hardware = link_->simulator().hardware();
    const ModulePins& pins = hardware.pins();
    for (int pin = 0; pin < ModulePins::kPinCount; ++pin) {
        const ModulePins::Pin& p = pins.pin(pin);
        PinRow& row = pins_[pin];
        using State = PinLamp::State;
        // A zero period gives 0 instead of dividing by it; a width of 250 µs over a period of 1000
        // µs gives 0.25, shown as "25.0%".
        const double duty = p.pwmPeriodUs > 0 ? double(p.pwmWidthUs) / p.pwmPeriodUs : 0;
        switch (p.mode) {
        case ModulePins::Mode::Input:
            row.lamp->setState(State::Input);
            break;
        case ModulePins::Mode::Output:
            row.lamp->setState(p.level ? State::High : State::Low);
            break;
        case ModulePins::Mode::Pwm:
            row.lamp->setState(State::Pwm, duty);
            break;
        }
        row.duty->setText(p.mode == ModulePins::Mode::Pwm ? u"%1%"_s.arg(duty * 100, 0, 'f', 1)
                                                          : QString());
        // Blocks toggled while the module's external level is copied in, so the handler does not
        // send it straight back to the pump.
        const QSignalBlocker quiet(row.input);
        row.input->setChecked(p.external);
        row.input->setText(p.external ? u"H"_s : u"L"_s);
    }
    for (int channel = 0; channel < ModulePins::kAdcChannels; ++channel) {
        // Likewise keeps valueChanged from writing the reading back through setAdcInput. The label
        // is set by hand because the handler that would set it is blocked.
        const QSignalBlocker quiet(sliders_[channel]);
        sliders_[channel]->setValue(pins.adc(channel));
        sliderValues_[channel]->setText(QString::number(pins.adc(channel)));
    }
    const RadioSettings& s = hardware.radio().settings();
    const int rssi = hardware.radio().lastRssiDbm();
    // Bandwidth is shown in kHz, so 125000 Hz shows as 125; an RSSI of 0 is shown as "-".
    radio_->setText(tr("CH %1   SF %2   BW %3 kHz   最後の受信強度 %4")
                        .arg(s.channel)
                        .arg(s.spreadingFactor)
                        .arg(s.bandwidthHz / 1000.0)
                        .arg(rssi == 0 ? u"-"_s : u"%1 dBm"_s.arg(rssi)));
    refreshLog();
}

// Called only from refresh after its null check, so link_ is set here. The whole log is rebuilt
// and scrolled to its end, not appended to.
void SimulatorPanel::refreshLog() {
    const ModuleRadio& radio = link_->simulator().hardware().radio();
    if (radio.revision() == loggedRevision_) {
        return;
    }
    loggedRevision_ = radio.revision();
    QStringList lines;
    for (const ModuleRadio::LogEntry& entry : radio.log()) {
        lines << packetLogLine(entry);
    }
    log_->setPlainText(lines.join(u'\n'));
    log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
}
