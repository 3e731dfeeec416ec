#include <vessik/transferbarhost.h>

#include <ui/codeeditor.h>
#include <vessik/consolepane.h>
#include <vessik/editorpane.h>
#include <vessik/programfiles.h>
#include <vessik/programtools.h>

#include <QCheckBox>
#include <QLineEdit>

TransferBarHost::TransferBarHost(EditorPane& editor, ProgramFiles& files, const ProgramTools& tools,
                                 ConsolePane& console, QWidget& window,
                                 const QCheckBox& commentsBox)
    : editor_(editor)
    , files_(files)
    , tools_(tools)
    , console_(console)
    , window_(window)
    , commentsBox_(commentsBox) {}

QStringList TransferBarHost::editorLines() const {
    return editor_.lines();
}

void TransferBarHost::replaceEditorLines(const QStringList& lines) {
    editor_.replaceLines(lines);
}

QString TransferBarHost::firstLineNumberText() const {
    return tools_.firstNumberBox()->text();
}

bool TransferBarHost::leaveCommentsOut() const {
    return commentsBox_.isChecked();
}

// No file is current any more, so the window's caption becomes the application title; text
// that differs from its file goes only with the user's word.
void TransferBarHost::loadListing(const QStringList& lines) {
    files_.loadListing(lines);
    editor_.editor()->setFocus();
}

void TransferBarHost::showEditorLine(int index) {
    editor_.showLine(index);
}

void TransferBarHost::appendConsoleNote(const QString& text) {
    console_.showNote(text);
}
