#pragma once

#include <QFileDialog>
#include <QPointer>
#include <QStringList>

#include <optional>

// A file dialog kept from one opening to the next, so it remembers the last folder, filter choice
// and name. The programs ask about overwriting and append extensions themselves, so the dialog
// does neither. The filter choice firstChoice (1-based) is selected when the dialog is made.
QFileDialog& keptFileDialog(QPointer<QFileDialog>& dialog, QWidget* owner,
                            QFileDialog::AcceptMode mode, const QStringList& filters,
                            int firstChoice = 1);

// Shows the dialog modally; the chosen file, nothing on Cancel.
std::optional<QString> chosenFile(QFileDialog& dialog);
