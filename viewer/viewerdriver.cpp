/*
 * The constructor routes message boxes to ReportedMessageBoxes, and the destructor clears them
 * with nullptr. attach must follow the form's creation; each command read from standard input then
 * goes to run, which answers through reportLine.
 */
#include <viewer/viewerdriver.h>

#include <viewer/vessik2form.h>

#include <QAbstractItemView>
#include <QApplication>

using namespace Qt::Literals::StringLiterals;

ViewerDriver::ViewerDriver()
    : boxes_(std::make_unique<ReportedMessageBoxes>()) {
    setMessageBoxes(boxes_.get());
}

ViewerDriver::~ViewerDriver() {
    setMessageBoxes(nullptr);
}

void ViewerDriver::attach(TVessik2_Form& form) {
    form_ = &form;
    commands_ = std::make_unique<StdinCommands>(
        [this](const QString& command, const QString& argument) { run(command, argument); });
}

void ViewerDriver::run(const QString& command, const QString& argument) {
    // ping and manual report only their answer, with no done line; so does an unknown command.
    if (command == u"ping") {
        reportLine(u"pong"_s);
        return;
    }
    if (command == u"manual") {
        reportLine(u"manual "_s + form_->refFileName());
        return;
    }
    if (command == u"index") {
        // One row line per model row, taken from column 0.
        const QAbstractItemModel* entries =
            form_->findChild<QAbstractItemView*>(u"StringGrid1"_s)->model();
        for (int row = 0; row < entries->rowCount(); ++row)
            reportLine(u"row "_s + entries->index(row, 0).data().toString());
    } else if (command == u"pins") {
        form_->SpeedButton1Click();
        // The pin window is found by the object name its constructor sets; if the picture was
        // missing or failed to load, it stays hidden and 0 is reported.
        bool shown = false;
        for (const QWidget* window : QApplication::topLevelWidgets())
            shown |= window->objectName() == u"TVessik2_PIN_Form" && window->isVisible();
        reportLine(u"pins "_s + (shown ? u"1"_s : u"0"_s));
    } else if (command == u"grab") {
        form_->grab().save(argument);
    } else if (command == u"quit") {
        form_->close();
    } else {
        reportLine(u"unknown "_s + command);
        return;
    }
    // done comes after the command's own reports, marking its end.
    reportLine(u"done "_s + command);
}
