#include <cli/commands.h>

#include <cli/clistreams.h>
#include <cli/moduleport.h>

int listPorts() {
    for (const PortEntry& entry : portList())
        CliStreams::out(entry.text + u'\n');
    return 0;
}
