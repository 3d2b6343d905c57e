#include "platform/host/URLSuite.h"

#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {
bool gBrowserAvailable = true;

ASBoolean urlIsBrowserAvailable() { return gBrowserAvailable ? 1 : 0; }
}  // namespace

void setBrowserAvailable(bool available) { gBrowserAvailable = available; }

void installURLSuite()
{
    gBrowserAvailable = true;
    AIURLSuite& s = suiteTable<AIURLSuite>();
    s.IsBrowserAvailable = urlIsBrowserAvailable;
}

}  // namespace host
