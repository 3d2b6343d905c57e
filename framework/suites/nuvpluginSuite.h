#pragma once
// Holders that acquire host suites by name and version into their pointer globals, counted per
// (name, version) so that the host is asked once per suite, and given back newest first at shut-down.
#include <string>
#include <utility>

#include "framework/utils/List.h"
#include "framework/utils/Map.h"

namespace nuv {
namespace plugin {

class Suite {
public:
    Suite(const std::string& name, int version);
    virtual ~Suite();

    virtual std::string name() const;
    virtual int version() const;
    virtual bool sameAs(Suite* other);
    virtual int refCount() const;
    virtual bool acquire() = 0;
    virtual bool release() = 0;
    virtual void* suite() const = 0;

    // Deletes every holder that obtained its suite from the host, newest first.
    static void releaseAll();

    // How many suites have been given back to the host so far: a caller that found a set of
    // globals held may skip testing them again until this changes.
    static unsigned long __givenBack;

protected:
    typedef nuv::utils::Map<std::pair<std::string, int>, int> __RefCountMap;
    typedef nuv::utils::List<Suite*> __SuiteList;

    // The steps of acquire() and release() that do not depend on the suite type. Each answers
    // what acquire()/release() answer; the holder itself stores into or clears its global.
    // __acquireCounted sets `table` only when the host handed the suite out to this holder.
    bool __acquireCounted(const void*& table);
    // Sets `clear` when the last share went back to the host and the global must become null.
    bool __releaseCounted(bool& clear);

    static __RefCountMap* _refCounts;
    static __SuiteList* _acquiredSuites;

private:
    static void __ensureStatics();
    bool __isBasic() const;

    std::string _name;
    int _version;
};

template <typename S>
class __Suite : public Suite {
public:
    __Suite(const std::string& name, int version, S** suite) : Suite(name, version), _suite(suite) {}

    ~__Suite() override
    {
        if (refCount() > 0)
            release();
    }

    bool acquire() override
    {
        const void* table = nullptr;
        bool ok = __acquireCounted(table);
        if (table)
            *_suite = static_cast<S*>(const_cast<void*>(table));
        return ok;
    }

    bool release() override
    {
        bool clear = false;
        bool ok = __releaseCounted(clear);
        if (clear)
            *_suite = nullptr;
        return ok;
    }

    void* suite() const override { return const_cast<void*>(static_cast<const void*>(*_suite)); }

private:
    S** _suite;
};

}  // namespace plugin
}  // namespace nuv
