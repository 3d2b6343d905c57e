/*
 * Keeps a stack of pools for each thread. init pushes a pool once, addObject hands each
 * autoreleased object to the top pool, and drain releases, pops and frees a pool after draining
 * any pools above it.
 */
#include "platform/appkit/NSAutoreleasePool.h"

#include <algorithm>
#include <cstdio>

namespace {
thread_local std::vector<NSAutoreleasePool*> tPools;
}

NSAutoreleasePool* NSAutoreleasePool::push() { return static_cast<NSAutoreleasePool*>(alloc<NSAutoreleasePool>()->init()); }

void NSAutoreleasePool::addObject(NSObject* obj)
{
    if (!obj)
        return;
    if (tPools.empty()) {
        std::fprintf(stderr, "*** object %p autoreleased with no pool in place - just leaking\n", static_cast<void*>(obj));
        return;
    }
    tPools.back()->addObjectToPool(obj);
}

NSUInteger NSAutoreleasePool::depth() { return tPools.size(); }

NSObject* NSAutoreleasePool::init()
{
    if (!_pushed) {
        tPools.push_back(this);
        _pushed = true;
    }
    return this;
}

void NSAutoreleasePool::addObjectToPool(NSObject* obj) { _objects.push_back(obj); }

void NSAutoreleasePool::releaseObjects()
{
    // Releasing may autorelease more objects into this pool; keep going until it stays empty.
    while (!_objects.empty()) {
        std::vector<NSObject*> batch;
        batch.swap(_objects);
        for (NSObject* obj : batch)
            obj->release();
    }
}

void NSAutoreleasePool::drain()
{
    if (_pushed) {
        auto it = std::find(tPools.begin(), tPools.end(), this);
        if (it != tPools.end()) {
            // Pools pushed after this one are drained first; each drain pops itself, so the loop
            // ends when this pool is on top.
            while (tPools.back() != this)
                tPools.back()->drain();
        }
        releaseObjects();
        if (!tPools.empty() && tPools.back() == this)
            tPools.pop_back();
        _pushed = false;
    }
    // Covers a pool that was never pushed. release then drops the reference from alloc, which
    // frees the pool.
    releaseObjects();
    release();
}

NSAutoreleasePool::~NSAutoreleasePool()
{
    releaseObjects();
    // A pool freed without drain still leaves the stack, wherever it sits in it.
    if (_pushed) {
        auto it = std::find(tPools.begin(), tPools.end(), this);
        if (it != tPools.end())
            tPools.erase(it);
    }
}
