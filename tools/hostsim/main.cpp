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
    host.startup();
    host.shutdown();
    std::fputs(host.describeSuiteLog().c_str(), stdout);
    return 0;
}
