#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// A profile (INI) file kept line by line, so that writing a value changes only that value: an
// existing key is updated in place, a new key goes after the last key of its section and a new
// section goes at the end of the file, so a file edited by hand keeps its order. Section and key
// names compare without regard to the case of a to z. Lines the reader does not understand are
// kept.
class ProfileFile {
public:
    // Decodes the file's bytes: UTF-16 with a byte-order mark or recognised by its zero bytes,
    // UTF-8 with or without a mark, and otherwise the ANSI code page. nullopt when the bytes are
    // not text at all (NUL bytes that are not UTF-16): such a file is no profile to build on.
    static std::optional<ProfileFile> parse(const QByteArray& bytes);
    // As parse(), with bytes that are not text read as an empty profile.
    static ProfileFile fromBytes(const QByteArray& bytes);

    // UTF-8 without a byte-order mark, CR LF after every line.
    QByteArray toBytes() const;

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key,
                       const QString& defaultValue) const;
    void writeString(const QString& section, const QString& key, const QString& value);

    bool isEmpty() const { return lines_.empty(); }

private:
    struct Line {
        enum class Kind { Other, Section, Entry };
        Kind kind = Kind::Other;
        QString text; // the whole line as read or written
        QString name; // section name or key, trimmed
        QString value;
    };

    static Line parseLine(const QString& text);
    qsizetype findSection(const QString& section) const;
    qsizetype sectionEnd(qsizetype sectionIndex) const;

    std::vector<Line> lines_;
};
