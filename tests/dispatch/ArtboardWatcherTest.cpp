/*
 * Tests for the artboard watcher. Notifiers registered for the artboard added, removed, changed
 * and current-artboard types are counted through hooks, and the host clock is advanced by pass().
 * Before each test the fixture gives the document three artboards. watch() stores each notifier in
 * a vector and registers that stored object, and TearDown unregisters whatever is still in the
 * vector. The first pass after watching begins, or after a document switch, only records the
 * artboards and fires nothing.
 */
#include "framework/core/dispatch/Notifier.h"
#include "platform/host/ArtboardSuite.h"
#include "tests/dispatch/RunningFixture.h"

using namespace nuv::core;

namespace {

class Watching : public Running {
protected:
    void SetUp() override
    {
        Running::SetUp();
        for (int i = 0; i < 3; ++i)
            host::addArtboard(doc, "AB" + std::to_string(i), board(i));
        // watch() hands out references into this vector. Reserving room keeps those references
        // valid while a test holds at most eight notifiers, which matters because the third test
        // keeps one of them across a later watch().
        notifiers.reserve(8);
    }
    void TearDown() override
    {
        // Notifiers must be unregistered before the base teardown. A test that has already
        // unregistered and cleared them leaves this loop empty.
        for (auto& n : notifiers)
            dispatcher()->unregisterNotifier(n);
        notifiers.clear();
        Running::TearDown();
    }

    // Each board is 500 wide and 500 tall, and boards sit 1000 apart so they never overlap. For
    // example, i = 2 spans x from 2000 to 2500 and y from 0 to -500.
    static AIRealRect board(int i) { return AIRealRect{(AIReal)(1000 * i), 0, (AIReal)(1000 * i + 500), -500}; }

    Notifier& watch(NotifierType type, Hook& hook)
    {
        // The notifier is stored first and then registered, so the dispatcher holds the vector's
        // element rather than a temporary.
        notifiers.emplace_back(type, hook.callback());
        dispatcher()->registerNotifier(notifiers.back());
        return notifiers.back();
    }

    // Three timer calls hold exactly one working pass of the watcher.
    void pass() { host.advance(3.0 / 60.0); }

    std::vector<Notifier> notifiers = std::vector<Notifier>();
};

}  // namespace

TEST_F(Watching, AddedAndRemovedArtboardsFireOncePerPass)
{
    int added = 0, removed = 0, changed = 0;
    Hook onAdd([&] { ++added; });
    Hook onRemove([&] { ++removed; });
    Hook onChange([&] { ++changed; });
    watch(ArtboardAddedNotifierType, onAdd);
    pass();  // takes the picture
    EXPECT_EQ(0, added);

    host::addArtboard(doc, "AB3", board(3));
    pass();
    EXPECT_EQ(1, added);
    host::addArtboard(doc, "AB4", board(4));
    host::addArtboard(doc, "AB5", board(5));
    pass();
    // Adding two artboards in one pass fires the hook once, so the count rises from 1 to 2, not 3.
    EXPECT_EQ(2, added);
    // A pass with no edits fires nothing.
    pass();
    EXPECT_EQ(2, added);

    watch(ArtboardRemovedNotifierType, onRemove);
    watch(ArtboardChangedNotifierType, onChange);
    host::removeArtboard(doc, 0);
    pass();
    // The last identifier disappears, and the artboards that moved down differ from their records.
    EXPECT_EQ(1, removed);
    EXPECT_EQ(1, changed);
    EXPECT_EQ(2, added);
}

TEST_F(Watching, ChangesBeyondTheToleranceAndOfTheCurrentArtboard)
{
    int changed = 0, current = 0;
    Hook onChange([&] { ++changed; });
    Hook onCurrent([&] { ++current; });
    watch(ArtboardChangedNotifierType, onChange);
    watch(CurrentArtboardChangedNotifierType, onCurrent);
    pass();

    struct Case {
        const char* what;
        std::function<void()> edit;
        int changes;
    } cases[] = {
        {"renamed", [&] { host::setArtboardName(doc, 1, "Renamed"); }, 1},
        {"moved by less than the tolerance", [&] { host::setArtboardBounds(doc, 0, AIRealRect{0.00005f, 0, 500, -500}); }, 0},
        // (0.0001 itself is just below the tolerance in the host's single precision)
        {"moved by more than the tolerance", [&] { host::setArtboardBounds(doc, 0, AIRealRect{0.00011f, 0, 500, -500}); }, 1},
        {"ruler origin moved", [&] { host::setArtboardRulerOrigin(doc, 2, AIRealPoint{5, 5}); }, 1},
        {"nothing", [] {}, 0},
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        // The count is reset for each case, so every expectation covers only that case's single
        // pass.
        changed = 0;
        c.edit();
        pass();
        EXPECT_EQ(c.changes, changed);
    }
    EXPECT_EQ(0, current);
    host::setCurrentArtboard(doc, 2);
    pass();
    EXPECT_EQ(1, current);
    host::setCurrentArtboard(doc, -1);  // none: nothing fires and the last one is kept
    pass();
    host::setCurrentArtboard(doc, 2);
    pass();
    // Clearing the current artboard and then choosing board 2 again fires nothing, because 2 was
    // already the remembered one.
    EXPECT_EQ(1, current);

    // Another document: the pass that takes its picture fires nothing.
    AIDocumentHandle other = host.newDocument("other");
    host::addArtboard(other, "X", board(0));
    host::addArtboard(other, "Y", board(1));
    host::setCurrentArtboard(other, 1);
    host.setCurrentDocument(other);
    changed = 0;
    pass();
    EXPECT_EQ(0, changed);
    // The other document's current artboard differs from the last one seen, yet switching
    // documents only records the new state.
    EXPECT_EQ(1, current);
    // Closing every document forgets the picture; reopening takes a new one, again silently.
    host.setCurrentDocument(nullptr);
    pass();
    host.setCurrentDocument(doc);
    pass();
    EXPECT_EQ(0, changed);
    EXPECT_EQ(1, current);
}

TEST_F(Watching, ATypeStaysWatchedWhileAnyOfItsNotifiersIsRegistered)
{
    int first = 0, second = 0;
    Hook one([&] { ++first; });
    Hook two([&] { ++second; });
    Notifier& a = watch(ArtboardChangedNotifierType, one);
    watch(ArtboardChangedNotifierType, two);
    pass();
    // The second notifier of the same type keeps the type watched, so a rename still reaches hook
    // two.
    EXPECT_TRUE(dispatcher()->unregisterNotifier(a));
    host::setArtboardName(doc, 0, "Renamed");
    pass();
    EXPECT_EQ(0, first);
    EXPECT_EQ(1, second);

    // An inactive notifier is skipped; the watcher stops with the last notifier of the last type.
    notifiers.back().deactivate();
    host::setArtboardName(doc, 0, "Again");
    pass();
    EXPECT_EQ(1, second);
    for (auto& n : notifiers)
        dispatcher()->unregisterNotifier(n);
    notifiers.clear();
    // The watcher's timer is looked up by name to check that it stopped once no notifiers remain.
    _t_AITimerOpaque* timer = host.timerNamed("Test Plugin __NUV_CORE_ARTBOARD_TIMER");
    ASSERT_NE(nullptr, timer);
    EXPECT_FALSE(timer->active);
}

TEST_F(Watching, ACallbackThatClosesTheDocumentEndsThePass)
{
    int added = 0, changed = 0;
    Hook onAdd([&] {
        ++added;
        host.setCurrentDocument(nullptr);
    });
    Hook onChange([&] { ++changed; });
    watch(ArtboardAddedNotifierType, onAdd);
    watch(ArtboardChangedNotifierType, onChange);
    pass();
    host::addArtboard(doc, "AB3", board(3));
    host::setArtboardName(doc, 0, "Renamed");
    pass();
    // The added hook closes the document, so the rename in the same pass never reaches the changed
    // hook.
    EXPECT_EQ(1, added);
    EXPECT_EQ(0, changed);
}
