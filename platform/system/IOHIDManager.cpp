/*
 * Simulates IOKit's HID manager. One process-wide registry, behind a single mutex, lists live
 * managers, simulated devices and the test hooks that hold or fail creation and opening. A test's
 * input() walks the managers that are open, scheduled on a run loop and whose matching list covers
 * the device, and queues for each a fresh value and element on that loop. When the queued work
 * runs, it looks the manager up again by id and calls its callback only if the manager still
 * exists and is open. Two atomic counters let tests see how many threads have used the API and how
 * many deliveries are still outstanding.
 */
#include "platform/system/IOHIDManager.h"

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/system/CFDictionary.h"
#include "platform/system/CFNumber.h"
#include "platform/system/CFObject.h"
#include "platform/system/HIDSimulator.h"

namespace {

struct Match {
    bool hasPage, hasUsage;
    uint32_t page, usage;
};

class Manager : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kIOHIDManagerTypeID; }
    // Numbered from 1 and never reused; deliveries name a manager by this id rather than by
    // pointer, so a freed manager is never reached.
    uint64_t id = 0;
    // Guarded by the registry's lock.
    bool matchAll = false;
    // While matchAll is false, an empty list matches no device.
    std::vector<Match> matching;
    IOHIDValueCallback callback = nullptr;
    void* context = nullptr;
    CFRunLoopRef loop = nullptr;  // retained
    bool open = false;

protected:
    ~Manager() override;
};

class Element : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kIOHIDElementTypeID; }
    uint32_t page = 0, usage = 0;
};

class Value : public nuvsys::CFObject {
public:
    CFTypeID cfTypeID() const override { return nuvsys::kIOHIDValueTypeID; }
    Element* element = nullptr;  // retained
    CFIndex integer = 0;

protected:
    ~Value() override
    {
        if (element)
            element->release();
    }
};

struct Device {
    int id;
    uint32_t page, usage;
};

struct Registry {
    std::mutex lock;
    std::condition_variable held;  // a hold was let go
    std::vector<Manager*> managers;  // not retained: each takes itself out as it goes
    std::vector<Device> devices;
    uint64_t nextManager = 1;
    int nextDevice = 1;
    bool failCreation = false;
    bool holdCreation = false;
    int waitingForCreation = 0;
    bool holdOpen = false;
    int waitingToOpen = 0;
};

Registry& registry()
{
    // Never deleted, so it outlives every static and thread-local destructor, and a manager
    // destroyed at any point still finds it.
    static Registry* r = new Registry;
    return *r;
}

std::atomic<int> gThreads{0};
std::atomic<int> gPending{0};

struct ThreadToken {
    bool counted = false;
    // Runs as the thread ends, taking back the count that noteThread added.
    ~ThreadToken()
    {
        if (counted)
            --gThreads;
    }
};
thread_local ThreadToken tToken;

Manager::~Manager()
{
    Registry& r = registry();
    CFRunLoopRef loop = nullptr;
    {
        std::lock_guard<std::mutex> l(r.lock);
        // Taken out of the list first, so no new input and no queued delivery can find this
        // manager any more.
        for (auto it = r.managers.begin(); it != r.managers.end(); ++it) {
            if (*it == this) {
                r.managers.erase(it);
                break;
            }
        }
        loop = this->loop;
        this->loop = nullptr;
    }
    // The loop is released only after the lock is let go, which keeps the run loop's own release
    // out of the registry's critical section.
    if (loop)
        CFRelease(loop);
}

// dynamic_cast turns a ref of any other type into null, which the callers below turn into a no-op,
// an error or a zero answer.
Manager* manager(IOHIDManagerRef ref) { return dynamic_cast<Manager*>(reinterpret_cast<NSObject*>(ref)); }
Value* value(IOHIDValueRef ref) { return dynamic_cast<Value*>(reinterpret_cast<NSObject*>(ref)); }
Element* element(IOHIDElementRef ref) { return dynamic_cast<Element*>(reinterpret_cast<NSObject*>(ref)); }

bool readInt(CFDictionaryRef d, const char* key, uint32_t& out)
{
    // Builds the key as a temporary string for the lookup and releases it at once. Only a CFNumber
    // readable as an int counts, and a negative one wraps through the unsigned cast.
    CFStringRef k = CFStringCreateWithCString(kCFAllocatorDefault, key, kCFStringEncodingUTF8);
    const void* v = CFDictionaryGetValue(d, k);
    CFRelease(k);
    int32_t n = 0;
    if (!v || CFGetTypeID(v) != CFNumberGetTypeID() ||
        !CFNumberGetValue(static_cast<CFNumberRef>(v), kCFNumberIntType, &n))
        return false;
    out = (uint32_t)n;
    return true;
}

bool covers(Manager const& m, Device const& d)
{
    if (m.matchAll)
        return true;
    // A dictionary with neither key matches any device; a dictionary with page 1 alone matches
    // both the keyboard 1/6 and the mouse 1/2.
    for (Match const& match : m.matching)
        if ((!match.hasPage || match.page == d.page) && (!match.hasUsage || match.usage == d.usage))
            return true;
    return false;
}

// One input on its way to a manager's callback; counted as pending until it has run or is dropped.
struct Delivery {
    uint64_t manager;
    Value* value;
    Delivery(uint64_t m, Value* v) : manager(m), value(v) { ++gPending; }
    // Runs whether or not run() was reached, so a delivery dropped along with its closure still
    // releases the value and leaves the pending count.
    ~Delivery()
    {
        value->release();
        --gPending;
    }
    void run()
    {
        // Copied out under the lock and called after it is let go, so the callback may itself call
        // into this API, for instance to close its manager, without deadlocking.
        IOHIDValueCallback callback = nullptr;
        void* context = nullptr;
        Manager* sender = nullptr;
        {
            Registry& r = registry();
            std::lock_guard<std::mutex> l(r.lock);
            // Looked up again here because the manager may have been closed or freed since input()
            // queued this delivery.
            for (Manager* m : r.managers) {
                if (m->id == manager && m->open) {
                    callback = m->callback;
                    context = m->context;
                    sender = m;
                }
            }
        }
        // The manager belongs to this loop's thread, which alone closes and frees it.
        if (callback)
            callback(context, kIOReturnSuccess, sender, reinterpret_cast<IOHIDValueRef>(static_cast<NSObject*>(value)));
    }
};

}  // namespace

namespace nuvsys {
namespace hid {

void noteThread()
{
    // Counts each thread once, however many calls it makes.
    if (!tToken.counted) {
        tToken.counted = true;
        ++gThreads;
    }
}

int addDevice(uint32_t usagePage, uint32_t usage)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    r.devices.push_back(Device{r.nextDevice++, usagePage, usage});
    return r.devices.back().id;
}

int input(int device, uint32_t elementPage, uint32_t elementUsage, long integer)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    Device const* d = nullptr;
    // An unknown id delivers nothing and answers 0.
    for (Device const& candidate : r.devices)
        if (candidate.id == device)
            d = &candidate;
    if (!d)
        return 0;
    int delivered = 0;
    for (Manager* m : r.managers) {
        // A manager gets the input only when it is open, scheduled on a loop and covers the
        // device.
        if (!m->open || !m->loop || !covers(*m, *d))
            continue;
        Element* e = alloc<Element>();
        e->page = elementPage;
        e->usage = elementUsage;
        Value* v = alloc<Value>();
        v->element = e;
        v->integer = integer;
        // Shared, so the queued closure owns the delivery: when its copy goes away, after running
        // or without running, the pending count drops.
        auto delivery = std::make_shared<Delivery>(m->id, v);
        nuvsys::runLoopPerform(m->loop, [delivery] { delivery->run(); });
        ++delivered;
    }
    // Counts deliveries queued, not callbacks already run.
    return delivered;
}

void setManagerCreationFails(bool fails)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    r.failCreation = fails;
}

namespace {

void setHold(bool Registry::*which, bool hold)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    r.*which = hold;
    // Wakes every thread waiting in IOHIDManagerCreate or IOHIDManagerOpen so it rechecks its
    // flag.
    r.held.notify_all();
}

int waiting(int Registry::*which)
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    return r.*which;
}

}  // namespace

void holdManagerCreation(bool hold) { setHold(&Registry::holdCreation, hold); }
int threadsWaitingForCreation() { return waiting(&Registry::waitingForCreation); }
void holdManagerOpen(bool hold) { setHold(&Registry::holdOpen, hold); }
int threadsWaitingToOpen() { return waiting(&Registry::waitingToOpen); }

int managersAlive()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    return (int)r.managers.size();
}

int managersOpen()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    int n = 0;
    for (Manager* m : r.managers)
        n += m->open ? 1 : 0;
    return n;
}

int threadsRunning() { return gThreads.load(); }

int pendingValues() { return gPending.load(); }

// Leaves managers, their ids and the counters alone. Only devices and the test hooks return to
// their starting state, and held threads are woken.
void reset()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    r.devices.clear();
    r.failCreation = false;
    r.holdCreation = false;
    r.holdOpen = false;
    r.held.notify_all();
}

}  // namespace hid
}  // namespace nuvsys

IOHIDManagerRef IOHIDManagerCreate(CFAllocatorRef, IOOptionBits)
{
    nuvsys::hid::noteThread();
    Registry& r = registry();
    std::unique_lock<std::mutex> l(r.lock);
    // Counted while waiting, so threadsWaitingForCreation can see this thread parked; the failure
    // flag is read only after the hold ends.
    ++r.waitingForCreation;
    r.held.wait(l, [&] { return !r.holdCreation; });
    --r.waitingForCreation;
    if (r.failCreation)
        return nullptr;
    Manager* m = alloc<Manager>();
    m->id = r.nextManager++;
    // Listed but not retained: the caller's reference is the only one, and ~Manager removes the
    // manager from the list.
    r.managers.push_back(m);
    return reinterpret_cast<IOHIDManagerRef>(static_cast<NSObject*>(m));
}

CFTypeID IOHIDManagerGetTypeID() { return nuvsys::kIOHIDManagerTypeID; }

void IOHIDManagerSetDeviceMatchingMultiple(IOHIDManagerRef ref, CFArrayRef multiple)
{
    Manager* m = manager(ref);
    if (!m)
        return;
    // Read now, on the caller's thread: deliveries only look at plain numbers.
    std::vector<Match> matching;
    // Items that are not dictionaries are skipped. A null array sets matchAll, while an empty
    // array matches nothing.
    for (CFIndex i = 0; multiple && i < CFArrayGetCount(multiple); ++i) {
        const void* item = CFArrayGetValueAtIndex(multiple, i);
        if (!item || CFGetTypeID(item) != CFDictionaryGetTypeID())
            continue;
        auto d = static_cast<CFDictionaryRef>(item);
        Match match{false, false, 0, 0};
        match.hasPage = readInt(d, kIOHIDDeviceUsagePageKey, match.page);
        match.hasUsage = readInt(d, kIOHIDDeviceUsageKey, match.usage);
        matching.push_back(match);
    }
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    m->matchAll = !multiple;
    m->matching = std::move(matching);
}

void IOHIDManagerRegisterInputValueCallback(IOHIDManagerRef ref, IOHIDValueCallback callback, void* context)
{
    Manager* m = manager(ref);
    if (!m)
        return;
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    m->callback = callback;
    m->context = context;
}

void IOHIDManagerScheduleWithRunLoop(IOHIDManagerRef ref, CFRunLoopRef runLoop, CFStringRef)
{
    Manager* m = manager(ref);
    if (!m || !runLoop)
        return;
    // The new loop is retained before the swap and the old one released after the lock, so
    // rescheduling onto the same loop never drops its count to zero.
    CFRetain(runLoop);
    CFRunLoopRef old = nullptr;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> l(r.lock);
        old = m->loop;
        m->loop = runLoop;
    }
    if (old)
        CFRelease(old);
}

IOReturn IOHIDManagerOpen(IOHIDManagerRef ref, IOOptionBits)
{
    Manager* m = manager(ref);
    if (!m)
        return kIOReturnError;
    Registry& r = registry();
    std::unique_lock<std::mutex> l(r.lock);
    ++r.waitingToOpen;
    // Parks here while holdOpen is set, counted in waitingToOpen; the manager is marked open only
    // after the hold is let go.
    r.held.wait(l, [&] { return !r.holdOpen; });
    --r.waitingToOpen;
    m->open = true;
    return kIOReturnSuccess;
}

IOReturn IOHIDManagerClose(IOHIDManagerRef ref, IOOptionBits)
{
    Manager* m = manager(ref);
    if (!m)
        return kIOReturnError;
    Registry& r = registry();
    std::lock_guard<std::mutex> l(r.lock);
    // Deliveries already queued are dropped when they run, since run() checks open.
    m->open = false;
    return kIOReturnSuccess;
}

CFIndex IOHIDValueGetIntegerValue(IOHIDValueRef ref)
{
    Value* v = value(ref);
    return v ? v->integer : 0;
}

IOHIDElementRef IOHIDValueGetElement(IOHIDValueRef ref)
{
    Value* v = value(ref);
    // Not retained: the element lives as long as the value that holds it.
    return v ? reinterpret_cast<IOHIDElementRef>(static_cast<NSObject*>(v->element)) : nullptr;
}

CFTypeID IOHIDElementGetTypeID() { return nuvsys::kIOHIDElementTypeID; }

uint32_t IOHIDElementGetUsage(IOHIDElementRef ref)
{
    Element* e = element(ref);
    return e ? e->usage : 0;
}

uint32_t IOHIDElementGetUsagePage(IOHIDElementRef ref)
{
    Element* e = element(ref);
    return e ? e->page : 0;
}
