#pragma once
// The shell's own settings in the module section of the program's settings
// file, and the network probe the login uses to tell "no network" from "the
// server does not answer".

#include <QString>

class TShellSettings {
public:
    TShellSettings() = delete;
    // A public host that always answers, and its port (80).
    static QString InternetProbeHost();
    static int InternetProbePort();
    // Whether the network answers. A server on this very machine needs no
    // network, so with a loopback server the probe is not made.
    static bool InternetAnswers();
};
