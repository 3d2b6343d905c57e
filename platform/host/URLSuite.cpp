/*
 * Records each URL it is asked to open instead of launching anything, and lets tests switch
 * browser availability. Installing resets both.
 */
#include "platform/host/URLSuite.h"

#include "platform/host/HostState.h"
#include "platform/host/SuiteCatalogue.h"

#include <string>
#include <vector>

namespace host {

namespace {
bool gBrowserAvailable = true;

HostState<std::vector<std::string>> gOpened;

ASBoolean urlIsBrowserAvailable() { return gBrowserAvailable ? 1 : 0; }

ASBoolean urlOpen(const char* url)
{
    // Nothing is recorded when no browser is available or the url is null or empty. Zero is
    // answered then.
    if (!gBrowserAvailable || !url || !*url)
        return 0;
    gOpened->push_back(url);
    return 1;
}
}  // namespace

std::vector<std::string> const& openedURLs() { return *gOpened; }

void setBrowserAvailable(bool available) { gBrowserAvailable = available; }

void installURLSuite()
{
    gBrowserAvailable = true;
    gOpened->clear();
    AIURLSuite& s = suiteTable<AIURLSuite>();
    s.IsBrowserAvailable = urlIsBrowserAvailable;
    s.OpenURL = urlOpen;
}

}  // namespace host
