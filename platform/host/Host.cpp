/*
 * Simulates the host side of the plug-in interface. The static basic suite routes acquire and
 * release through gCurrent to a Host, which looks suites up by (name, version), counts outstanding
 * acquisitions and logs each event. One main plug-in, loaded by entry point or with dlopen, plus
 * others added beside it, receive messages through send and sendTo. Both fill the record's header,
 * make this host current for the call and keep the globals the plug-in leaves in the record.
 * Notifier and timer records are owned by the host, and advance() steps a 1/60 s tick clock that
 * drives the run loop and then the due timers. Documents each get their own model, and layer calls
 * go to the current document's model.
 */
#include "platform/host/Host.h"

#include "platform/host/FrameworkImages.h"

#include "platform/appkit/Clock.h"
#include "platform/appkit/NSRunLoop.h"

#include <dlfcn.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

// The host the static basic suite forwards to. A constructor makes its host current and a
// destructor restores the previous one; send and sendTo set it for the length of each plug-in
// call.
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

// Two null names compare equal; one null name never equals a non-null one.
ASBoolean basicIsEqual(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    return std::strcmp(a, b) == 0;
}

SPErr basicAllocate(size_t size, void** block)
{
    // A zero-byte request still gets a one-byte block, so success always yields a non-null block
    // that can be freed.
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
    // When realloc fails, the old block is left valid and newBlock is left untouched.
    void* p = std::realloc(block, size ? size : 1);
    if (!p)
        return kSPOutOfMemoryError;
    *newBlock = p;
    return kNoErr;
}

// Aggregate initialisation is positional, so this order must match the field order of
// SPBasicSuite.
SPBasicSuite gBasicSuite = {basicAcquire, basicRelease, basicIsEqual, basicAllocate, basicFree, basicReallocate};

}  // namespace

// The new host remembers the host that was current so its destructor can hand the role back.
Host::Host()
    : _entry(nullptr), _module(nullptr), _globals(nullptr), _previous(gCurrent), _data(new DataTable(*this))
{
    gCurrent = this;
    // Registration runs after gCurrent points here.
    registerCatalogue(*this);
    // Tests drive time by hand; hostsim switches to the real clock.
    nuvappkit::Clock::setManual(true);
}

void Host::useRealClock(bool real)
{
    // The flag is kept here for advance(), and the shared clock is switched to match.
    _realClock = real;
    nuvappkit::Clock::setManual(!real);
}

Host::~Host()
{
    unloadPlugin();
    // Another host created later and still alive stays current, because gCurrent is only restored
    // when it points at this host.
    if (gCurrent == this)
        gCurrent = _previous;
}

Host* Host::current() { return gCurrent; }

SPBasicSuite* Host::basicSuite() { return &gBasicSuite; }

void Host::provideSuite(const std::string& name, int version, const void* table)
{
    // Providing the same (name, version) again replaces the earlier table.
    _suites[std::make_pair(name, version)] = table;
}

bool Host::providesSuite(const std::string& name, int version) const
{
    return _suites.count(std::make_pair(name, version)) > 0;
}

void Host::refuseSuite(const std::string& name, bool refuse)
{
    // Refusal is kept by name alone, so it covers every version.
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
    // Indexed by SuiteEvent::Kind, so this list must follow the enum's order.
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
    // Unknown and refused suites both log a refusal and answer not-found, and *suite is left
    // untouched.
    if (it == _suites.end() || _refused.count(n)) {
        _suiteLog.push_back({SuiteEvent::Refused, n, version});
        return kSPSuiteNotFoundError;
    }
    *suite = it->second;
    // Keyed by the map's own key, so the counted name and version are exactly the provided ones.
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
    // Releasing more often than acquiring is logged as a bad release and changes no count.
    if (it == _outstanding.end() || it->second <= 0) {
        _suiteLog.push_back({SuiteEvent::BadRelease, key.first, version});
        return kSPSuiteNotAcquiredError;
    }
    // An entry whose count reaches zero is erased, so _outstanding holds only live acquisitions.
    if (--it->second == 0)
        _outstanding.erase(it);
    _suiteLog.push_back({SuiteEvent::Release, key.first, version});
    return kNoErr;
}

bool Host::loadPlugin(PluginMainFn entry, const std::string& name)
{
    // A second load is refused until unloadPlugin clears _entry.
    if (_entry || !entry)
        return false;
    _entry = entry;
    _plugin.name = name;
    _plugin.hasName = true;
    // A path set beforehand, as loadModule does, is kept; otherwise the path is built from the
    // name.
    if (_plugin.filePath.empty())
        _plugin.filePath = "/Applications/Host/Plug-ins/" + name + ".aip";
    // The framework's own pictures are in every plug-in built on it.
    const int pngi = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';
    // Receives bytes that are not used; only whether the lookup found a resource matters here. The
    // empty name makes findResource match by id, so a picture the test already added is never
    // replaced.
    std::string present;
    for (FrameworkImage const& image : frameworkImages())
        if (!findResource(pngi, image.id, "", present))
            addResource(pngi, image.id, "", makePNG(image.width, image.height, 128));
    return true;
}

bool Host::loadModule(const std::string& path, const std::string& name, std::string* error)
{
    if (_entry) {
        if (error)
            *error = "a plug-in is already loaded";
        return false;
    }
    // RTLD_NOW makes unresolved symbols fail here rather than at a later call.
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
    _plugin.filePath = path;
    PluginMainFn entry;
    // dlsym returns an object pointer, and copying its bytes turns it into the function pointer.
    std::memcpy(&entry, &sym, sizeof entry);
    // This cannot fail: _entry was checked as null above and entry is the non-null symbol.
    return loadPlugin(entry, name);
}

void Host::unloadPlugin()
{
    // The other plug-ins' records are destroyed, so their SPPluginRefs must not be used after an
    // unload. The main plug-in's name, path and resources stay.
    _others.clear();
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
    std::string logged = std::string(caller ? caller : "") + "/" + (selector ? selector : "");
    // For notifier messages, the record is read as an AINotifierMessage so that the log shows the
    // notifier type instead of the selector.
    if (caller && std::strcmp(caller, kAINotifierCaller) == 0) {
        const char* type = reinterpret_cast<AINotifierMessage*>(record)->type;
        logged = std::string(kAINotifierCaller) + "/" + (type ? type : "");
    }
    _messageLog.push_back(logged);
    // The host is made current during the call so suite calls the plug-in makes reach it, and the
    // previous host is restored afterwards.
    Host* previous = gCurrent;
    gCurrent = this;
    SPErr err = _entry(caller, selector, record);
    gCurrent = previous;
    // The plug-in may replace its globals in the record, and the host passes them back on the next
    // message.
    _globals = record->globals;
    if (caller && std::strcmp(caller, kSPInterfaceCaller) == 0 && selector) {
        if (std::strcmp(selector, kSPInterfaceStartupSelector) == 0)
            _plugin.started = err == kNoErr;
        else if (std::strcmp(selector, kSPInterfaceShutdownSelector) == 0)
            _plugin.started = false;
    }
    return err;
}

SPPluginRef Host::addPlugin(PluginMainFn entry, const std::string& name)
{
    if (!entry)
        return nullptr;
    // Each plug-in is held by a unique_ptr so the SPPlugin address handed out stays fixed as
    // _others grows.
    std::unique_ptr<Other> o(new Other{SPPlugin(), entry, nullptr, 0});
    o->plugin.name = name;
    o->plugin.filePath = "/Applications/Host/Plug-ins/" + name + ".aip";
    _others.push_back(std::move(o));
    return &_others.back()->plugin;
}

std::vector<SPPluginRef> Host::pluginList()
{
    std::vector<SPPluginRef> list;
    // The main plug-in is listed only while one is loaded, always before the others.
    if (_entry)
        list.push_back(&_plugin);
    for (auto const& o : _others)
        list.push_back(&o->plugin);
    return list;
}

Host::Other* Host::other(SPPluginRef plugin) const
{
    for (auto const& o : _others)
        if (&o->plugin == plugin)
            return o.get();
    return nullptr;
}

bool Host::isPlugin(SPPluginRef plugin) const
{
    return plugin && (plugin == &_plugin || other(plugin));
}

SPErr Host::sendTo(SPPluginRef plugin, const char* caller, const char* selector, SPMessageData* record)
{
    // Messages to the main plug-in take send's path and logging; others are logged with their name
    // in front.
    if (plugin == &_plugin)
        return send(caller, selector, record);
    Other* o = other(plugin);
    if (!o || !record)
        return kSPCantAcquirePluginError;
    // Same header filling, globals round trip and started tracking as send, but with the other
    // plug-in's own globals.
    record->SPCheck = kSPValidSPMessageData;
    record->self = plugin;
    record->globals = o->globals;
    record->basic = &gBasicSuite;
    _messageLog.push_back(o->plugin.name + ": " + (caller ? caller : "") + "/" + (selector ? selector : ""));
    Host* previous = gCurrent;
    gCurrent = this;
    SPErr err = o->entry(caller, selector, record);
    gCurrent = previous;
    o->globals = record->globals;
    if (caller && std::strcmp(caller, kSPInterfaceCaller) == 0 && selector) {
        if (std::strcmp(selector, kSPInterfaceStartupSelector) == 0)
            o->plugin.started = err == kNoErr;
        else if (std::strcmp(selector, kSPInterfaceShutdownSelector) == 0)
            o->plugin.started = false;
    }
    return err;
}

SPErr Host::startupPlugin(SPPluginRef plugin)
{
    SPMessageData record;
    // A zeroed record: send fills the header and every other field stays zero.
    std::memset(&record, 0, sizeof record);
    return sendTo(plugin, kSPInterfaceCaller, kSPInterfaceStartupSelector, &record);
}

SPErr Host::shutdownPlugin(SPPluginRef plugin)
{
    SPMessageData record;
    std::memset(&record, 0, sizeof record);
    return sendTo(plugin, kSPInterfaceCaller, kSPInterfaceShutdownSelector, &record);
}

int Host::accessHoldsOf(SPPluginRef plugin) const
{
    if (plugin == &_plugin)
        return _accessHolds;
    Other* o = other(plugin);
    return o ? o->accessHolds : 0;
}

std::vector<std::pair<std::string, int>> Host::suiteList() const
{
    std::vector<std::pair<std::string, int>> list;
    // std::map keeps keys sorted, so the list is ordered by name and then by version.
    for (auto const& e : _suites)
        list.push_back(e.first);
    return list;
}

SPErr Host::send(const char* caller, const char* selector)
{
    SPMessageData record;
    std::memset(&record, 0, sizeof record);
    return send(caller, selector, &record);
}

SPErr Host::startup() { return send(kSPInterfaceCaller, kSPInterfaceStartupSelector); }

SPErr Host::shutdown() { return send(kSPInterfaceCaller, kSPInterfaceShutdownSelector); }

void Host::launch()
{
    // Start-up comes first so the plug-in is running when the application-started notification
    // arrives.
    startup();
    notify(kAIApplicationStartedNotifier);
}

void Host::quit()
{
    // The reverse of launch: the notification is sent while the plug-in is still started.
    notify(kAIApplicationShutdownNotifier);
    shutdown();
}

void Host::addResource(int type, int id, const std::string& name, const std::string& bytes)
{
    // Appended without removing an earlier resource of the same type and id; findResource decides
    // which one wins.
    _resources.push_back({type, id, name, bytes});
}

bool Host::findResource(int type, int id, const std::string& name, std::string& bytes)
{
    // A resource added later replaces an earlier one of the same type and id.
    for (auto it = _resources.rbegin(); it != _resources.rend(); ++it) {
        Resource const& r = *it;
        // An empty name matches by id; a non-empty name matches by name alone, whatever the id.
        if (r.type == type && (name.empty() ? r.id == id : r.name == name)) {
            bytes = r.bytes;
            return true;
        }
    }
    return false;
}

SPErr Host::acquireAccess(SPPluginRef plugin, void** access)
{
    // Counted on every call, including failed ones.
    ++_accessCalls;
    // Other plug-ins are checked first, and each keeps its own count of holds.
    if (Other* o = other(plugin)) {
        if (_failAccess || !access)
            return kSPCantAcquirePluginError;
        ++o->accessHolds;
        *access = plugin;
        return kNoErr;
    }
    if (_failAccess || plugin != &_plugin || !access)
        return kSPCantAcquirePluginError;
    ++_accessHolds;
    *access = &_plugin;
    return kNoErr;
}

SPErr Host::releaseAccess(void* access)
{
    ++_accessCalls;
    if (Other* o = other(static_cast<SPPluginRef>(access))) {
        if (_failAccess || o->accessHolds <= 0)
            return kSPBadParameterError;
        --o->accessHolds;
        return kNoErr;
    }
    // Releasing with no hold outstanding is refused, so the count never goes below zero.
    if (_failAccess || access != &_plugin || _accessHolds <= 0)
        return kSPBadParameterError;
    --_accessHolds;
    return kNoErr;
}

SPErr Host::setPluginNameFromPlugin(const char* name)
{
    // The failure switch and a null name both leave the current name unchanged.
    if (_failSetName || !name)
        return kSPBadParameterError;
    _plugin.name = name;
    _plugin.hasName = true;
    return kNoErr;
}

SPErr Host::setPluginNameOf(SPPluginRef plugin, const char* name)
{
    if (plugin == &_plugin)
        return setPluginNameFromPlugin(name);
    Other* o = other(plugin);
    if (!o || !name)
        return kSPBadParameterError;
    o->plugin.name = name;
    o->plugin.hasName = true;
    return kNoErr;
}

_t_AIPluginGroupOpaque* Host::addPluginGroup(const std::string& name, const std::string& desc, int options)
{
    _groups.emplace_back(new _t_AIPluginGroupOpaque{name, desc, options});
    return _groups.back().get();
}

_t_AINotifierOpaque* Host::addNotifier(const std::string& name, const std::string& type)
{
    // Notifiers start active.
    _notifiers.emplace_back(new _t_AINotifierOpaque{name, type, true});
    return _notifiers.back().get();
}

_t_AINotifierOpaque* Host::notifierNamed(const std::string& name) const
{
    for (auto const& n : _notifiers)
        if (n->name == name)
            return n.get();
    return nullptr;
}

int Host::activeNotifiersOfType(const std::string& type) const
{
    int count = 0;
    for (auto const& n : _notifiers)
        count += n->type == type && n->active;
    return count;
}

SPErr Host::sendNotifier(AINotifierHandle notifier, void* notifyData)
{
    AINotifierMessage record;
    std::memset(&record, 0, sizeof record);
    record.notifier = notifier;
    // The type pointer stays valid because notifier records live as long as the host.
    record.type = notifier ? notifier->type.c_str() : nullptr;
    record.notifyData = notifyData;
    return send(kAINotifierCaller, kAINotifierNotifySelector, &record.d);
}

int Host::notify(const std::string& type, void* notifyData)
{
    // A snapshot: handlers may add notifiers while the host is delivering. Records never go away.
    std::vector<_t_AINotifierOpaque*> targets;
    // For example, if notifiers A and B share a type and A's handler stops B, B is skipped,
    // because each notifier's activity is checked when its turn comes.
    for (auto const& n : _notifiers)
        if (n->type == type)
            targets.push_back(n.get());
    int sent = 0;
    for (auto* n : targets) {
        // Without a loaded plug-in, nothing is sent and the count stays 0.
        if (!n->active || !_entry)
            continue;
        sendNotifier(n, notifyData);
        ++sent;
    }
    return sent;
}

_t_AITimerOpaque* Host::addTimer(const std::string& name, int period)
{
    // lastFired starts at the current tick, so the first period is counted from when the timer is
    // added.
    _timers.emplace_back(new _t_AITimerOpaque{name, period, true, _ticks});
    return _timers.back().get();
}

_t_AITimerOpaque* Host::timerNamed(const std::string& name) const
{
    for (auto const& t : _timers)
        if (t->name == name)
            return t.get();
    return nullptr;
}

SPErr Host::sendTimer(AITimerHandle timer)
{
    AITimerMessage record;
    std::memset(&record, 0, sizeof record);
    record.timer = timer;
    return send(kAITimerCaller, kAITimerGoSelector, &record.d);
}

void Host::advance(double seconds)
{
    // Seconds become whole ticks: 0.5 s is 30 ticks, while 0.008 s rounds to 0 and does nothing.
    long steps = std::lround(seconds * 60.0);
    for (long i = 0; i < steps; ++i) {
        // The host and the run loop read one clock: real time waits the tick out, manual time is
        // moved by it. Delayed performs and run-loop timers due by then run before the host's timers.
        if (_realClock)
            std::this_thread::sleep_for(std::chrono::microseconds(1000000 / 60));
        else
            nuvappkit::Clock::advance(1.0 / 60.0);
        NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
        // The tick is counted after the run loop's pass, so timers compare against the new tick.
        ++_ticks;
        std::vector<_t_AITimerOpaque*> due;
        // Example: a timer with period 30 added at tick 0 fires at ticks 30, 60 and so on; a
        // period of 0 fires every tick.
        for (auto const& t : _timers)
            if (t->active && _ticks - t->lastFired >= t->period)
                due.push_back(t.get());
        for (auto* t : due) {
            // A callback may have stopped a timer that was due in the same tick.
            if (!t->active || !_entry)
                continue;
            t->lastFired = _ticks;
            sendTimer(t);
        }
    }
}

AIDocumentHandle Host::newDocument(const std::string& name)
{
    // The new document gets its own model and is marked open, but it does not become current.
    _documents.emplace_back(new _t_AIDocumentOpaque());
    _documents.back()->name = name;
    _documents.back()->model = std::make_shared<HostDocument>();
    _open.insert(_documents.back().get());
    return _documents.back().get();
}

HostDocument* Host::documentModel() const
{
    // With no current document, all layer calls below are no-ops or answer null.
    return _currentDocument ? _currentDocument->model.get() : nullptr;
}

AILayerHandle Host::newLayer(const std::string& name)
{
    HostDocument* d = documentModel();
    return d ? d->newLayer(name) : nullptr;
}

void Host::setCurrentLayer(AILayerHandle layer)
{
    HostDocument* d = documentModel();
    // A layer that belongs to no current document is ignored, leaving the current layer unchanged.
    if (d && d->layers.contains(layer))
        d->layers.setCurrent(layer);
}

AILayerHandle Host::currentLayer() const
{
    HostDocument* d = documentModel();
    return d ? d->layers.current() : nullptr;
}

}  // namespace host
