#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <utility>

// What identifies one state of the manual text file: a file replaced or rewritten under the same
// name differs in size or modification time.
struct RefFileStamp {
    QString path;
    qint64 size = -1;
    QDateTime modified;

    friend bool operator==(const RefFileStamp&, const RefFileStamp&) = default;
};

// The manual's lines as last read, so the excerpt need not read the whole file again on every
// change of the selected candidate. The caller takes the file's stamp, and reads the file and
// keeps it here only when holds() says the lines are not those of that stamp.
struct RefLinesCache {
    RefFileStamp stamp;
    QStringList lines;
    bool loaded = false;

    bool holds(const RefFileStamp& current) const { return loaded && stamp == current; }
    void keep(const RefFileStamp& current, QStringList fileLines) {
        stamp = current;
        lines = std::move(fileLines);
        loaded = true;
    }
    void clear() { *this = RefLinesCache(); }
};
