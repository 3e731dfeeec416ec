#pragma once

#include <QByteArray>

#include <map>
#include <optional>

// The stored program: numbered lines, each kept as the bytes that followed its number.
class BasicProgram {
public:
    static constexpr int kFirstLineNumber = 1;
    static constexpr int kLastLineNumber = 65535;
    // The module's program memory; LIST reports the size the same way it is counted here.
    static constexpr qsizetype kCapacity = 32 * 1024;

    static bool isValidNumber(qint64 number) {
        return number >= kFirstLineNumber && number <= kLastLineNumber;
    }

    // Stores or replaces a line; false (and nothing changed) when memory would overflow.
    bool store(int number, const QByteArray& text);
    void remove(int number) { lines_.erase(number); }
    void removeRange(int first, int last);
    void clear() { lines_.clear(); }

    bool isEmpty() const { return lines_.empty(); }
    const QByteArray* line(int number) const;
    std::optional<int> firstLine() const;
    std::optional<int> lineAfter(int number) const;

    // The lines first..last as LIST prints them: "N text" each ended by CR LF.
    QByteArray listing(int first = kFirstLineNumber, int last = kLastLineNumber) const;
    // The size of the whole listing, the "[N bytes]" LIST ends with.
    qsizetype byteCount() const;

    const std::map<int, QByteArray>& lines() const { return lines_; }

private:
    static qsizetype listedSize(int number, const QByteArray& text);

    std::map<int, QByteArray> lines_;
};
