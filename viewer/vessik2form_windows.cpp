#include <viewer/vessik2form.h>

#include <core/desktop/windowarrangement.h>
#include <core/files/fileproblem.h>
#include <ui/datafiles.h>
#include <ui/link/programlink.h>
#include <ui/messageboxes.h>
#include <ui/pdfextractor.h>
#include <viewer/vessik2pinform.h>
#include <viewer/viewerdialogs.h>

#include <QGuiApplication>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace {

// The window manager's frame around a window's client area. A window not shown yet has none
// so far, and gets what the viewer's frame has: both are framed alike.
QMargins frameMargins(const QWidget& window, const QWidget& framed) {
    const QWidget& known = window.frameGeometry() == window.geometry() ? framed : window;
    const QRect frame = known.frameGeometry();
    const QRect client = known.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

// Moves and sizes a window by its frame, as the arrangement computes frames; the client area
// takes what the frame leaves.
void placeFrame(QWidget& window, const QRect& frame, const QMargins& margins) {
    window.move(frame.topLeft());
    window.resize(frame.marginsRemoved(margins).size());
}

} // namespace

void TVessik2_Form::SpeedButton1Click() {
    const QString path = findDataFile(programFolder_, u"Vessik2_PIN.png"_s);
    if (path.isEmpty())
        return;
    TVessik2_PIN_Form& pins = *Vessik2_PIN_Form;
    pins.setWindowState(Qt::WindowNoState);
    // Read on every press, so a picture replaced beside the program shows at once.
    if (!pins.Image1->load(path)) {
        messageBoxes().showMessage(FileProblemTexts::kNotRead.text() + u'\r' + path);
        return;
    }
    const QMargins margins = frameMargins(pins, *this);
    placeFrame(pins,
               pinLayoutOver(frameGeometry(), pins.height() + margins.top() + margins.bottom()),
               margins);
    pins.show();
    pins.raise();
}

// The screen's work area, not the whole screen: task bars and panels on any edge stay clear.
void TVessik2_Form::SpeedButton2Click() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect workArea = screen->availableGeometry();
    const WindowArrangement arrangement = arrangeWindows(workArea, Vessik2_PIN_Form->isVisible());
    placeFrame(*this, arrangement.viewer, frameMargins(*this, *this));
    if (arrangement.pinLayout)
        placeFrame(*Vessik2_PIN_Form, *arrangement.pinLayout,
                   frameMargins(*Vessik2_PIN_Form, *this));

    const std::optional<LinkAnswer> minimized =
        askWorkbench(linkRequest(LinkRequestKind::IsMinimized));
    if (!minimized || !minimized->handled)
        return;
    if (minimized->value)
        askWorkbench(linkRequest(LinkRequestKind::Restore));
    const QRect workbench = workbenchBeside(workArea, frameGeometry().width());
    askWorkbench(placeRequest(workbench.x(), workbench.y(), workbench.width(), workbench.height()));
    askWorkbench(linkRequest(LinkRequestKind::Foreground));
}

std::optional<LinkAnswer> TVessik2_Form::askWorkbench(const LinkRequest& request) const {
    if (options_.workbenchLink)
        return options_.workbenchLink(request);
    return sendLinkRequest(u"TVessik_MainForm"_s, request);
}

void TVessik2_Form::SpeedButton15Click() {
    const std::optional<QString> pdf = viewerDialogs().openPdfFile(this);
    if (!pdf)
        return;
    // A manual just made from the PDF is the newest one, so the list and index are built anew.
    if (extractPdfToText(*pdf, programFolder_).outcome == PdfExtractionOutcome::Written)
        readRefTextFile();
}
