#pragma once
// A host with one open document for a whole benchmark run, made on first use. Suites the
// benchmark needs besides the basic one it acquires itself.
#include "framework/suites/SuiteGlobals.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"

struct BenchDocument {
    BenchDocument()
    {
        sSPBasic = host.basicSuite();
        pool = NSAutoreleasePool::push();
        host.setCurrentDocument(host.newDocument("Bench"));
    }
    host::HostDocument& doc() { return *host.documentModel(); }
    // A fresh current document.
    host::HostDocument& newDocument()
    {
        host.setCurrentDocument(host.newDocument("Bench"));
        return doc();
    }

    host::Host host;
    NSAutoreleasePool* pool;
};

inline BenchDocument& benchDocument()
{
    // Lives until the process ends.
    static BenchDocument* e = new BenchDocument;
    return *e;
}
