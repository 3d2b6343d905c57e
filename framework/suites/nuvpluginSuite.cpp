#include "framework/suites/nuvpluginSuite.h"

#include "framework/suites/SuiteGlobals.h"

namespace nuv {
namespace plugin {

namespace {
const char* const kBasicSuiteName = kSPBasicSuite;
}

Suite::__RefCountMap* Suite::_refCounts = nullptr;
Suite::__SuiteList* Suite::_acquiredSuites = nullptr;
unsigned long Suite::__givenBack = 0;

Suite::Suite(const std::string& name, int version) : _name(name), _version(version)
{
    __ensureStatics();
    if (!__isBasic())
        _refCounts->insert(std::make_pair(_name, _version), 0);
}

Suite::~Suite()
{
    if (!__isBasic() && _refCounts)
        _refCounts->erase(std::make_pair(_name, _version));
    if (_refCounts && _refCounts->empty()) {
        delete _refCounts;
        _refCounts = nullptr;
    }
    if (_acquiredSuites && _acquiredSuites->empty()) {
        delete _acquiredSuites;
        _acquiredSuites = nullptr;
    }
}

std::string Suite::name() const { return _name; }

int Suite::version() const { return _version; }

bool Suite::sameAs(Suite* other)
{
    if (!other)
        return false;
    return other->name() == _name && other->version() == _version;
}

int Suite::refCount() const
{
    int count = 0;
    if (_refCounts)
        _refCounts->find(std::make_pair(_name, _version), count);
    return count;
}

void Suite::releaseAll()
{
    // Read the list afresh each pass: the last deletion deletes it.
    while (_acquiredSuites && !_acquiredSuites->empty()) {
        Suite* last = _acquiredSuites->back();
        _acquiredSuites->pop_back();
        delete last;
    }
}

bool Suite::__acquireCounted(const void*& table)
{
    table = nullptr;
    if (!sSPBasic)
        return false;
    if (suite() == static_cast<void*>(sSPBasic))
        return true;
    // The basic suite is only ever held through sSPBasic itself and is never counted.
    if (__isBasic())
        return false;

    // Another holder's destruction may have taken the statics or this entry with it: start again
    // from "not acquired".
    __ensureStatics();
    __RefCountMap::iterator it;
    _refCounts->insert(std::make_pair(_name, _version), 0, it);
    if (++it->second > 1)
        return true;

    _acquiredSuites->push_back(this);
    const void* obtained = nullptr;
    SPErr err = sSPBasic->AcquireSuite(_name.c_str(), _version, &obtained);
    if (err == kNoErr && obtained) {
        table = obtained;
        return true;
    }

    // Refused: undo the count and the listing so that the next use asks the host again instead of
    // believing the suite held while its global stays null.
    if (err == kNoErr)
        sSPBasic->ReleaseSuite(_name.c_str(), _version);
    if (_refCounts->find(std::make_pair(_name, _version), it) && it->second > 0)
        --it->second;
    _acquiredSuites->remove(this);
    return false;
}

bool Suite::__releaseCounted(bool& clear)
{
    clear = false;
    if (!sSPBasic)
        return true;
    void* current = suite();
    if (current == static_cast<void*>(sSPBasic))
        return true;
    if (!current)
        return false;
    __RefCountMap::iterator it;
    if (!_refCounts || !_refCounts->find(std::make_pair(_name, _version), it))
        return false;
    if (--it->second > 0)
        return true;
    if (it->second < 0) {
        it->second = 0;
        return true;
    }
    if (_acquiredSuites)
        _acquiredSuites->remove(this);
    SPErr err = sSPBasic->ReleaseSuite(_name.c_str(), _version);
    clear = true;
    ++__givenBack;
    return err == kNoErr;
}

void Suite::__ensureStatics()
{
    if (!_refCounts)
        _refCounts = new __RefCountMap();
    if (!_acquiredSuites)
        _acquiredSuites = new __SuiteList();
}

bool Suite::__isBasic() const { return _name == kBasicSuiteName; }

}  // namespace plugin
}  // namespace nuv
