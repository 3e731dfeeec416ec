#include <vessik/mainform.h>

#include <ui/bytegridview.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

void TVessik_MainForm::putStrToSg(const QString& sent) {
    session_->monitor().putStrToSg(sent);
    StringGrid1->refresh();
}

void TVessik_MainForm::StringGrid1DrawCell(QPainter* painter, int column, int row,
                                           const QRect& rect, bool selected) {
    paintByteCell(painter, rect, session_->monitor().cellLook(row, column), StringGrid1->cellFont(),
                  StringGrid1->smallCellFont(), selected);
}

void TVessik_MainForm::StringGrid1KeyDown(QKeyEvent* event) {
    if (event->key() == Qt::Key_C && event->modifiers().testFlag(Qt::ControlModifier)) {
        N161Click();
        event->accept();
    }
}

void TVessik_MainForm::copyGridSelection(ByteMonitor::CopyForm form) {
    const QString text = session_->monitor().copyText(StringGrid1->selectedBlock(), form);
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void TVessik_MainForm::N161Click() {
    copyGridSelection(ByteMonitor::CopyForm::Hexadecimal);
}

void TVessik_MainForm::N101Click() {
    copyGridSelection(ByteMonitor::CopyForm::Decimal);
}

void TVessik_MainForm::SpeedButton11MouseDown() {
    sgCurMode = 1;
    Timer2->start();
}

void TVessik_MainForm::SpeedButton11MouseUp() {
    sgCurMode = 0;
    Timer2->stop();
}

void TVessik_MainForm::SpeedButton12MouseDown() {
    sgCurMode = 2;
    Timer2->start();
}

void TVessik_MainForm::SpeedButton12MouseUp() {
    sgCurMode = 0;
    Timer2->stop();
}

void TVessik_MainForm::Timer2Timer() {
    if (session_->monitor().scrollStep(sgCurMode))
        StringGrid1->followCurrentCell();
}
