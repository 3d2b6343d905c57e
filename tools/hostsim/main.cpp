// The host program: loads a plug-in module and runs its whole life on the real clock (start-up,
// application started, two seconds of timers, a document opened, quit), then prints every suite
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
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    host.useRealClock(true);
    host.launch();
    host.advance(1.0);
    host.setCurrentDocument(host.newDocument("Untitled-1"));
    host.notify("AI Document Opened Notifier");
    host.advance(1.0);
    host.quit();
    std::fputs(host.describeSuiteLog().c_str(), stdout);
    for (auto const& line : host.messageLog())
        std::printf("message: %s\n", line.c_str());
    if (host.outstandingTotal() != 0) {
        std::fprintf(stderr, "hostsim: %d suite acquisitions were not given back\n", host.outstandingTotal());
        return 1;
    }
    return 0;
}
