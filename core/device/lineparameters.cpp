/*
 * Turns the raw texts of the port and line-parameter boxes into either a request to open the port
 * or the message that refuses it. It also maps the parity box's index or text to its entry. The
 * port name is checked through portNameForOpening, and each number is read with platformStrToInt.
 */
#include <core/device/lineparameters.h>

#include <core/device/portentries.h>
#include <core/text/integertext.h>
#include <core/text/textrules.h>

using namespace Qt::Literals::StringLiterals;

Parity parityFromIndex(int parityIndex) {
    // Any index outside 0 to 4, including -1 for no selection, falls back to None.
    if (parityIndex < 0 || parityIndex > 4)
        return Parity::None;
    return static_cast<Parity>(parityIndex);
}

int parityEntryFor(const QStringList& entries, const QString& text) {
    const QString wanted = trimText(text);
    for (int i = 0; i < entries.size(); ++i) {
        if (trimText(entries[i]).compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::variant<OpenRequest, OpenRefusal> evaluateOpen(const QString& selectedPortName,
                                                    const QString& baudText,
                                                    const QString& dataBitsText,
                                                    const QString& stopBitsText, int parityIndex) {
    const QString portName = portNameForOpening(selectedPortName);

    // The baud text is converted before the port is checked, so a typing error in it is what
    // the user hears about first.
    int baud = 0;
    // An empty baud text leaves baud at 0, which the next check refuses with the port message
    // rather than a number message.
    if (!baudText.isEmpty()) {
        const auto value = platformStrToInt(baudText);
        if (!value)
            return OpenRefusal{notAnIntegerMessage(baudText)};
        baud = *value;
    }
    if (portName.isEmpty() || baud <= 0)
        return OpenRefusal{u"ComNumber ERROR"_s};

    LineParameters parameters;
    parameters.baudRate = baud;
    // Unreadable data or stop bits fall back to 8 and 1 without a refusal; no range is checked
    // here.
    parameters.dataBits = platformStrToInt(dataBitsText).value_or(8);
    parameters.stopBits = platformStrToInt(stopBitsText).value_or(1);
    parameters.parity = parityFromIndex(parityIndex);
    return OpenRequest{portName, parameters};
}
