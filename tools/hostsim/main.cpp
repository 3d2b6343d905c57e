// The host program: loads a plug-in module and runs its whole life on the real clock (start-up,
// application started, two seconds of timers, a document opened, quit), then prints every suite
// the plug-in acquired and released, in order.
//   --menus          prints the host's menus once the plug-in has started
//   --select G/TEXT  chooses the item TEXT of the menu group G (repeatable), then prints the menus
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/Host.h"
#include "platform/host/MenuSuite.h"

int main(int argc, char** argv)
{
    const char* module = nullptr;
    bool showMenus = false;
    std::vector<std::string> selections;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--menus") == 0)
            showMenus = true;
        else if (std::strcmp(argv[i], "--select") == 0 && i + 1 < argc)
            selections.push_back(argv[++i]);
        else if (!module && argv[i][0] != '-')
            module = argv[i];
        else
            module = nullptr, i = argc;
    }
    if (!module) {
        std::fprintf(stderr, "usage: hostsim [--menus] [--select GROUP/TEXT]... PLUGIN.so\n");
        return 2;
    }
    host::Host host;
    std::string error;
    if (!host.loadModule(module, "Plugin", &error)) {
        std::fprintf(stderr, "hostsim: cannot load %s: %s\n", module, error.c_str());
        return 1;
    }
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    host.useRealClock(true);
    host.launch();
    if (showMenus)
        std::printf("menus:\n%s", host::describeMenus().c_str());
    int status = 0;
    for (auto const& s : selections) {
        std::string::size_type slash = s.find('/');
        AIMenuItemHandle item =
            slash == std::string::npos ? nullptr : host::menuItemNamed(s.substr(0, slash), s.substr(slash + 1));
        if (!host::selectMenuItem(host, item)) {
            std::fprintf(stderr, "hostsim: no item to choose at %s\n", s.c_str());
            status = 1;
        }
    }
    if (!selections.empty())
        std::printf("menus:\n%s", host::describeMenus().c_str());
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
    return status;
}
