#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/Sources/prefs/nuvpluginIllustratorArray.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/Sources/prefs/nuvpluginIllustratorEntry.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/prefs/ai/Array.h"
#include "framework/core/prefs/ai/Dictionary.h"
#include "framework/core/prefs/ai/Entry.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/UnicodeStringSuite.h"

typedef nuv::plugin::RefCountMap<_AIDictionary*, nuv::plugin::IllustratorDictionary*> DictRegistry;
typedef nuv::plugin::RefCountMap<_AIArray*, nuv::plugin::IllustratorArray*> ArrayRegistry;
typedef nuv::plugin::RefCountMap<_AIEntry*, nuv::plugin::IllustratorEntry*> EntryRegistry;

// A host with a current document; at the end every registry is empty, the host holds no
// dictionary, array, entry or iterator beyond the ones documents keep for themselves, every host
// string went back and every suite was released.
class HostDataFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        sSPBasic = host.basicSuite();
        pool = NSAutoreleasePool::push();
        document = host.newDocument("Data");
        host.setCurrentDocument(document);
        strings = host::liveUnicodeStrings();
    }

    void TearDown() override
    {
        delete nuv::plugin::Illustrator::existing();
        pool->drain();
        EXPECT_EQ(nullptr, DictRegistry::__map);
        EXPECT_EQ(nullptr, ArrayRegistry::__map);
        EXPECT_EQ(nullptr, EntryRegistry::__map);
        EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
        EXPECT_EQ(kept, data().live(host::DataTable::DictionaryKind));
        EXPECT_EQ(0u, data().live(host::DataTable::ArrayKind));
        EXPECT_EQ(0u, data().live(host::DataTable::EntryKind));
        EXPECT_EQ(0u, data().live(host::DataTable::IteratorKind));
        EXPECT_EQ(strings, host::liveUnicodeStrings());
        nuv::plugin::Suite::releaseAll();
        sSPBasic = nullptr;
        EXPECT_EQ(0, host.outstandingTotal());
    }

    host::DataTable& data() { return host.data(); }
    host::HostDocument& doc() { return *host.documentModel(); }
    int calls(const char* f) { return doc().calls(f); }
    int totalCalls() { return doc().totalCalls(); }
    // Host references held on a handle.
    int count(const void* h) { return data().count(h); }
    // The value stored under a key of a host dictionary, or null.
    host::DataValue* stored(const void* dict, std::string const& key) { return data().find(dict, key); }

    host::Host host;
    AIDocumentHandle document = nullptr;
    NSAutoreleasePool* pool = nullptr;
    long strings = 0;
    // Dictionaries that documents and art keep for themselves, made during a test.
    size_t kept = 0;
};

inline const double kFloatMax = 3.4028234663852886e38;
