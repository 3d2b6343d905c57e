/*
 * Hands out zeroed blocks behind a pointer-to-pointer handle and records each handle in a
 * process-wide set. MdMemoryDisposeHandle frees only handles still in that set, and
 * liveMemoryHandles counts the ones not yet given back.
 */
#include "platform/host/MdMemorySuite.h"

#include <cstdlib>
#include <set>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

std::set<AIMdMemoryHandle>& live()
{
    // Allocated once and never deleted, so the set stays usable during static destruction.
    static auto* handles = new std::set<AIMdMemoryHandle>;
    return *handles;
}

AIErr mmDisposeHandle(AIMdMemoryHandle handle)
{
    if (HostDocument* d = HostDocument::current())
        d->noteCall("MdMemoryDisposeHandle");
    // erase answers 0 for an unknown or already disposed handle, and the check comes before free,
    // so a second dispose frees nothing.
    if (!live().erase(handle))
        return kSPBadParameterError;
    std::free(*handle);
    delete handle;
    return kNoErr;
}

}  // namespace

AIMdMemoryHandle newMemoryHandle(size_t bytes)
{
    // A zero-byte request still asks calloc for one byte.
    AIMdMemoryHandle h = new void*(std::calloc(1, bytes ? bytes : 1));
    live().insert(h);
    return h;
}

int liveMemoryHandles() { return (int)live().size(); }

void installMdMemorySuite() { suiteTable<AIMdMemorySuite>().MdMemoryDisposeHandle = mmDisposeHandle; }

}  // namespace host
