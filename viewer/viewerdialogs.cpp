#include <viewer/viewerdialogs.h>

#include <QFileDialog>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kTextFilters = {u"*.bas"_s, u"*.txt"_s, u"*.*"_s};

class ModalViewerDialogs final : public ViewerDialogs {
public:
    std::optional<QString> openTextFile(QWidget* owner) override {
        return chosenFile(dialogFor(openText_, owner, QFileDialog::AcceptOpen, kTextFilters));
    }

    std::optional<TextSaveChoice> saveTextFile(QWidget* owner,
                                               const QString& proposedPath) override {
        QFileDialog& dialog = dialogFor(saveText_, owner, QFileDialog::AcceptSave, kTextFilters);
        if (!proposedPath.isEmpty())
            dialog.selectFile(proposedPath);
        const std::optional<QString> path = chosenFile(dialog);
        if (!path)
            return std::nullopt;
        return TextSaveChoice{*path, int(kTextFilters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    std::optional<QString> openPdfFile(QWidget* owner) override {
        return chosenFile(dialogFor(openPdf_, owner, QFileDialog::AcceptOpen, {u"*.pdf"_s}));
    }

private:
    // The work area asks about overwriting and appends extensions itself, so the dialog does
    // neither.
    static QFileDialog& dialogFor(QPointer<QFileDialog>& dialog, QWidget* owner,
                                  QFileDialog::AcceptMode mode, const QStringList& filters) {
        if (!dialog) {
            dialog = new QFileDialog(owner);
            dialog->setAcceptMode(mode);
            dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->setNameFilters(filters);
        }
        return *dialog;
    }

    static std::optional<QString> chosenFile(QFileDialog& dialog) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }

    QPointer<QFileDialog> openText_;
    QPointer<QFileDialog> saveText_;
    QPointer<QFileDialog> openPdf_;
};

ModalViewerDialogs& modalDialogs() {
    static ModalViewerDialogs dialogs;
    return dialogs;
}

ViewerDialogs* installed = nullptr;

} // namespace

ViewerDialogs& viewerDialogs() {
    return installed ? *installed : modalDialogs();
}

void setViewerDialogs(ViewerDialogs* dialogs) {
    installed = dialogs;
}
