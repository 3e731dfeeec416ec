#pragma once

#include <core/files/programfile.h>
#include <vessik/recoverystore.h>

#include <QByteArray>
#include <QObject>

class EditorPane;
class QTimer;

// Whether the program editor differs from its file, which the window's title shows by its
// leading mark, and the nets under text that does: a copy kept while the program runs, for a
// crash, and a recovery file when the text is replaced or the program ends unsaved.
class UnsavedText : public QObject {
    Q_OBJECT
public:
    // format is how the editor's file is written, as the program files keep it.
    UnsavedText(EditorPane& editor, const ProgramFileFormat& format, QWidget& window);

    // The editor now holds what its file holds, or what stands for no file: a listing read back,
    // a new, empty program.
    void markStored();
    bool differs() const;

    // Keeps the text in the recovery folder when it holds work a replacement or the program's
    // end would lose; the file written, empty when nothing was kept.
    QString keep();
    // The running copy goes: what it held has been saved or kept.
    void removeCopy();

private:
    void textChanged();
    void writeCopy();
    void showMark();

    EditorPane& editor_;
    const ProgramFileFormat& format_;
    QWidget& window_;
    // The editor's own bytes (UTF-8) as last stored, compared with its text as it changes.
    QByteArray stored_;
    bool modified_ = false;
    QTimer* copyTimer_ = nullptr;
    UnsavedCopy copy_;
};
