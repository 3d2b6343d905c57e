#include "platform/host/Host.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <sstream>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

Host* gCurrent = nullptr;

SPErr basicAcquire(const char* name, ASInt32 version, const void** suite)
{
    if (!gCurrent)
        return kSPSuiteNotFoundError;
    return gCurrent->acquireSuite(name, version, suite);
}

SPErr basicRelease(const char* name, ASInt32 version)
{
    if (!gCurrent)
        return kSPSuiteNotAcquiredError;
    return gCurrent->releaseSuite(name, version);
}

ASBoolean basicIsEqual(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

SPErr basicAllocate(size_t size, void** block)
{
    if (!block)
        return kSPBadParameterError;
    *block = std::malloc(size ? size : 1);
    return *block ? kNoErr : kSPOutOfMemoryError;
}

SPErr basicFree(void* block)
{
    std::free(block);
    return kNoErr;
}

SPErr basicReallocate(void* block, size_t size, void** newBlock)
{
    if (!newBlock)
        return kSPBadParameterError;
    void* p = std::realloc(block, size ? size : 1);
    if (!p)
        return kSPOutOfMemoryError;
    *newBlock = p;
    return kNoErr;
}

SPBasicSuite gBasicSuite = {basicAcquire, basicRelease, basicIsEqual, basicAllocate, basicFree, basicReallocate};

}  // namespace

Host::Host()
    : _entry(nullptr), _module(nullptr), _globals(nullptr), _previous(gCurrent), _document(new HostDocument)
{
    gCurrent = this;
    registerCatalogue(*this);
}

Host::~Host()
{
    unloadPlugin();
    if (gCurrent == this)
        gCurrent = _previous;
}

Host* Host::current() { return gCurrent; }

SPBasicSuite* Host::basicSuite() { return &gBasicSuite; }

void Host::provideSuite(const std::string& name, int version, const void* table)
{
    _suites[std::make_pair(name, version)] = table;
}

bool Host::providesSuite(const std::string& name, int version) const
{
    return _suites.count(std::make_pair(name, version)) > 0;
}

void Host::refuseSuite(const std::string& name, bool refuse)
{
    if (refuse)
        _refused.insert(name);
    else
        _refused.erase(name);
}

int Host::outstanding(const std::string& name, int version) const
{
    auto it = _outstanding.find(std::make_pair(name, version));
    return it == _outstanding.end() ? 0 : it->second;
}

int Host::outstandingTotal() const
{
    int n = 0;
    for (auto const& e : _outstanding)
        n += e.second;
    return n;
}

std::string Host::describeSuiteLog() const
{
    static const char* kinds[] = {"acquire", "release", "refused", "bad release"};
    std::ostringstream out;
    for (auto const& e : _suiteLog)
        out << kinds[e.kind] << " " << e.name << " " << e.version << "\n";
    return out.str();
}

SPErr Host::acquireSuite(const char* name, int version, const void** suite)
{
    if (!name || !suite)
        return kSPBadParameterError;
    std::string n(name);
    auto it = _suites.find(std::make_pair(n, version));
    if (it == _suites.end() || _refused.count(n)) {
        _suiteLog.push_back({SuiteEvent::Refused, n, version});
        return kSPSuiteNotFoundError;
    }
    *suite = it->second;
    ++_outstanding[it->first];
    _suiteLog.push_back({SuiteEvent::Acquire, n, version});
    return kNoErr;
}

SPErr Host::releaseSuite(const char* name, int version)
{
    if (!name)
        return kSPBadParameterError;
    auto key = std::make_pair(std::string(name), version);
    auto it = _outstanding.find(key);
    if (it == _outstanding.end() || it->second <= 0) {
        _suiteLog.push_back({SuiteEvent::BadRelease, key.first, version});
        return kSPSuiteNotAcquiredError;
    }
    if (--it->second == 0)
        _outstanding.erase(it);
    _suiteLog.push_back({SuiteEvent::Release, key.first, version});
    return kNoErr;
}

bool Host::loadPlugin(PluginMainFn entry, const std::string& name)
{
    if (_entry || !entry)
        return false;
    _entry = entry;
    _plugin.name = name;
    return true;
}

bool Host::loadModule(const std::string& path, const std::string& name, std::string* error)
{
    if (_entry) {
        if (error)
            *error = "a plug-in is already loaded";
        return false;
    }
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        if (error)
            *error = dlerror();
        return false;
    }
    void* sym = dlsym(module, "PluginMain");
    if (!sym) {
        if (error)
            *error = "the module exports no PluginMain";
        dlclose(module);
        return false;
    }
    _module = module;
    PluginMainFn entry;
    std::memcpy(&entry, &sym, sizeof entry);
    return loadPlugin(entry, name);
}

void Host::unloadPlugin()
{
    _entry = nullptr;
    _globals = nullptr;
    if (_module) {
        dlclose(_module);
        _module = nullptr;
    }
}

SPErr Host::send(const char* caller, const char* selector, SPMessageData* record)
{
    if (!_entry)
        return kSPCantAcquirePluginError;
    record->SPCheck = kSPValidSPMessageData;
    record->self = &_plugin;
    record->globals = _globals;
    record->basic = &gBasicSuite;
    Host* previous = gCurrent;
    gCurrent = this;
    SPErr err = _entry(caller, selector, record);
    gCurrent = previous;
    _globals = record->globals;
    return err;
}

SPErr Host::send(const char* caller, const char* selector)
{
    SPMessageData record;
    std::memset(&record, 0, sizeof record);
    return send(caller, selector, &record);
}

SPErr Host::startup() { return send(kSPInterfaceCaller, kSPInterfaceStartupSelector); }

SPErr Host::shutdown() { return send(kSPInterfaceCaller, kSPInterfaceShutdownSelector); }

}  // namespace host
