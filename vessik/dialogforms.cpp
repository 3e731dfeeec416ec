#include <vessik/dialogforms.h>

#include <vessik/mainform.h>

using namespace Qt::Literals::StringLiterals;

namespace {

void setUp(QDialog* dialog, const QString& className, const QString& caption) {
    dialog->setObjectName(className);
    dialog->setWindowTitle(caption);
    dialog->hide();
}

VessikForms theForms;

} // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent) {
    setUp(this, u"TAboutBox"_s, u"バージョン情報"_s);
}

TkWordForm::TkWordForm(QWidget* parent)
    : QDialog(parent) {
    setUp(this, u"TkWordForm"_s, QString());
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
    QObject::connect(mainForm, &QObject::destroyed, [] { theForms = VessikForms{}; });
    return theForms;
}

VessikForms& forms() {
    return theForms;
}
