// The command list file and its items as the command box sends them: an item is one line of the
// file, and written out again the items read back the same; a command is the item's text before
// its description, trimmed, and goes out with its line end in the code page.
#include "fuzzinput.h"

#include <core/device/commanditems.h>
#include <core/device/sendtext.h>
#include <core/text/textrules.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QStringList items = commandListItems(fuzzBytes(data, size));
    QString written;
    for (const QString& item : items) {
        FUZZ_CHECK(!item.contains(u'\r') && !item.contains(u'\n'));
        written += item + QStringLiteral("\r\n");
    }
    // UTF-16 may hold halves of surrogate pairs, which UTF-8 cannot carry.
    const QByteArray utf8 = written.toUtf8();
    if (QString::fromUtf8(utf8) == written)
        FUZZ_CHECK(commandListItems("\xEF\xBB\xBF" + utf8) == items);

    for (const QString& item : items) {
        const std::optional<QString> command = commandOfItem(item);
        FUZZ_CHECK(command.has_value() == !(item.isEmpty() || item.startsWith(u'-')));
        if (!command)
            continue;
        QString asTyped = *command;
        asTyped.replace(QStringLiteral("\r\n"), QStringLiteral(","));
        FUZZ_CHECK(!asTyped.contains(u'(') && !asTyped.contains(u'\r') && !asTyped.contains(u'\n'));
        FUZZ_CHECK(trimText(asTyped) == asTyped);
        FUZZ_CHECK(item.left(item.indexOf(u'(')).contains(asTyped));
        const QByteArray bytes = sendBytes(*command, LineEndChoice{});
        FUZZ_CHECK(bytes.endsWith("\r\n"));
        FUZZ_CHECK(fromAnsi(bytes) == asTheCodePageCarriesIt(*command + QStringLiteral("\r\n")));
    }
    return 0;
}
