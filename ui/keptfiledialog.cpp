/*
 * Builds a file dialog once per QPointer and returns that same dialog on later calls, so its
 * folder and filter carry over; chosenFile then runs it modally and yields the first selected
 * path.
 */
#include <ui/keptfiledialog.h>

QFileDialog& keptFileDialog(QPointer<QFileDialog>& dialog, QWidget* owner,
                            QFileDialog::AcceptMode mode, const QStringList& filters,
                            int firstChoice) {
    // Mode, filters and the first choice are applied only when the dialog is made; if it is
    // deleted with its owner, the pointer turns null and a fresh one is built here.
    if (!dialog) {
        dialog = new QFileDialog(owner);
        dialog->setAcceptMode(mode);
        dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                            : QFileDialog::AnyFile);
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        dialog->setNameFilters(filters);
        if (firstChoice >= 1 && firstChoice <= filters.size())
            dialog->selectNameFilter(filters[firstChoice - 1]);
    }
    return *dialog;
}

std::optional<QString> chosenFile(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}
