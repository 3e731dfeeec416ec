/*
 * Supplies the program's real file dialogs and about box behind the FileDialogs interface, and
 * chooses between them and a set a test installs. ModalFileDialogs keeps one QPointer slot per
 * kind of dialog and hands it to keptFileDialog, which returns the dialog to show. QPointer
 * empties a slot when its dialog is destroyed. fileDialogs() is the one entry point: it returns
 * the installed set when there is one, else a single ModalFileDialogs built on first use.
 */
#include <vessik/filedialogs.h>

#include <ui/keptfiledialog.h>
#include <vessik/dialogforms.h>

#include <QFileDialog>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order matters. saveProgram's filter choices are positions in this list counted from 1: 1 is
// "*.bas", 2 is "*.txt" and 3 is "*.*".
const QStringList kFilters = {u"*.bas"_s, u"*.txt"_s, u"*.*"_s};

class ModalFileDialogs final : public FileDialogs {
public:
    std::optional<QString> openProgram(QWidget* owner, const QString& folder) override {
        QFileDialog& dialog = keptFileDialog(open_, owner, QFileDialog::AcceptOpen, kFilters, 1);
        dialog.setDirectory(folder);
        return chosenFile(dialog);
    }

    std::optional<SaveChoice> saveProgram(QWidget* owner, const QString& folder,
                                          const QString& proposedName, int filterChoice) override {
        QFileDialog& dialog = keptFileDialog(save_, owner, QFileDialog::AcceptSave, kFilters, 2);
        dialog.setDirectory(folder);
        if (!proposedName.isEmpty())
            dialog.selectFile(proposedName);
        // A choice out of range, such as 0 or 4, leaves the filter as the dialog last had it. A
        // choice of 2 selects kFilters[1], "*.txt".
        if (filterChoice >= 1 && filterChoice <= kFilters.size())
            dialog.selectNameFilter(kFilters[filterChoice - 1]);
        const std::optional<QString> path = chosenFile(dialog);
        if (!path)
            return std::nullopt;
        // Turns the selected filter back into a choice: "*.txt" sits at index 1, which gives 2. A
        // filter not in the list gives -1 + 1 = 0.
        return SaveChoice{*path, int(kFilters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    std::optional<QString> openPdf(QWidget* owner) override {
        return chosenFile(keptFileDialog(pdf_, owner, QFileDialog::AcceptOpen, {u"*.pdf"_s}));
    }

    std::optional<QString> saveConsoleText(QWidget* owner, const QString& proposedName) override {
        return savedFile(console_, owner, u"*.txt"_s, proposedName);
    }

    std::optional<QString> chooseConsoleLog(QWidget* owner, const QString& proposedName) override {
        return savedFile(log_, owner, u"*.log"_s, proposedName);
    }

    std::optional<QString> saveGraphPicture(QWidget* owner, const QString& proposedName) override {
        return savedFile(picture_, owner, u"*.png"_s, proposedName);
    }

    std::optional<QString> saveGraphTable(QWidget* owner, const QString& proposedName) override {
        return savedFile(table_, owner, u"*.csv"_s, proposedName);
    }

    void showAbout(QWidget* owner) override {
        // An about box already built among the forms is reused. Otherwise one is made for this
        // call and destroyed when exec returns.
        if (TAboutBox* box = forms().AboutBox) {
            box->exec();
            return;
        }
        TAboutBox box(owner);
        box.exec();
    }

private:
    // A save dialog for one kind of file (and all files), proposing a name.
    static std::optional<QString> savedFile(QPointer<QFileDialog>& kept, QWidget* owner,
                                            const QString& filter, const QString& proposedName) {
        QFileDialog& dialog =
            keptFileDialog(kept, owner, QFileDialog::AcceptSave, {filter, u"*.*"_s});
        dialog.selectFile(proposedName);
        return chosenFile(dialog);
    }

    QPointer<QFileDialog> open_;
    QPointer<QFileDialog> save_;
    QPointer<QFileDialog> pdf_;
    QPointer<QFileDialog> console_;
    QPointer<QFileDialog> log_;
    QPointer<QFileDialog> picture_;
    QPointer<QFileDialog> table_;
};

ModalFileDialogs& modalDialogs() {
    static ModalFileDialogs dialogs;
    return dialogs;
}

// Not owned: setFileDialogs only stores the pointer. While it is nullptr, fileDialogs() falls back
// to the modal set.
FileDialogs* installed = nullptr;

} // namespace

FileDialogs& fileDialogs() {
    return installed ? *installed : modalDialogs();
}

void setFileDialogs(FileDialogs* dialogs) {
    installed = dialogs;
}
