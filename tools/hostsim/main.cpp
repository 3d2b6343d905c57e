// The host program: loads a plug-in module, starts it up and shuts it down, and prints every suite
// the plug-in acquired and released, in order.
#include <cstdio>
#include <string>

#include "platform/host/Host.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: hostsim PLUGIN.so\n");
        return 2;
    }
    host::Host host;
    std::string error;
    if (!host.loadModule(argv[1], "Plugin", &error)) {
        std::fprintf(stderr, "hostsim: cannot load %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    SPErr startErr = host.startup();
    SPErr stopErr = host.shutdown();
    std::fputs(host.describeSuiteLog().c_str(), stdout);
    if (startErr != kNoErr || stopErr != kNoErr) {
        std::fprintf(stderr, "hostsim: start-up answered %d, shut-down answered %d\n", (int)startErr, (int)stopErr);
        return 1;
    }
    if (host.outstandingTotal() != 0) {
        std::fprintf(stderr, "hostsim: %d suite acquisitions were not given back\n", host.outstandingTotal());
        return 1;
    }
    return 0;
}
