/*
 * ModalViewerDialogs backs each request with its own QFileDialog, kept in a QPointer member, so
 * folder, filter and name carry over between openings. The static instance serves unless
 * setViewerDialogs has installed another.
 */
#include <viewer/viewerdialogs.h>

#include <ui/keptfiledialog.h>

#include <QFileDialog>
#include <QPointer>

using namespace Qt::Literals::StringLiterals;

namespace {

// The order matters: a filter's index plus one is TextSaveChoice::filterChoice.
const QStringList kTextFilters = {u"*.bas"_s, u"*.txt"_s, u"*.*"_s};

class ModalViewerDialogs final : public ViewerDialogs {
public:
    std::optional<QString> openTextFile(QWidget* owner) override {
        return chosenFile(keptFileDialog(openText_, owner, QFileDialog::AcceptOpen, kTextFilters));
    }

    std::optional<TextSaveChoice> saveTextFile(QWidget* owner,
                                               const QString& proposedPath) override {
        QFileDialog& dialog =
            keptFileDialog(saveText_, owner, QFileDialog::AcceptSave, kTextFilters);
        if (!proposedPath.isEmpty())
            dialog.selectFile(proposedPath);
        const std::optional<QString> path = chosenFile(dialog);
        if (!path)
            return std::nullopt;
        // "*.txt" gives 1 + 1 = 2; a filter not in the list gives -1 + 1 = 0.
        return TextSaveChoice{*path, int(kTextFilters.indexOf(dialog.selectedNameFilter())) + 1};
    }

    std::optional<QString> openPdfFile(QWidget* owner) override {
        return chosenFile(keptFileDialog(openPdf_, owner, QFileDialog::AcceptOpen, {u"*.pdf"_s}));
    }

private:
    QPointer<QFileDialog> openText_;
    QPointer<QFileDialog> saveText_;
    QPointer<QFileDialog> openPdf_;
};

ModalViewerDialogs& modalDialogs() {
    static ModalViewerDialogs dialogs;
    return dialogs;
}

// Not owned: whoever installs dialogs must reset this to nullptr before destroying them.
ViewerDialogs* installed = nullptr;

} // namespace

ViewerDialogs& viewerDialogs() {
    return installed ? *installed : modalDialogs();
}

void setViewerDialogs(ViewerDialogs* dialogs) {
    installed = dialogs;
}
