/*
 * Writes the command line's text to standard output and standard error as UTF-8, flushing after
 * each write. While setRawTerminal is on, text writes turn each "\n" into "\r\n"; outBytes passes
 * the module's bytes through unchanged.
 */
#include <cli/clistreams.h>

#include <platform/rawterminal.h>

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Shared by out, err and complain through write(); outBytes ignores it.
bool rawTerminal = false;

void write(std::FILE* stream, QByteArray bytes) {
    if (rawTerminal)
        bytes.replace("\n", "\r\n");
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

namespace CliStreams {

void out(const QString& text) {
    write(stdout, text.toUtf8());
}

void outBytes(const QByteArray& bytes) {
    // The module's own bytes go out as they came, line ends included.
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
}

void err(const QString& text) {
    write(stderr, text.toUtf8());
}

void complain(const QString& text) {
    err(QCoreApplication::applicationName() + u": "_s + text + u'\n');
}

bool errIsTerminal() {
    return standardErrorIsTerminal();
}

void setRawTerminal(bool raw) {
    rawTerminal = raw;
}

} // namespace CliStreams
