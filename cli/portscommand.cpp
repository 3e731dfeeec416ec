/*
 * Prints each listed module port's text on its own line, exiting 0.
 */
#include <cli/commands.h>

#include <cli/clistreams.h>
#include <session/portlinks.h>

int listPorts() {
    for (const PortEntry& entry : modulePortList(true))
        CliStreams::out(entry.text + u'\n');
    return 0;
}
