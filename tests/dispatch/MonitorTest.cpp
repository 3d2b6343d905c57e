/*
 * Tests the plugin's keypress and mouse monitors against a simulated HID layer: the virtual-key
 * conversion tables, how ids are handed out, the rule of one monitor per key, delivery on the main
 * thread, gating on host activation, and the life of the per-kind monitor thread and its manager.
 * The fixture resets the simulator, starts the host through Running, adds four simulated devices
 * and activates the app. Tests inject input from the test thread with hid::press or hid::input,
 * then pump the main run loop with pumpUntil until hid reports no pending values. Teardown demands
 * that shutdown leaves no monitor thread, open manager, running simulator thread or live manager
 * behind.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginMonitors.h"
#include "framework/core/vocabulary/VirtualKeyConversions.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSRunLoop.h"
#include "platform/appkit/NSThread.h"
#include "platform/system/HIDSimulator.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;
namespace hid = nuvsys::hid;
// Names the plugin-side dispatcher, which has its own VirtualKey enum, takes raw Callback pointers
// and adds mouse monitors. The unqualified Dispatcher is the one reached through dispatcher().
typedef nuv::plugin::Dispatcher ImplDispatcher;

namespace {

// Runs the main run loop until the condition holds (handing presses over needs it); false when it
// did not within half a minute, a guard against a hang that a busy machine never reaches.
bool pumpUntil(std::function<bool()> done)
{
    // steady_clock keeps the deadline safe from wall-clock changes during the wait.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The condition is checked before any pass, so one that already holds returns true without
    // pumping.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // One pass in default mode runs whatever the monitor threads have queued for the main
        // thread.
        NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
        // The short sleep keeps the wait from spinning a core while other threads do the work.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

// Counts the runs of a monitor's callback and whether each ran on the main thread.
struct Counter {
    // Atomic because the point of offMain is to catch runs that could come from another thread.
    std::atomic<int> runs{0};
    std::atomic<int> offMain{0};
    // The lambda captures this, so every callback taken from the hook reaches this Counter. Each
    // test keeps its Counters alive for as long as their monitors can run.
    Hook hook{[this] {
        ++runs;
        if (!NSThread::isMainThread())
            ++offMain;
    }};
    // Each call makes a callback from the same hook. The public dispatcher takes it directly; the
    // plugin dispatcher is given clone(), a raw pointer.
    __Callback<Hook> callback() { return hook.callback(); }
};

class MonitorTest : public Running {
protected:
    void SetUp() override
    {
        // Reset comes before Running::SetUp so the host starts against an empty simulator.
        hid::reset();
        Running::SetUp();
        // The ids are the handles that press and input aim at; their roles follow from how the
        // tests use them.
        keyboard = hid::addDevice(1, 6);
        keypad = hid::addDevice(1, 7);
        mouse = hid::addDevice(1, 2);
        buttons = hid::addDevice(9, 1);
        // The app is activated because monitors stay silent while the host is inactive.
        NSApplication::sharedApplication()->activateIgnoringOtherApps(true);
    }

    void TearDown() override
    {
        // Releases any thread still parked in manager creation, so it can end before the checks
        // below.
        hid::holdManagerCreation(false);
        // The host is shut down here, and the two checks after it must hold at once. Simulator
        // threads and managers only have to be gone once the run loop has been pumped.
        Running::TearDown();
        // Shut-down leaves no monitor thread and no open manager behind.
        EXPECT_EQ(0u, nuv::plugin::__monitorThreadCount());
        EXPECT_EQ(0, hid::managersOpen());
        EXPECT_TRUE(pumpUntil([] { return hid::threadsRunning() == 0 && hid::managersAlive() == 0; }));
        // The app is activated again and the simulator reset so the next test starts from the same
        // state.
        NSApplication::sharedApplication()->activateIgnoringOtherApps(true);
        hid::reset();
    }

    // Reaches the dispatcher through the BasePlugin singleton. The instance is null after
    // host.quit(), so this is not used after quitting.
    ImplDispatcher* impl() { return nuv::plugin::BasePlugin::instance()->dispatcher(); }

    // Waits until every delivered value has been through its callback.
    bool settle() { return pumpUntil([] { return hid::pendingValues() == 0; }); }
    // Waits until the given number of monitor run loops are running. Tests call it before pressing
    // because press returns 0 and reaches nothing while no manager is open.
    bool serving(int loops) { return pumpUntil([loops] { return nuvsys::runLoopsRunning() == loops; }); }

    // Device ids returned by hid::addDevice in SetUp.
    int keyboard = 0, keypad = 0, mouse = 0, buttons = 0;
};

// A plain Test with no host, since the conversion functions need no plugin object.
class VirtualKeys : public ::testing::Test {};
class KeypressMonitors : public MonitorTest {};
class MouseMonitors : public MonitorTest {};

// The public table: each key with the HID keyboard usages that lead to it.
struct KeyUsages {
    Dispatcher::VirtualKey key;
    std::vector<int> usages;
};

// Builds 39 listed rows and 64 generated ones (12 + 8 + 18 + 26), which gives the 103 keys checked
// below. Five listed rows carry two usages, so usages number 44 + 64 = 108.
std::vector<KeyUsages> publicTable()
{
    typedef Dispatcher D;
    std::vector<KeyUsages> t = {
        {D::CommandVirtualKey, {0xE3, 0xE7}}, {D::OptionVirtualKey, {0xE2, 0xE6}},
        {D::ControlVirtualKey, {0xE0, 0xE4}}, {D::ShiftVirtualKey, {0xE1, 0xE5}},
        {D::CapitalLockVirtualKey, {0x39}},   {D::TabVirtualKey, {0x2B}},
        {D::SpaceVirtualKey, {0x2C}},         {D::EnterVirtualKey, {0x58, 0x9E}},
        {D::EscapeVirtualKey, {0x29}},        {D::ClearVirtualKey, {0x53}},
        {D::DeleteVirtualKey, {0x2A}},        {D::ForwardDeleteVirtualKey, {0x4C}},
        {D::UpArrowVirtualKey, {0x52}},       {D::DownArrowVirtualKey, {0x51}},
        {D::LeftArrowVirtualKey, {0x50}},     {D::RightArrowVirtualKey, {0x4F}},
        {D::HomeVirtualKey, {0x4A}},          {D::EndVirtualKey, {0x4D}},
        {D::PageUpVirtualKey, {0x4B}},        {D::PageDownVirtualKey, {0x4E}},
        {D::HelpVirtualKey, {0x75}},          {D::KeypadDecimalVirtualKey, {0x63}},
        {D::KeypadPlusVirtualKey, {0x57}},    {D::KeypadMinusVirtualKey, {0x56}},
        {D::KeypadMultiplyVirtualKey, {0x55}}, {D::KeypadDivideVirtualKey, {0x54}},
        {D::Keypad0VirtualKey, {0x62}},       {D::Digit0VirtualKey, {0x27}},
        {D::SlashVirtualKey, {0x38}},         {D::BackslashVirtualKey, {0x31}},
        {D::CommaVirtualKey, {0x36}},         {D::PeriodVirtualKey, {0x37}},
        {D::SemicolonVirtualKey, {0x33}},     {D::MinusVirtualKey, {0x2D}},
        {D::EqualsVirtualKey, {0x2E}},        {D::LeftBracketVirtualKey, {0x2F}},
        {D::RightBracketVirtualKey, {0x30}},  {D::GraveVirtualKey, {0x35}},
        {D::QuoteVirtualKey, {0x34}},
    };
    // Within a run the keys step 10 apart while the usages step by one. For example, i = 2 pairs
    // F1VirtualKey + 20 with 0x3C.
    for (int i = 0; i < 12; ++i)
        t.push_back({D::VirtualKey(D::F1VirtualKey + 10 * i), {0x3A + i}});
    // Eight keys from F13VirtualKey, with usages from 0x68 up to 0x6F.
    for (int i = 0; i < 8; ++i)
        t.push_back({D::VirtualKey(D::F13VirtualKey + 10 * i), {0x68 + i}});
    // Keypad and digit keys 1 to 9 are built in one loop. Keypad0 and Digit0 are listed above
    // because their usages, 0x62 and 0x27, do not continue these runs from 0x58 and 0x1D.
    for (int i = 0; i < 9; ++i) {
        t.push_back({D::VirtualKey(D::Keypad1VirtualKey + 10 * i), {0x59 + i}});
        t.push_back({D::VirtualKey(D::Digit1VirtualKey + 10 * i), {0x1E + i}});
    }
    // Twenty-six letters from 0x04. The last, AVirtualKey + 250, pairs with 0x1D, the usage later
    // pressed for the Z monitor.
    for (int i = 0; i < 26; ++i)
        t.push_back({D::VirtualKey(D::AVirtualKey + 10 * i), {0x04 + i}});
    return t;
}

}  // namespace

TEST_F(VirtualKeys, TheConversionsKeepTheHundredAndThreeKeysAndNothingElse)
{
    std::vector<KeyUsages> table = publicTable();
    // The count guards against the table itself changing silently.
    ASSERT_EQ(103u, table.size());
    std::set<int> keys;
    for (auto const& k : table) {
        SCOPED_TRACE(k.key);
        keys.insert(k.key);
        // Every listed key must convert to the same number in both directions, public to internal
        // and back.
        EXPECT_EQ((int)k.key, (int)__pubVKToIntVK(k.key));
        EXPECT_EQ((int)k.key, (int)__intVKToPubVK(ImplDispatcher::VirtualKey((int)k.key)));
    }
    // A set of 103 proves that no two rows name the same key.
    EXPECT_EQ(103u, keys.size());
    // Raw integers that match table keys convert unchanged as well, not only named enumerators.
    EXPECT_EQ(10, (int)__pubVKToIntVK(Dispatcher::VirtualKey(10)));
    EXPECT_EQ(2470, (int)__intVKToPubVK(ImplDispatcher::VirtualKey(2470)));
    // Values off the table, including gaps between entries (5, 15) and a negative one, convert to
    // 0 in both directions.
    for (int outside : {0, 5, 15, 60, 700, 1050, 2480, -10}) {
        SCOPED_TRACE(outside);
        EXPECT_EQ(0, (int)__pubVKToIntVK(Dispatcher::VirtualKey(outside)));
        EXPECT_EQ(0, (int)__intVKToPubVK(ImplDispatcher::VirtualKey(outside)));
    }
}

TEST_F(VirtualKeys, TheHidTableAndThePublicTableGiveTheSameUsagesForEveryKey)
{
    std::set<int> listed;
    for (auto const& k : publicTable()) {
        for (int usage : k.usages) {
            SCOPED_TRACE(usage);
            listed.insert(usage);
            // Every usage in the public table must map to the key of its row, so both usages of a
            // two-usage row give one key.
            EXPECT_EQ((int)k.key, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(usage));
        }
    }
    // 108 distinct usages means no usage appears in two rows.
    EXPECT_EQ(108u, listed.size());
    // Every other usage from -1 through 256 maps to 0, which covers a negative value and values
    // just past one byte.
    for (int usage = -1; usage <= 256; ++usage) {
        if (listed.count(usage))
            continue;
        SCOPED_TRACE(usage);
        EXPECT_EQ(0, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(usage));
    }
    // The main Return key has no value; keypad Enter and its twin give Enter; both Shifts and both
    // Commands give one key.
    EXPECT_EQ(0, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(40));
    // 88 and 158 are the table's 0x58 and 0x9E, so Enter is 120 in the enum.
    EXPECT_EQ(120, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(88));
    EXPECT_EQ(120, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(158));
    // 225 and 229 are 0xE1 and 0xE5, the two Shift usages, which both give 40. 227 and 231 give
    // Command's 10 in the same way.
    EXPECT_EQ(40, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(225));
    EXPECT_EQ(40, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(229));
    EXPECT_EQ(10, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(227));
    EXPECT_EQ(10, (int)nuv::plugin::__enumVirtKeyForPlatVirtKey(231));
}

TEST_F(KeypressMonitors, IdsCountOnPerKindAndAreNeverReused)
{
    Counter a, b, c, m;
    uint32_t first = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, a.callback());
    // Ids start at 1 at the least, because 0 is the value that refused adds return.
    ASSERT_GE(first, 1u);
    // A mouse monitor added between two keypress adds does not take a keypress id, so the next
    // keypress id is still first + 1.
    uint32_t mouseFirst = impl()->addMouseMonitor(nuv::plugin::LeftMouseButton, m.callback().clone());
    EXPECT_EQ(first + 1, dispatcher()->addKeypressMonitor(Dispatcher::BVirtualKey, b.callback()));
    dispatcher()->removeKeypressMonitor(first);
    dispatcher()->removeKeypressMonitor(first + 1);
    // Both earlier ids are free again, yet the next id is first + 2: removed ids are not handed
    // out again.
    EXPECT_EQ(first + 2, dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, c.callback()));
    // The mouse counter also went up by one, unaffected by the keypress adds and removes.
    EXPECT_EQ(mouseFirst + 1, impl()->addMouseMonitor(nuv::plugin::RightMouseButton, m.callback().clone()));
    // Alone in its process (as under ctest), the test sees the counters start.
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 1) {
        EXPECT_EQ(1u, first);
        EXPECT_EQ(1u, mouseFirst);
    }
}

TEST_F(KeypressMonitors, ASecondMonitorForAKeyIsRefusedAndTheFirstKept)
{
    Counter first, second;
    uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::SpaceVirtualKey, first.callback());
    ASSERT_NE(0u, id);
    // The refused copy is not kept anywhere: LeakSanitizer would report it if it were lost.
    EXPECT_EQ(0u, dispatcher()->addKeypressMonitor(Dispatcher::SpaceVirtualKey, second.callback()));
    // A null callback for the same, already taken key is refused with 0 as well.
    EXPECT_EQ(0u, impl()->addKeypressMonitor(ImplDispatcher::SpaceVirtualKey, nullptr));

    ASSERT_TRUE(serving(1));
    // 0x2C is Space's usage in the table, so only the kept monitor can run.
    hid::press(keyboard, hid::KeyboardPage, 0x2C);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, first.runs.load());
    EXPECT_EQ(0, second.runs.load());

    uint32_t found = 0;
    std::unique_ptr<Callback> cb;
    // The lookup returns the id and a copy of the kept callback. Running that copy runs the first
    // Counter, never the refused one.
    ASSERT_TRUE(dispatcher()->getKeypressMonitor(Dispatcher::SpaceVirtualKey, found, cb));
    EXPECT_EQ(id, found);
    cb->execute();
    EXPECT_EQ(2, first.runs.load());
}

TEST_F(KeypressMonitors, ALookupGivesADistinctCopyEachTimeAndLeavesItsOutputsWithoutAMonitor)
{
    Counter counter;
    uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::EscapeVirtualKey, counter.callback());
    uint32_t found = 0;
    std::unique_ptr<Callback> one, two;
    ASSERT_TRUE(dispatcher()->getKeypressMonitor(Dispatcher::EscapeVirtualKey, found, one));
    ASSERT_TRUE(dispatcher()->getKeypressMonitor(Dispatcher::EscapeVirtualKey, found, two));
    EXPECT_EQ(id, found);
    ASSERT_TRUE(one && two);
    // Two lookups return two separate objects, not one shared pointer.
    EXPECT_NE(one.get(), two.get());
    // The monitor keeps its own: both copies still run after it is gone.
    dispatcher()->removeKeypressMonitor(id);
    // Both copies still run after removal, so each is independent of the monitor's own callback.
    one->execute();
    two->execute();
    EXPECT_EQ(2, counter.runs.load());

    Callback* held = one.get();
    // A failed lookup must leave both outputs as they were, so found is set to a marker value
    // first.
    found = 77;
    EXPECT_FALSE(dispatcher()->getKeypressMonitor(Dispatcher::EscapeVirtualKey, found, one));
    // 2480 is off the table, as the conversion test shows, so this lookup fails as well.
    EXPECT_FALSE(dispatcher()->getKeypressMonitor(Dispatcher::VirtualKey(2480), found, one));
    EXPECT_EQ(77u, found);
    // The unique_ptr still holds the same object; it was neither reset nor replaced.
    EXPECT_EQ(held, one.get());
}

TEST_F(KeypressMonitors, APressRunsItsMonitorOnceOnTheMainThread)
{
    Counter letter, enter, shift;
    dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, letter.callback());
    dispatcher()->addKeypressMonitor(Dispatcher::EnterVirtualKey, enter.callback());
    dispatcher()->addKeypressMonitor(Dispatcher::ShiftVirtualKey, shift.callback());
    ASSERT_TRUE(serving(1));

    // Each row sends one input and gives the running totals expected afterwards. Totals only rise
    // on rows whose value is 1 and whose usage has a monitor, so up (0) and repeat (2) leave the A
    // count at 1.
    struct Case {
        const char* what;
        int device;
        int usage;
        long value;
        int letter, enter, shift;
    } cases[] = {
        {"A goes down", keyboard, 0x04, 1, 1, 0, 0},
        {"A comes up", keyboard, 0x04, 0, 1, 0, 0},
        {"A repeats", keyboard, 0x04, 2, 1, 0, 0},
        {"the main Return key", keyboard, 0x28, 1, 1, 0, 0},
        {"keypad Enter", keypad, 0x58, 1, 1, 1, 0},
        {"the other Enter usage", keyboard, 0x9E, 1, 1, 2, 0},
        {"left Shift", keyboard, 0xE1, 1, 1, 2, 1},
        {"right Shift", keyboard, 0xE5, 1, 1, 2, 2},
        {"a key without a monitor", keyboard, 0x05, 1, 1, 2, 2},
        {"a usage of no key", keyboard, 0x200, 1, 1, 2, 2},
        {"a mouse button", mouse, 1, 1, 1, 2, 2},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // Input from the mouse device goes on the button page and everything else on the keyboard
        // page. The mouse row checks that a button press runs no keypress monitor.
        hid::input(c.device, c.device == mouse ? hid::ButtonPage : hid::KeyboardPage, c.usage, c.value);
        // settle() after every input makes each row's counts final before they are compared.
        ASSERT_TRUE(settle());
        EXPECT_EQ(c.letter, letter.runs.load());
        EXPECT_EQ(c.enter, enter.runs.load());
        EXPECT_EQ(c.shift, shift.runs.load());
    }
    // Summed over all three Counters, none may have run off the main thread.
    EXPECT_EQ(0, letter.offMain.load() + enter.offMain.load() + shift.offMain.load());
}

TEST_F(KeypressMonitors, NoMonitorRunsWhileTheHostIsInactive)
{
    Counter counter;
    dispatcher()->addKeypressMonitor(Dispatcher::TabVirtualKey, counter.callback());
    ASSERT_TRUE(serving(1));
    // The press made while inactive must be dropped, not held: after reactivation a single press
    // leaves the count at exactly 1.
    NSApplication::sharedApplication()->deactivate();
    hid::press(keyboard, hid::KeyboardPage, 0x2B);
    ASSERT_TRUE(settle());
    EXPECT_EQ(0, counter.runs.load());
    NSApplication::sharedApplication()->activateIgnoringOtherApps(true);
    hid::press(keyboard, hid::KeyboardPage, 0x2B);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, counter.runs.load());
}

TEST_F(KeypressMonitors, TheFirstMonitorStartsTheThreadAndRemovingTheLastEndsIt)
{
    Counter a, b;
    // No manager exists before the first monitor.
    EXPECT_EQ(0, hid::managersOpen());
    uint32_t ia = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, a.callback());
    uint32_t ib = dispatcher()->addKeypressMonitor(Dispatcher::BVirtualKey, b.callback());
    ASSERT_TRUE(serving(1));
    // Two monitors share one thread and one manager.
    EXPECT_EQ(1u, nuv::plugin::__monitorThreadCount());
    EXPECT_EQ(1, hid::managersOpen());
    // press returns 1 while a manager receives the input and 0 once none does, as the later checks
    // show.
    EXPECT_EQ(1, hid::press(keyboard, hid::KeyboardPage, 0x05));
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, b.runs.load());

    dispatcher()->removeKeypressMonitor(ia);
    // An unknown id is ignored, and removing one of two monitors leaves the run loop running.
    dispatcher()->removeKeypressMonitor(12345);
    EXPECT_EQ(1, nuvsys::runLoopsRunning());
    dispatcher()->removeKeypressMonitor(ib);
    // The thread ends in its own time after the last removal, so the check pumps instead of
    // asserting at once.
    EXPECT_TRUE(pumpUntil([] { return nuv::plugin::__monitorThreadCount() == 0 && hid::managersAlive() == 0; }));
    EXPECT_EQ(0, hid::press(keyboard, hid::KeyboardPage, 0x05));

    // A new first monitor starts a new thread.
    uint32_t again = dispatcher()->addKeypressMonitor(Dispatcher::BVirtualKey, b.callback());
    ASSERT_TRUE(serving(1));
    EXPECT_EQ(1, hid::press(keyboard, hid::KeyboardPage, 0x05));
    ASSERT_TRUE(settle());
    EXPECT_EQ(2, b.runs.load());
    dispatcher()->removeKeypressMonitor(again);
}

TEST_F(KeypressMonitors, AManagerThatCannotBeCreatedLeavesMonitorsSilent)
{
    hid::setManagerCreationFails(true);
    Counter counter;
    uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, counter.callback());
    EXPECT_NE(0u, id);
    // When creation fails, the id is still given and the monitor kept (the lookup below succeeds),
    // but the thread ends and presses reach nothing.
    EXPECT_TRUE(pumpUntil([] { return nuv::plugin::__monitorThreadCount() == 0; }));
    EXPECT_EQ(0, hid::press(keyboard, hid::KeyboardPage, 0x04));
    EXPECT_EQ(0, counter.runs.load());
    uint32_t found = 0;
    std::unique_ptr<Callback> cb;
    EXPECT_TRUE(dispatcher()->getKeypressMonitor(Dispatcher::AVirtualKey, found, cb));

    // Emptied and filled again, the map starts a thread that can make its manager now.
    hid::setManagerCreationFails(false);
    // Removing the only monitor empties the map, so the next add starts a fresh thread, which can
    // now create its manager.
    dispatcher()->removeKeypressMonitor(id);
    dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, counter.callback());
    ASSERT_TRUE(serving(1));
    hid::press(keyboard, hid::KeyboardPage, 0x04);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, counter.runs.load());
}

TEST_F(KeypressMonitors, MonitorsComeAndGoWhilePressesArrive)
{
    Counter keep, churn;
    dispatcher()->addKeypressMonitor(Dispatcher::ZVirtualKey, keep.callback());
    ASSERT_TRUE(serving(1));
    std::atomic<bool> done{false};
    // Presses of A arrive from another thread while the main thread adds and removes A's monitor
    // 1000 times.
    std::thread presser([&] {
        while (!done.load()) {
            hid::press(keyboard, hid::KeyboardPage, 0x04);
            std::this_thread::yield();
        }
    });
    for (int i = 0; i < 1000; ++i) {
        uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, churn.callback());
        // Passes between add and remove let queued presses run, sometimes while churn's monitor
        // exists. How many runs that gives is not fixed, so only the thread of each run is
        // checked.
        NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
        dispatcher()->removeKeypressMonitor(id);
        NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
    }
    done.store(true);
    presser.join();
    ASSERT_TRUE(settle());
    EXPECT_EQ(0, churn.offMain.load());
    // The thread still serves the monitor that stayed.
    hid::press(keyboard, hid::KeyboardPage, 0x1D);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, keep.runs.load());
}

TEST_F(KeypressMonitors, ShutDownEndsBothThreadsWithAPressInFlight)
{
    Counter key, button;
    dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, key.callback());
    impl()->addMouseMonitor(nuv::plugin::LeftMouseButton, button.callback().clone());
    // One keypress and one mouse monitor give two threads and two managers.
    ASSERT_TRUE(serving(2));
    EXPECT_EQ(2u, nuv::plugin::__monitorThreadCount());
    EXPECT_EQ(2, hid::managersOpen());

    // The key thread waits for the main thread to run the press, which it does not yet.
    hid::press(keyboard, hid::KeyboardPage, 0x04);
    // The main loop is not pumped during the sleep, so the press stays pending.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(1, hid::pendingValues());

    // Quitting must stop both threads and close both managers by the time it returns; the checks
    // follow with no pumping.
    host.quit();
    EXPECT_EQ(0u, nuv::plugin::__monitorThreadCount());
    EXPECT_EQ(0, hid::managersOpen());
    // The press in flight was dropped.
    ASSERT_TRUE(settle());
    EXPECT_EQ(0, key.runs.load());
    EXPECT_EQ(0, button.runs.load());
}

TEST_F(KeypressMonitors, AThreadCaughtBeforeItsRunLoopEndsWhenItsMonitorIsGone)
{
    // Parks the new thread in manager creation, before it has any run loop.
    hid::holdManagerCreation(true);
    Counter early, later;
    uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, early.callback());
    // Waits until the thread is actually parked, so the removal below lands in that window.
    ASSERT_TRUE(pumpUntil([] { return hid::threadsWaitingForCreation() == 1; }));
    // Removed before the thread has a run loop: the thread sees it and ends without serving.
    dispatcher()->removeKeypressMonitor(id);
    hid::holdManagerCreation(false);
    EXPECT_TRUE(pumpUntil([] {
        return nuv::plugin::__monitorThreadCount() == 0 && hid::managersAlive() == 0 && hid::threadsRunning() == 0;
    }));
    // The thread ended without ever starting a run loop.
    EXPECT_EQ(0, nuvsys::runLoopsRunning());

    // The next first monitor has a thread of its own, the only one.
    dispatcher()->addKeypressMonitor(Dispatcher::BVirtualKey, later.callback());
    ASSERT_TRUE(serving(1));
    // The earlier thread is gone, so the new first monitor's thread is the only one counted.
    EXPECT_EQ(1u, nuv::plugin::__monitorThreadCount());
    hid::press(keyboard, hid::KeyboardPage, 0x05);
    ASSERT_TRUE(settle());
    EXPECT_EQ(1, later.runs.load());
    EXPECT_EQ(0, early.runs.load());
}

TEST_F(KeypressMonitors, AThreadCaughtBetweenPublishingAndRunningItsLoopEndsWhenItsMonitorIsGone)
{
    // Here the thread parks in manager open, after its loop is published but before the loop runs.
    hid::holdManagerOpen(true);
    Counter counter;
    uint32_t id = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, counter.callback());
    ASSERT_TRUE(pumpUntil([] { return hid::threadsWaitingToOpen() == 1; }));
    // The loop is published but not running: a stop sent now reaches no running loop.
    dispatcher()->removeKeypressMonitor(id);
    hid::holdManagerOpen(false);
    // The thread must still notice the removal and end; runLoopsRunning() == 0 shows that it did
    // not go on serving a loop that nobody stops.
    EXPECT_TRUE(pumpUntil([] {
        return nuv::plugin::__monitorThreadCount() == 0 && hid::threadsRunning() == 0 && nuvsys::runLoopsRunning() == 0;
    }));
}

// Monitors added and removed at once, of both kinds: never more than one thread a kind, and none
// once the last monitor of a kind is gone.
TEST_F(KeypressMonitors, AddedAndRemovedAtOnceLeaveNoThreads)
{
    Counter counter;
    // Each round adds and removes one monitor of each kind with no waiting in between, racing
    // thread start-up against removal.
    for (int i = 0; i < 300; ++i) {
        uint32_t key = dispatcher()->addKeypressMonitor(Dispatcher::AVirtualKey, counter.callback());
        uint32_t button = impl()->addMouseMonitor(nuv::plugin::LeftMouseButton, counter.callback().clone());
        // Right after both adds the count may not pass 2, so a thread ended by an earlier removal
        // must not stay counted beside its replacement.
        ASSERT_LE(nuv::plugin::__monitorThreadCount(), 2u);
        dispatcher()->removeKeypressMonitor(key);
        impl()->removeMouseMonitor(button);
        // The main loop is pumped only every 50 rounds, so most rounds run with no main-loop pass
        // at all.
        if (i % 50 == 0)
            NSRunLoop::mainRunLoop()->runPass(NSDefaultRunLoopMode);
    }
    EXPECT_TRUE(pumpUntil([] {
        return nuv::plugin::__monitorThreadCount() == 0 && hid::threadsRunning() == 0 && hid::managersAlive() == 0 &&
               nuvsys::runLoopsRunning() == 0;
    }));
}

TEST_F(KeypressMonitors, NothingHappensWithoutAPluginObject)
{
    Counter counter;
    // Quitting first makes BasePlugin::instance() null for the dispatcher made below.
    host.quit();
    ASSERT_EQ(nullptr, nuv::plugin::BasePlugin::instance());
    Dispatcher loose;
    // With no plugin object, add returns 0, remove does nothing, get fails and leaves id at 9, and
    // no thread starts.
    EXPECT_EQ(0u, loose.addKeypressMonitor(Dispatcher::AVirtualKey, counter.callback()));
    loose.removeKeypressMonitor(1);
    uint32_t id = 9;
    std::unique_ptr<Callback> cb;
    EXPECT_FALSE(loose.getKeypressMonitor(Dispatcher::AVirtualKey, id, cb));
    EXPECT_EQ(9u, id);
    EXPECT_EQ(0u, nuv::plugin::__monitorThreadCount());
}

TEST_F(MouseMonitors, ButtonUsagesRunTheMonitorsOfTheirButtons)
{
    Counter left, middle;
    uint32_t first = impl()->addMouseMonitor(nuv::plugin::LeftMouseButton, left.callback().clone());
    ASSERT_NE(0u, first);
    // A refused callback stays the caller's.
    nuv::utils::Callback* refused = middle.callback().clone();
    EXPECT_EQ(0u, impl()->addMouseMonitor(nuv::plugin::LeftMouseButton, refused));
    delete refused;
    EXPECT_NE(0u, impl()->addMouseMonitor(nuv::plugin::MiddleMouseButton, middle.callback().clone()));
    ASSERT_TRUE(serving(1));

    struct Case {
        const char* what;
        int device;
        uint32_t page;
        int usage;
        long value;
        int left, middle;
    } cases[] = {
        {"button 1 on a mouse", mouse, hid::ButtonPage, 1, 1, 1, 0},
        {"button 1 comes up", mouse, hid::ButtonPage, 1, 0, 1, 0},
        {"button 3 runs the monitor of 4", mouse, hid::ButtonPage, 3, 1, 1, 1},
        {"button 2 has no monitor", mouse, hid::ButtonPage, 2, 1, 1, 1},
        {"button 4 is no button", buttons, hid::ButtonPage, 4, 1, 1, 1},
        {"a button device", buttons, hid::ButtonPage, 1, 1, 2, 1},
        {"another page", mouse, hid::KeyboardPage, 1, 1, 2, 1},
        {"a keyboard is not watched", keyboard, hid::ButtonPage, 1, 1, 2, 1},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        hid::input(c.device, c.page, c.usage, c.value);
        ASSERT_TRUE(settle());
        EXPECT_EQ(c.left, left.runs.load());
        EXPECT_EQ(c.middle, middle.runs.load());
    }
    // Neither mouse monitor may have run off the main thread.
    EXPECT_EQ(0, left.offMain.load() + middle.offMain.load());

    uint32_t id = 0;
    nuv::utils::Callback* own = nullptr;
    // The mouse lookup fills a raw pointer rather than a unique_ptr, and gives back the id from
    // the first add.
    ASSERT_TRUE(impl()->getMouseMonitor(nuv::plugin::LeftMouseButton, id, own));
    EXPECT_EQ(first, id);
    EXPECT_FALSE(impl()->getMouseMonitor(nuv::plugin::RightMouseButton, id, own));
    impl()->removeMouseMonitor(first);
    // After removal, the lookup for the left button fails.
    EXPECT_FALSE(impl()->getMouseMonitor(nuv::plugin::LeftMouseButton, id, own));
}

TEST_F(MouseMonitors, TheMouseThreadEndsWithItsLastMonitor)
{
    Counter counter;
    uint32_t id = impl()->addMouseMonitor(nuv::plugin::RightMouseButton, counter.callback().clone());
    ASSERT_TRUE(serving(1));
    EXPECT_EQ(1, hid::managersOpen());
    // A null callback for the taken button is refused as well.
    EXPECT_EQ(0u, impl()->addMouseMonitor(nuv::plugin::RightMouseButton, nullptr));
    impl()->removeMouseMonitor(id);
    EXPECT_TRUE(pumpUntil([] { return nuv::plugin::__monitorThreadCount() == 0 && hid::managersAlive() == 0; }));
    // Once the thread and manager are gone, a button press reaches nothing and press returns 0.
    EXPECT_EQ(0, hid::press(mouse, hid::ButtonPage, 2));
}
