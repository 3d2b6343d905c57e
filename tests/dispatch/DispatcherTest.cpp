/*
 * Tests the plug-in's message dispatcher against a simulated host. They cover the result codes of
 * Dispatcher::message, refusal of a message type while it is running, and notifier fan-out when
 * notifiers are unregistered or registered mid-delivery. They also cover timer destruction, tick
 * rounding, shared handles, and cleanup as documents close. The Launched fixture launches the
 * plug-in and makes a current document. It registers notifiers and timers through addNotifier and
 * addTimer, keeping them in vectors that TearDown unregisters (destroying the timers) before the
 * base checks run. Hook lambdas record what ran, so each test compares counts or sequences.
 */
#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "framework/Sources/art/nuvpluginCurrentDocument.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/dispatch/nuvpluginDispatcher.h"
#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/Sources/dispatch/nuvpluginTimer.h"
#include "framework/Sources/prefs/nuvpluginIllustratorDictionary.h"
#include "framework/core/art/HitData.h"
#include "framework/core/art/IntArtData.h"
#include "framework/core/dispatch/CustomMessage.h"
#include "framework/core/dispatch/Notifier.h"
#include "framework/core/dispatch/NotifyMessage.h"
#include "framework/core/dispatch/Timer.h"
#include "framework/core/dispatch/TimerMessage.h"
#include "platform/host/DocumentViewSuite.h"
#include "platform/host/HostDocument.h"
#include "tests/dispatch/DispatchFixture.h"

using namespace nuv::core;

namespace {

// Zeroes the whole record before setting timer, so any other field the dispatcher reads is
// defined; a null handle gives a record that no registered timer matches.
AITimerMessage timerRecord(AITimerHandle t)
{
    AITimerMessage r;
    std::memset(&r, 0, sizeof r);
    r.timer = t;
    return r;
}

// Runs a hook. The copy a notifier holds (the first one made) notes, when it goes with the last
// object of its notifier, whether a message was still being handled then.
class NotingCallback : public nuv::core::Callback {
public:
    NotingCallback(Hook* hook, std::vector<bool>* goneWhileHandling, int copies = 0)
        : _hook(hook), _gone(goneWhileHandling), _copies(copies)
    {
    }
    ~NotingCallback() override
    {
        // The object the test builds has depth 0, and copies of copies have depth 2 or more.
        // Recording only at depth 1 gives one entry per notifier: true when some message type was
        // still marked executing at that moment.
        if (_copies == 1)
            _gone->push_back(!nuv::core::__messageMethodTypesExecing.empty());
    }
    void execute() const override { _hook->run(); }
    // Each clone keeps the same hook and record vector but one more copy, so depth rather than
    // identity picks the recorder.
    NotingCallback* clone() const override { return new NotingCallback(_hook, _gone, _copies + 1); }

private:
    Hook* _hook;
    std::vector<bool>* _gone;
    int _copies;
};

class Launched : public DispatchTest {
protected:
    void SetUp() override
    {
        DispatchTest::SetUp();
        host.launch();
        ASSERT_NE(nullptr, Plugin::instance());
        // Reserving keeps emplace_back from reallocating, which would move the elements and leave
        // the references that addNotifier and addTimer return dangling; a test registering more
        // than 16 would lose that.
        notifiers.reserve(16);  // the tests keep references into both
        timers.reserve(16);
        doc = host.newDocument("doc");
        host.setCurrentDocument(doc);
    }
    void TearDown() override
    {
        // Everything is unregistered, and each timer destroyed, before the base TearDown, whose
        // checks expect no outstanding host objects.
        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(n);
        for (auto& t : timers) {
            dispatcher()->unregisterTimer(t);
            t.destroy();
        }
        notifiers.clear();
        timers.clear();
        DispatchTest::TearDown();
    }

    Notifier& addNotifier(NotifierType type, Hook& hook) { return addNotifier(type, hook.callback()); }
    Notifier& addNotifier(NotifierType type, nuv::core::Callback const& callback)
    {
        // The notifier is stored first and the stored element is registered, so the dispatcher and
        // the test refer to the same object the test later unregisters or empties.
        notifiers.emplace_back(type, callback);
        dispatcher()->registerNotifier(notifiers.back());
        return notifiers.back();
    }
    Timer& addTimer(const std::string& name, double delay, Hook& hook)
    {
        timers.emplace_back(name, delay, hook.callback());
        dispatcher()->registerTimer(timers.back());
        return timers.back();
    }

    AIDocumentHandle doc = nullptr;
    std::vector<Notifier> notifiers;
    std::vector<Timer> timers;
};

}  // namespace

TEST_F(Launched, ResultCodesOfThePublicDispatcher)
{
    int ran = 0;
    Hook hook([&] { ++ran; });
    Timer& t = addTimer("T", 1.0, hook);
    AITimerMessage rec = timerRecord(t.aiTimerHandle());
    AITimerMessage unknown = timerRecord(nullptr);
    SPMessageData plain;
    std::memset(&plain, 0, sizeof plain);

    // A null message, type 0 and type 15 all answer MessageTypeUnknown without running the hook;
    // only the valid record of a known type makes ran 1.
    EXPECT_EQ(Dispatcher::MessageTypeUnknown, dispatcher()->message(TimerGoMessageType, nullptr));
    EXPECT_EQ(Dispatcher::MessageTypeUnknown, dispatcher()->message((MessageType)0, &rec));
    EXPECT_EQ(Dispatcher::MessageTypeUnknown, dispatcher()->message((MessageType)15, &rec));
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(TimerGoMessageType, &rec));
    EXPECT_EQ(1, ran);
    // A handle no registered timer matches, and later a deactivated timer, both give
    // MessageNotHandled without running the hook.
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(TimerGoMessageType, &unknown));
    t.deactivate();
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(TimerGoMessageType, &rec));
    EXPECT_EQ(1, ran);
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message("Odd Caller", "Odd Selector", &plain));
    // A callback under the AI Menu caller and AI Go selector is refused, while the unfamiliar pair
    // is accepted and the host's send then runs the hook a second time.
    EXPECT_FALSE(dispatcher()->registerMessageCallback("AI Menu", "AI Go", hook.callback()));
    EXPECT_TRUE(dispatcher()->registerMessageCallback("Odd Caller", "Odd Selector", hook.callback()));
    EXPECT_EQ(kNoErr, host.send("Odd Caller", "Odd Selector"));
    EXPECT_EQ(2, ran);
    // After this send, lastMessage still answers the custom message, unlike the notify below,
    // which leaves it null.
    auto* custom = dynamic_cast<CustomMessage*>(dispatcher()->lastMessage());
    ASSERT_NE(nullptr, custom);
    EXPECT_EQ("Odd Caller", custom->caller());
    EXPECT_EQ(CustomMessageType, custom->type());
    dispatcher()->unregisterMessageCallback("Odd Caller", "Odd Selector");
    // With the callback unregistered, the same pair falls back to MessageNotHandled.
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message("Odd Caller", "Odd Selector", &plain));
}

TEST_F(Launched, AMessageTypeThatIsRunningIsRefusedAndTheGuardSurvivesAThrow)
{
    int inner = -1;
    int ran = 0;
    Timer* other = nullptr;
    Hook hook([&] {
        ++ran;
        // This runs inside the TimerGo handling for A and sends a TimerGo for B; it is refused
        // with MessageReentered, so the thrower never runs here and ran stays 1.
        AITimerMessage rec = timerRecord(other->aiTimerHandle());
        inner = dispatcher()->message(TimerGoMessageType, &rec);
    });
    Hook thrower([&] { throw std::runtime_error("handler failed"); });
    Timer& t = addTimer("A", 1.0, hook);
    Timer& b = addTimer("B", 1.0, thrower);
    other = &b;
    EXPECT_EQ(kNoErr, host.sendTimer(t.aiTimerHandle()));
    EXPECT_EQ(Dispatcher::MessageReentered, inner);
    EXPECT_EQ(1, ran);

    // A throwing handler: the entry point catches it, and the type is not refused afterwards.
    EXPECT_EQ(kNoErr, host.sendTimer(b.aiTimerHandle()));
    // The execing flag and type set are cleared although B's handler threw, so the next TimerGo
    // for A is handled normally.
    EXPECT_FALSE(__messageMethodExecing);
    EXPECT_TRUE(__messageMethodTypesExecing.empty());
    AITimerMessage rec = timerRecord(t.aiTimerHandle());
    // A's callback is replaced by counter, so the reentering hook no longer runs and ran goes from
    // 1 to 2.
    other = &t;
    Hook counter([&] { ++ran; });
    t.setCallback(counter.callback());
    EXPECT_EQ(Dispatcher::MessageHandled, dispatcher()->message(TimerGoMessageType, &rec));
    EXPECT_EQ(2, ran);
}

TEST_F(Launched, NotificationsFanOutOneMessagePerNotifierInRegistrationOrder)
{
    std::vector<std::string> seen;
    Notifier* a = nullptr;
    Notifier* c = nullptr;
    auto check = [&](const char* who, Notifier** self) {
        auto* m = dynamic_cast<NotifyMessage*>(dispatcher()->lastMessage());
        // '+' when lastMessage inside the handler is a NotifyMessage for the very notifier being
        // run, showing that each notifier gets a message of its own.
        seen.push_back(std::string(who) + (m && *m->notifier() == **self ? "+" : "-"));
    };
    Hook ha([&] { check("a", &a); });
    Hook hb([&] { seen.push_back("b"); });
    Hook hc([&] { check("c", &c); });
    Hook hz([&] { seen.push_back("z"); });
    notifiers.reserve(8);
    a = &addNotifier(DocumentOpenedNotifierType, ha);
    // The deactivated notifier stays registered but is skipped during delivery, which is why "b"
    // never appears.
    addNotifier(DocumentOpenedNotifierType, hb).deactivate();
    c = &addNotifier(DocumentOpenedNotifierType, hc);
    addNotifier(DocumentClosedNotifierType, hz);
    dispatcher()->registerNotifier(*a);  // the same notifier again is refused
    // However many plug-in notifiers share a type, the host holds one active subscription for it.
    EXPECT_EQ(1, host.activeNotifiersOfType("AI Document Opened Notifier"));
    // The returned pointers are heap copies the caller deletes; the count of 3 includes the
    // inactive notifier and not the refused duplicate.
    std::vector<Notifier*> listed = dispatcher()->registeredNotifiersOfType(DocumentOpenedNotifierType);
    EXPECT_EQ(3u, listed.size());
    for (auto* n : listed)
        delete n;

    // One host notification fans out to both active notifiers in registration order, and
    // lastMessage is null again once delivery ends.
    EXPECT_EQ(1, host.notify("AI Document Opened Notifier"));
    EXPECT_EQ((std::vector<std::string>{"a+", "c+"}), seen);
    EXPECT_EQ(nullptr, dispatcher()->lastMessage());

    // Unregistering the last notifier of a type ends the host subscription.
    EXPECT_TRUE(dispatcher()->unregisterNotifier(notifiers[3]));
    EXPECT_EQ(0, host.activeNotifiersOfType("AI Document Closed Notifier"));
    // A second unregister of the same notifier returns false.
    EXPECT_FALSE(dispatcher()->unregisterNotifier(notifiers[3]));
}

TEST_F(Launched, ANestedMessageLeavesTheOuterNotifyMessageAlive)
{
    int timerRuns = 0;
    Hook tick([&] {
        ++timerRuns;
        EXPECT_NE(nullptr, dynamic_cast<TimerMessage*>(dispatcher()->lastMessage()));
    });
    Timer& t = addTimer("Nested", 1.0, tick);
    std::vector<std::string> seen;
    Hook outer([&] {
        Message* before = dispatcher()->lastMessage();
        // A timer message and a notification of another type, both sent from inside the Opened
        // delivery, run, and the outer NotifyMessage is lastMessage again afterwards.
        host.sendTimer(t.aiTimerHandle());
        host.notify("AI Document Closed Notifier");  // another notifier type is delivered
        auto* after = dynamic_cast<NotifyMessage*>(dispatcher()->lastMessage());
        seen.push_back(after == before && after && after->notifier()->type() == DocumentOpenedNotifierType ? "same" : "lost");
        // The same notifier type inside its own delivery is refused.
        seen.push_back(host.notify("AI Document Opened Notifier") ? "sent" : "none");
    });
    Hook closed([&] { seen.push_back("closed"); });
    notifiers.reserve(4);
    addNotifier(DocumentOpenedNotifierType, outer);
    addNotifier(DocumentClosedNotifierType, closed);
    // Outer runs once: the nested Opened notify reaches the host ("sent") but does not run outer
    // again, so timerRuns stays 1.
    host.notify("AI Document Opened Notifier");
    EXPECT_EQ(1, timerRuns);
    EXPECT_EQ((std::vector<std::string>{"closed", "same", "sent"}), seen);
}

TEST_F(Launched, ANotifierUnregisteredDuringItsOwnDeliveryIsSafe)
{
    int runs = 0;
    notifiers.reserve(4);
    Hook self([&] {
        ++runs;
        dispatcher()->unregisterNotifier(notifiers[0]);
        // Emptying the slot drops the test's handle mid-delivery, yet the second notifier still
        // runs, and the next notification skips the first.
        notifiers[0] = Notifier();
    });
    int secondRuns = 0;
    Hook second([&] { ++secondRuns; });
    addNotifier(DocumentOpenedNotifierType, self);
    addNotifier(DocumentOpenedNotifierType, second);
    host.notify("AI Document Opened Notifier");
    EXPECT_EQ(1, runs);
    EXPECT_EQ(1, secondRuns);
    host.notify("AI Document Opened Notifier");
    EXPECT_EQ(1, runs);
    EXPECT_EQ(2, secondRuns);
    // With the last plug-in notifier of the type gone, the framework's own subscription is active
    // again under its own name.
    dispatcher()->unregisterNotifier(notifiers[1]);
    // The framework's own comes back: it hears every opening.
    EXPECT_EQ(1, host.activeNotifiersOfType("AI Document Opened Notifier"));
    EXPECT_NE(nullptr, host.notifierNamed("NUVDocOpenedNotifierTest_Plugin.aip"));
}

// Mended: unregistering a notifier during a delivery erased it from the list the delivery walked
// by index, so the next one missed the notification. A delivery reaches every notifier registered
// when it began that is still registered at its turn; one registered meanwhile waits for the next.
TEST_F(Launched, ADeliveryReachesEveryNotifierStillRegisteredAtItsTurn)
{
    // runs lists the expected counts in the first delivery. For example, in "A unregisters C,
    // later", A runs first and removes C, so B runs and C is skipped, giving 1, 1, 0, 0; removing
    // a notifier whose turn has passed changes nothing.
    struct Case {
        const char* name;
        int actor;                  // whose handler acts (0 to 2: A, B, C)
        std::vector<int> unregister;
        bool registerD;
        std::vector<int> runs;      // A, B, C, D in the delivery
    } cases[] = {
        {"A unregisters itself", 0, {0}, false, {1, 1, 1, 0}},
        {"B unregisters itself", 1, {1}, false, {1, 1, 1, 0}},
        {"C unregisters itself", 2, {2}, false, {1, 1, 1, 0}},
        {"B unregisters A, earlier", 1, {0}, false, {1, 1, 1, 0}},
        {"A unregisters C, later", 0, {2}, false, {1, 1, 0, 0}},
        {"A unregisters B and C", 0, {1, 2}, false, {1, 0, 0, 0}},
        {"B unregisters all", 1, {0, 1, 2}, false, {1, 1, 0, 0}},
        {"A registers D", 0, {}, true, {1, 1, 1, 0}},
        {"A unregisters itself and registers D", 0, {0}, true, {1, 1, 1, 0}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> runs(4, 0);
        std::vector<bool> goneWhileHandling;
        std::unique_ptr<NotingCallback> forD;
        bool acted = false;
        std::vector<std::unique_ptr<Hook>> hooks;
        for (int k = 0; k < 4; ++k)
            hooks.emplace_back(new Hook([&, k] {
                ++runs[k];
                if (k != c.actor || acted)
                    return;
                acted = true;
                for (int u : c.unregister) {
                    dispatcher()->unregisterNotifier(notifiers[u]);
                    notifiers[u] = Notifier();  // what the dispatcher kept is all that is left
                }
                if (c.registerD)
                    addNotifier(DocumentOpenedNotifierType, *forD);
            }));
        // forD must exist before any delivery, because the actor's hook passes *forD to
        // addNotifier.
        forD.reset(new NotingCallback(hooks[3].get(), &goneWhileHandling));
        for (int k = 0; k < 3; ++k)
            addNotifier(DocumentOpenedNotifierType, NotingCallback(hooks[k].get(), &goneWhileHandling));
        host.notify("AI Document Opened Notifier");
        EXPECT_EQ(c.runs, runs);
        // A notifier unregistered meanwhile goes only once the message is done with.
        EXPECT_EQ(0, std::count(goneWhileHandling.begin(), goneWhileHandling.end(), true));
        // The next delivery reaches exactly those still registered, D included.
        std::vector<int> before = runs;
        host.notify("AI Document Opened Notifier");
        for (int k = 0; k < 4; ++k) {
            bool gone = std::find(c.unregister.begin(), c.unregister.end(), k) != c.unregister.end();
            // For the second delivery, A to C run unless unregistered and D runs only if
            // registered; "B unregisters all" thus adds nothing to A, B or C.
            bool registered = k < 3 ? !gone : c.registerD;
            EXPECT_EQ(before[k] + (registered ? 1 : 0), runs[k]) << k;
        }
        // Every slot is unregistered and the vector cleared, so the next row starts with no
        // plug-in notifiers.
        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(n);
        notifiers.clear();
    }
}

TEST_F(Launched, ATimerDestroyedDuringItsCallbackOrWhileRegisteredIsNeverUsedAgain)
{
    int runs = 0;
    timers.reserve(4);
    Hook self([&] {
        ++runs;
        timers[0].destroy();
    });
    Hook plain([&] { ++runs; });
    // A zero delay is a period of 0 ticks; one tick of host time fires it once, and the destroy
    // inside stops the host timer, so the old handle later runs nothing.
    Timer& a = addTimer("Self", 0.0, self);
    AITimerHandle handleA = a.aiTimerHandle();
    host.advance(1.0 / 60);
    EXPECT_EQ(1, runs);
    EXPECT_FALSE(host.timerNamed("Self")->active);
    EXPECT_EQ(kNoErr, host.sendTimer(handleA));
    EXPECT_EQ(1, runs);

    Timer& b = addTimer("Plain", 1.0, plain);
    AITimerHandle handleB = b.aiTimerHandle();
    b.destroy();  // still registered
    AITimerMessage rec = timerRecord(handleB);
    // A timer destroyed while still registered answers nothing, so its old handle gives
    // MessageNotHandled and runs stays 1.
    EXPECT_EQ(Dispatcher::MessageNotHandled, dispatcher()->message(TimerGoMessageType, &rec));
    EXPECT_EQ(1, runs);
}

TEST_F(Launched, ADisplacedAutomaticNotifierIsStoppedAndSwallowsNothing)
{
    int runs = 0;
    Hook changed([&] { ++runs; });
    // The framework keeps its own Changed subscription; the plug-in's notifier takes its place
    // rather than adding another, so the count stays 1.
    EXPECT_EQ(1, host.activeNotifiersOfType("AI Document Changed Notifier"));
    addNotifier(DocumentChangedNotifierType, changed);
    EXPECT_EQ(1, host.activeNotifiersOfType("AI Document Changed Notifier"));
    host.notify("AI Document Changed Notifier");
    EXPECT_EQ(1, runs);
    host.notify("AI Document Changed Notifier");  // the same document again is dropped
    EXPECT_EQ(1, runs);
    // With a different current document, the next Changed notification passes again, so runs goes
    // to 2.
    host.setCurrentDocument(host.newDocument("other"));
    host.notify("AI Document Changed Notifier");
    EXPECT_EQ(2, runs);

    // The last one gone, the automatic notifier comes back.
    dispatcher()->unregisterNotifier(notifiers[0]);
    notifiers.clear();
    EXPECT_EQ(1, host.activeNotifiersOfType("AI Document Changed Notifier"));
    EXPECT_NE(nullptr, nuv::plugin::BasePlugin::instance()->dispatcher()->notifierByName(
                           "NUVDocChangedNotifierTest_Plugin.aip"));
}

TEST_F(Launched, WithNoDocumentOnlyTheListedNotificationsPass)
{
    std::vector<std::string> seen;
    Hook opened([&] { seen.push_back("opened"); });
    Hook closed([&] { seen.push_back("closed"); });
    notifiers.reserve(4);
    addNotifier(DocumentOpenedNotifierType, opened);
    addNotifier(DocumentClosedNotifierType, closed);
    // With no current document, Opened is dropped and Closed is still delivered.
    host.setCurrentDocument(nullptr);
    host.notify("AI Document Opened Notifier");
    host.notify("AI Document Closed Notifier");
    EXPECT_EQ((std::vector<std::string>{"closed"}), seen);
}

TEST_F(Launched, AViewChangeOfADocumentWithoutViewsRunsNothing)
{
    int runs = 0;
    Hook viewChanged([&] { ++runs; });
    addNotifier(DocumentViewChangedNotifierType, viewChanged);
    const char* const type = "AI Document View Changed Notifier";

    // notify returns 1 even when nothing runs, as after the views close, so only the run count
    // shows what passed.
    EXPECT_EQ(1, host.notify(type));
    EXPECT_EQ(1, runs);

    // The user closes the document's only view: it stays open without one.
    while (AIDocumentViewHandle view = host::documentView(doc))
        ASSERT_TRUE(host::closeView(view));
    EXPECT_EQ(1, host.notify(type));
    EXPECT_EQ(1, runs);

    // No current document also runs nothing; once a view is opened on the current document again,
    // the notification passes and runs becomes 2.
    host.setCurrentDocument(nullptr);
    host.notify(type);
    EXPECT_EQ(1, runs);

    host.setCurrentDocument(doc);
    ASSERT_NE(nullptr, host::openView(doc));
    host.notify(type);
    EXPECT_EQ(2, runs);
}

// The host period in ticks expected for a timer delay in seconds, at 60 ticks per second.
struct TickCase {
    double seconds;
    int ticks;
};

TEST_F(Launched, TimerPeriodsRoundToTicksAndAnInactiveTimerIsNotSent)
{
    Hook none([] {});
    // 0.02 s is 1.2 ticks, giving 1, and 0.025 s is 1.5, giving 2, so halves round up; delay()
    // then reports ticks/60, e.g. 2/60 for 0.025.
    const TickCase cases[] = {{0.0, 0}, {0.02, 1}, {0.025, 2}, {0.5, 30}, {1.0, 60}};
    for (auto const& c : cases) {
        // Each Timer here is never registered with the dispatcher, yet the host timer exists from
        // construction; it is destroyed before the next case.
        Timer t("Period " + std::to_string(c.seconds), c.seconds, none.callback());
        ASSERT_FALSE(t.isEmpty());
        EXPECT_EQ(c.ticks, host.timerNamed(t.name())->period) << c.seconds;
        EXPECT_DOUBLE_EQ(c.ticks / 60.0, t.delay());
        t.destroy();
    }
    int runs = 0;
    Hook tick([&] { ++runs; });
    Timer& t = addTimer("Quarter", 0.25, tick);
    // 0.25 s is 15 ticks, so one second fires four times; once deactivated, the host sends nothing
    // at all, as the empty message log shows.
    host.advance(1.0);
    EXPECT_EQ(4, runs);
    t.deactivate();
    host.clearMessageLog();
    host.advance(1.0);
    EXPECT_EQ(4, runs);
    EXPECT_TRUE(host.messageLog().empty());
    // At 0.5 s, 30 ticks, another second adds two runs, taking 4 to 6.
    t.setDelay(0.5);
    t.activate();
    host.advance(1.0);
    EXPECT_EQ(6, runs);
}

TEST_F(Launched, SharedTimerAndNotifierHandles)
{
    Hook none([] {});
    Timer a("Shared", 1.0, none.callback());
    // Copies share one timer: deactivating the copy deactivates the original, and destroying one
    // leaves the other empty with a null handle.
    Timer b(a);
    EXPECT_TRUE(a == b);
    b.deactivate();
    EXPECT_FALSE(a.active());
    a.destroy();
    EXPECT_TRUE(b.isEmpty());
    EXPECT_EQ(nullptr, b.aiTimerHandle());
    EXPECT_TRUE(Timer() == Timer());

    Notifier n1(DocumentOpenedNotifierType, none.callback());
    // Two notifiers built alike are unequal; equality follows the shared object, which a copy
    // shares, not the type and callback.
    Notifier n2(DocumentOpenedNotifierType, none.callback());
    Notifier copy = n1;
    EXPECT_TRUE(copy == n1);
    EXPECT_FALSE(n1 == n2);
    copy.deactivate();
    EXPECT_FALSE(n1.active());
    EXPECT_TRUE(Notifier() == Notifier());
    EXPECT_TRUE(Notifier().isEmpty());
}

// Mended: the document dictionary the current-document object keeps goes back to the host as its
// document closes, after the plug-in's own about-to-close handling (which may still read it); left
// until later, its value could name another document's object by then.
TEST_F(Launched, TheKeptDocumentDictionaryGoesBackAsItsDocumentCloses)
{
    bool read = false;
    // Releases the dictionary right after reading it, so the check adds no lasting reference; it
    // answers only whether one was there.
    auto kept = [] {
        nuv::plugin::CurrentDocument* current = nuv::plugin::Illustrator::instance()->currentDocument();
        nuv::plugin::IllustratorDictionary* d = current ? current->dictionary() : nullptr;
        if (d)
            d->release();
        return d != nullptr;
    };
    Hook hook([&] { read = kept(); });
    // The first pass closes with only the framework's handling, the second with a plug-in About To
    // Close notifier; read may be true only in the second.
    for (bool own : {false, true}) {
        SCOPED_TRACE(own ? "the plug-in's notifier" : "the framework's");
        if (own)
            addNotifier(DocumentAboutToCloseNotifierType, hook);
        AIDocumentHandle closing = host.newDocument("closing");
        host.setCurrentDocument(closing);
        ASSERT_TRUE(kept());
        read = false;
        ASSERT_TRUE(host.closeDocument(closing));
        // The document's own reference only.
        EXPECT_EQ(1, host.data().dictionaryCountAtClose(closing));
        EXPECT_EQ(own, read);
    }
}

// The host frees a closing document's art too, however the document closes: a hit the plug-in
// holds on it answers no hit from then on.
TEST_F(Launched, AHitOnAClosedDocumentsArtAnswersNoHit)
{
    AIDocumentHandle closing = host.newDocument("closing");
    host.setCurrentDocument(closing);
    host::HostDocument& d = *host.documentModel();
    // A one-point path at (10, 0) is placed in the first layer's group, so an anchor-point hit at
    // that point finds it before the close.
    AIArtHandle path = d.newArt(kArtTypePath, AIRealRect{0, 0, 0, 0});
    AIRealPoint p = {10, 0};
    d.art(path)->segments = {AIPathSegment{p, p, p, true}};
    ASSERT_TRUE(d.tree.place(path, kPaintOrderInsideOnTop, d.layers.nth(0)->group));
    {
        nuv::core::Art art(path);
        nuv::core::HitData hit(&art, nuv::core::ArtboardPoint(10, 0), nuv::core::AnchorPointRequest, 1, false);
        ASSERT_TRUE(hit.hit());
        ASSERT_TRUE(host.closeDocument(closing));
        // The same HitData and Art, not rebuilt, report no hit and invalid once the document has
        // closed.
        EXPECT_FALSE(hit.hit());
        EXPECT_FALSE(art.valid());
    }
    // With art, the only wrapper, gone at the block's end, the registry map is null again, so
    // nothing of the closed document stays registered.
    EXPECT_EQ(nullptr, nuv::core::__IntArtData::Registry::__map);
}
