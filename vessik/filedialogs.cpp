#include <vessik/filedialogs.h>

#include <vessik/dialogforms.h>

#include <QFileDialog>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kFilters = {u"*.bas"_s, u"*.txt"_s, u"*.*"_s};

class ModalFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openProgram(QWidget* owner, const QString& folder) override {
        QFileDialog& dialog = dialogFor(open_, owner, QFileDialog::AcceptOpen, 1);
        dialog.setDirectory(folder);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return dialog.selectedFiles().first();
    }

    std::optional<SaveChoice> saveProgram(QWidget* owner, const QString& folder,
                                          const QString& proposedName, int filterChoice) override {
        QFileDialog& dialog = dialogFor(save_, owner, QFileDialog::AcceptSave, 2);
        dialog.setDirectory(folder);
        if (!proposedName.isEmpty())
            dialog.selectFile(proposedName);
        if (filterChoice >= 1 && filterChoice <= kFilters.size())
            dialog.selectNameFilter(kFilters[filterChoice - 1]);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        return SaveChoice{dialog.selectedFiles().first(),
                          int(kFilters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    std::optional<QString> openPdf(QWidget* owner) override {
        if (!pdf_) {
            pdf_ = new QFileDialog(owner);
            pdf_->setAcceptMode(QFileDialog::AcceptOpen);
            pdf_->setFileMode(QFileDialog::ExistingFile);
            pdf_->setNameFilters({u"*.pdf"_s});
        }
        if (pdf_->exec() != QDialog::Accepted || pdf_->selectedFiles().isEmpty())
            return std::nullopt;
        return pdf_->selectedFiles().first();
    }

    void showAbout(QWidget* owner) override {
        if (TAboutBox* box = forms().AboutBox) {
            box->exec();
            return;
        }
        TAboutBox box(owner);
        box.exec();
    }

private:
    // The program asks about overwriting and appends extensions itself, so the dialog does
    // neither; kept from one opening to the next, it remembers the last filter and name.
    static QFileDialog& dialogFor(QPointer<QFileDialog>& dialog, QWidget* owner,
                                  QFileDialog::AcceptMode mode, int firstChoice) {
        if (!dialog) {
            dialog = new QFileDialog(owner);
            dialog->setAcceptMode(mode);
            dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            dialog->setNameFilters(kFilters);
            dialog->selectNameFilter(kFilters[firstChoice - 1]);
        }
        return *dialog;
    }

    QPointer<QFileDialog> open_;
    QPointer<QFileDialog> save_;
    QPointer<QFileDialog> pdf_;
};

ModalFileDialogs& modalDialogs() {
    static ModalFileDialogs dialogs;
    return dialogs;
}

FileDialogs* installed = nullptr;

} // namespace

FileDialogs& fileDialogs() {
    return installed ? *installed : modalDialogs();
}

void setFileDialogs(FileDialogs* dialogs) {
    installed = dialogs;
}
