/*
 * Implements the root class's manual reference counting, zeroed allocation, selector dispatch that
 * logs unknown selectors, and the demangled class name of an instance; autorelease hands the
 * object to NSAutoreleasePool.
 */
#include "platform/appkit/NSObject.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <typeinfo>

#include "platform/appkit/NSAutoreleasePool.h"

void* NSObject::operator new(std::size_t size)
{
    void* p = ::operator new(size);
    // Zeroing before any constructor runs means fields that no constructor sets, such as subclass
    // flags and pointers, start at 0, false or null.
    std::memset(p, 0, size);
    return p;
}

void NSObject::operator delete(void* p) { ::operator delete(p); }

NSObject::NSObject() : _retainCount(1) {}

NSObject::~NSObject() {}

NSObject* NSObject::init() { return this; }

NSObject* NSObject::retain()
{
    _retainCount.fetch_add(1, std::memory_order_relaxed);
    return this;
}

void NSObject::release()
{
    // fetch_sub answers the count before the decrement, so 1 means this call dropped the last
    // reference; acq_rel makes other threads' earlier writes visible before the delete.
    if (_retainCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete this;
}

NSObject* NSObject::autorelease()
{
    NSAutoreleasePool::addObject(this);
    return this;
}

NSUInteger NSObject::retainCount() const { return _retainCount.load(std::memory_order_relaxed); }

bool NSObject::isEqual(NSObject* other) const { return other == this; }

bool NSObject::respondsToSelector(SEL) const { return false; }

bool NSObject::performSelectorImpl(SEL, NSObject*, NSObject**) { return false; }

NSObject* NSObject::performSelector(SEL selector) { return performSelector_withObject(selector, nullptr); }

NSObject* NSObject::performSelector_withObject(SEL selector, NSObject* object)
{
    NSObject* result = nullptr;
    // performSelectorImpl answers false when no class in the chain knows the selector; the call is
    // then logged and answers null rather than failing.
    if (!performSelectorImpl(selector, object, &result)) {
        std::fprintf(stderr, "*** unrecognized selector %s sent to instance %p - ignored\n", selector.name(),
                     static_cast<void*>(this));
        return nullptr;
    }
    return result;
}

std::string NSObject::classNameOfInstance() const
{
    const char* mangled = typeid(*this).name();
    int status = 0;
    // Itanium ABI demangling; on failure status is nonzero and the mangled name is used instead,
    // and std::free of a null result does nothing.
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);
    return name;
}
