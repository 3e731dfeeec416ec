/*
 * Prepares what the console sends. It appends the chosen line end and encodes the text with
 * toAnsi, and it recognises LIST. It also pulls commands out of menu items, console lines and
 * typed text, decoding control tokens in test mode.
 */
#include <core/device/sendtext.h>

#include <core/device/controltokens.h>
#include <core/text/ansicodepage.h>
#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

QString withLineEnd(const QString& text, LineEndChoice choice) {
    // A lone ETX, the BREAK, goes out with no line end, whatever the choice.
    if (text.size() == 1 && text[0] == QChar(kEtx))
        return text;
    // The boxes never show both on; should a settings file say so, the longer end is the safe one.
    if (choice.crlf)
        return text + u"\r\n"_s;
    if (choice.cr)
        return text + u'\r';
    return text;
}

QByteArray sendBytes(const QString& text, LineEndChoice choice) {
    return toAnsi(withLineEnd(text, choice));
}

bool isListCommand(const QString& text) {
    return upperAscii(trimText(text)) == u"LIST"_s;
}

std::optional<QString> commandOfItem(const QString& item) {
    if (item.isEmpty() || item.startsWith(u'-'))
        return std::nullopt;
    const qsizetype description = item.indexOf(u'(');
    QString command = trimText(description < 0 ? item : item.left(description));
    // Items starting with "-" give nothing; the text before "(" is the command, and each comma
    // becomes CR LF, so one item can send several lines.
    command.replace(u',', u"\r\n"_s);
    return command;
}

QString consoleLineCommand(const QString& line) {
    QString command = trimText(line);
    // Strips at most two leading ">", the module's prompt copied along with the line.
    for (int prompt = 0; prompt < 2 && command.startsWith(u'>'); ++prompt)
        command.remove(0, 1);
    return command;
}

QString typedTextToSend(const QString& command, bool testMode) {
    // A command of exactly "OK" is sent as an empty text.
    QString text = trimText(command == u"OK"_s ? QString() : command);
    if (testMode && holdsControlTokens(text))
        text = decodeControlTokens(text);
    return text;
}
