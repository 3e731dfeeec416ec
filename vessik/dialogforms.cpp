/*
 * Builds the program's dialogs once, each owned by the main window, and keeps pointers to them in
 * one file-wide VessikForms that forms() hands out. Until createForms runs, forms() returns only
 * null pointers. When the main window is destroyed, the record is emptied so that no pointer to a
 * dialog deleted with it is handed out.
 */
#include <vessik/dialogforms.h>

#include <core/appinfo.h>

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <vessik/kwordform.h>
#include <vessik/mainform.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void setUp(QDialog* dialog, const QString& className, const QString& caption) {
    dialog->setObjectName(className);
    dialog->setWindowTitle(caption);
    // Each dialog starts hidden and shows only when a command opens it.
    dialog->hide();
}

VessikForms theForms;

} // namespace

// The program's name and version, which users quote when they report a problem.
TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setUp(this, u"TAboutBox"_s, tr("バージョン情報"));
    auto* rows = new QVBoxLayout(this);
    auto* title = new QLabel(applicationTitle(), this);
    title->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rows->addWidget(title);
    auto* ok = new QPushButton(u"OK"_s, this);
    ok->setObjectName(u"OKButton"_s);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    rows->addWidget(ok, 0, Qt::AlignCenter);
}

VessikForms& createForms(TVessik_MainForm* mainForm) {
    theForms.mainForm = mainForm;
    theForms.AboutBox = new TAboutBox(mainForm);
    theForms.henkanForm = new ThenkanForm(mainForm);
    theForms.kensakuForm = new TkensakuForm(mainForm);
    theForms.chikanKakuninForm = new TchikanKakuninForm(mainForm);
    theForms.setColorForm = new TsetColorForm(mainForm);
    theForms.kansanForm = new TkansanForm(mainForm);
    theForms.kWordForm = new TkWordForm(mainForm);
    // The record goes back to all null pointers when the main window's destroyed signal fires.
    QObject::connect(mainForm, &QObject::destroyed, [] { theForms = VessikForms{}; });
    return theForms;
}

VessikForms& forms() {
    return theForms;
}
