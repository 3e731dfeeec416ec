#include <vessik/unsavedtext.h>

#include <core/files/recovery.h>
#include <core/files/windowtitle.h>
#include <ui/codeeditor.h>
#include <vessik/editorpane.h>

#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

qsizetype editorLength(const CodeEditor& editor) {
    return qsizetype(editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH));
}

// The editor's text as the component holds it, without a copy. Asking for it moves the
// component's gap to the end, so it is asked for only when the lengths leave the question open.
QByteArrayView editorBytes(const CodeEditor& editor) {
    const qsizetype length = editorLength(editor);
    if (length == 0)
        return {};
    const auto* bytes = static_cast<const char*>(
        editor.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    return QByteArrayView(bytes, length);
}

} // namespace

UnsavedText::UnsavedText(EditorPane& editor, const ProgramFileFormat& format, QWidget& window)
    : QObject(&window)
    , editor_(editor)
    , format_(format)
    , window_(window) {
    setObjectName(QStringLiteral("UnsavedText"));
    copyTimer_ = new QTimer(this);
    copyTimer_->setSingleShot(true);
    copyTimer_->setInterval(kUnsavedCopyDelayMs);
    connect(copyTimer_, &QTimer::timeout, this, &UnsavedText::writeCopy);
    connect(editor_.editor(), &QsciScintilla::textChanged, this, &UnsavedText::textChanged);
    // Whoever sets the title, the mark stays true to the editor.
    connect(&window_, &QWidget::windowTitleChanged, this, &UnsavedText::showMark);
}

void UnsavedText::markStored() {
    stored_ = editorBytes(*editor_.editor()).toByteArray();
    modified_ = false;
    copyTimer_->stop();
    copy_.remove();
    showMark();
}

// Compared at every change, so it must cost next to nothing however long the program: the
// lengths differ after nearly every edit, and only an equal length needs the bytes compared.
bool UnsavedText::differs() const {
    const CodeEditor& editor = *editor_.editor();
    if (editorLength(editor) != stored_.size())
        return true;
    const QByteArrayView now = editorBytes(editor);
    return !now.isEmpty() && std::memcmp(now.data(), stored_.constData(), size_t(now.size())) != 0;
}

QString UnsavedText::keep() {
    if (!textNeedsRecovery(editor_.editor()->text(), QString::fromUtf8(stored_)))
        return {};
    return keepRecoveredText(editor_.lines(), format_);
}

void UnsavedText::removeCopy() {
    copyTimer_->stop();
    copy_.remove();
}

void UnsavedText::textChanged() {
    const bool modified = differs();
    if (modified != modified_) {
        modified_ = modified;
        showMark();
    }
    if (!modified_)
        removeCopy();
    else if (!copyTimer_->isActive())
        copyTimer_->start();
}

void UnsavedText::writeCopy() {
    if (modified_ && editor_.editor()->length() > 0)
        copy_.write(editor_.lines(), format_);
    else
        copy_.remove();
}

void UnsavedText::showMark() {
    const QString title = window_.windowTitle();
    const QString marked = markedTitle(title, modified_);
    if (marked != title)
        window_.setWindowTitle(marked);
}
