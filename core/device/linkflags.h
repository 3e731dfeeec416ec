#pragma once

// The flags of a device dialogue that the receive and send paths read.
struct LinkFlags {
    bool transferFlag = false; // a program transfer is running
    bool listFlag = false;     // a listing has been asked for
    bool sendFlag = false;     // program lines are being sent

    // A transfer or listing floods the grid with bytes nobody reads there; both keep it still.
    bool recordsInGrid() const { return !transferFlag && !listFlag; }
    void clear() { *this = LinkFlags{}; }
};
