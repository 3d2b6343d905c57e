// The entry controls against AppKit and the standard library doing the bare part of their work:
// (1) the public setEntries of a pop-up menu against adding the same titles to an NSMenu, and
// pushing them one at a time against that setEntries; (2) a
// font menu over the host's fonts (a tenth of the names twice) against a set of the names; (3) one
// key typed into a text view, from key-down to its value-changing callback, against inserting the
// character into an NSTextView directly.
#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

#include "bench/support/BenchHost.h"
#include "framework/Sources/controls/nuvpluginTextView.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/controls/TextView.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/core/text/Font.h"
#include "platform/appkit/Automation.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSMenu.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSTextView.h"
#include "platform/appkit/NSWindow.h"
#include "platform/host/FontSuite.h"
#include "platform/host/Host.h"
#include "tests/support/EmptyApplication.h"

namespace {

// Builds n distinct titles, "Entry 0" up to "Entry n-1" in order; an n of zero or less gives an
// empty list. The AppKit baseline and both pop-up benchmarks use it, so they all add the same
// strings.
std::vector<std::string> titles(long n)
{
    std::vector<std::string> out;
    for (long i = 0; i < n; ++i)
        out.push_back("Entry " + std::to_string(i));
    return out;
}

void BM_MenuBaseline(benchmark::State& state)
{
    Pool outer;
    std::vector<std::string> names = titles(state.range(0));
    NSMenu* menu = static_cast<NSMenu*>(alloc<NSMenu>()->init());
    // One NSMenu is reused across passes. Each pass empties it before adding every title, so the
    // menu holds exactly n items after each pass instead of growing.
    for (auto _ : state) {
        // A pool per pass drains whatever the pass autoreleases, so memory stays flat however many
        // passes run.
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        menu->removeAllItems();
        for (std::string const& name : names)
            menu->addItemWithTitle_action_keyEquivalent(NSString::stringWithUTF8String(name.c_str()), SEL(), NSString::string());
        pool->drain();
    }
    menu->release();
    // Records n for Complexity(), which fits the time per pass against 100, 1,000 and 10,000.
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MenuBaseline)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

void BM_PopupSetEntries(benchmark::State& state)
{
    Pool outer;
    Launched app;
    // The entries are built once, outside the timing, and each one uses its title for both
    // strings. Only setEntries on the whole list is timed.
    std::vector<nuv::core::ListEntry> entries;
    for (std::string const& name : titles(state.range(0)))
        entries.push_back(nuv::core::ListEntry(name, name, nullptr, true));
    nuv::core::PopupMenu menu(nuv::core::Point(0, 0), 100);
    for (auto _ : state) {
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        menu.setEntries(entries);
        pool->drain();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PopupSetEntries)->Arg(100)->Arg(1000)->Arg(10000)->Complexity();

// The same entries pushed one at a time into an empty menu: each push adds its item alone, so n
// pushes cost about what one setEntries of n does (BM_PopupSetEntries is the baseline).
void BM_PopupPushEntries(benchmark::State& state)
{
    Pool outer;
    Launched app;
    std::vector<nuv::core::ListEntry> entries;
    for (std::string const& name : titles(state.range(0)))
        entries.push_back(nuv::core::ListEntry(name, name, nullptr, true));
    nuv::core::PopupMenu menu(nuv::core::Point(0, 0), 100);
    for (auto _ : state) {
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        // The menu is emptied first, so every pass pushes into an empty menu, as the comment above
        // assumes.
        menu.clearEntries();
        for (nuv::core::ListEntry const& e : entries)
            menu.pushEntry(e);
        pool->drain();
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_PopupPushEntries)->Arg(100)->Arg(1000)->Arg(3000)->Complexity();

// Every tenth name repeats the one before it: i = 9 gives "Font 8", the same as i = 8. So n = 100
// yields 90 distinct names and 10 duplicates.
std::vector<std::string> fontNames(long n)
{
    std::vector<std::string> names;
    for (long i = 0; i < n; ++i)
        names.push_back(i % 10 == 9 ? "Font " + std::to_string(i - 1) : "Font " + std::to_string(i));
    return names;
}

void BM_FontSetBaseline(benchmark::State& state)
{
    Pool outer;
    std::vector<std::string> names = fontNames(state.range(0));
    for (auto _ : state) {
        // The set is rebuilt on each pass, so every pass pays for all n inserts, duplicates
        // included. For n = 100 it ends with size 90.
        std::set<std::string> seen;
        for (std::string const& name : names)
            seen.insert(name);
        benchmark::DoNotOptimize(seen.size());
    }
}
BENCHMARK(BM_FontSetBaseline)->Arg(100)->Arg(1000);

void BM_FontMenu(benchmark::State& state)
{
    Pool outer;
    Launched app;
    // The names are installed as the host's fonts before any menu is made, so each pass reads the
    // same font list.
    host::setInstalledFonts(fontNames(state.range(0)), 0);
    nuv::core::Font initial;
    for (auto _ : state) {
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        // Each pass makes a new font menu from the installed fonts. DoNotOptimize on its entries
        // keeps the result from being discarded.
        nuv::core::PopupMenu menu = nuv::core::PopupMenu::FontMenu(nuv::core::Point(0, 0), 100, initial);
        benchmark::DoNotOptimize(menu.entries());
        pool->drain();
    }
}
BENCHMARK(BM_FontMenu)->Arg(100)->Arg(1000);

void BM_KeyBaseline(benchmark::State& state)
{
    Pool outer;
    NSTextView* view = static_cast<NSTextView*>(alloc<NSTextView>()->initWithFrame(NSMakeRect(0, 0, 200, 80)));
    long n = 0;
    for (auto _ : state) {
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        view->insertText(NSString::stringWithUTF8String("a"));
        // Every 1,000 inserts the text is cleared, so its length stays below 1,000 characters and
        // later inserts do not work on an ever longer string.
        if (++n % 1000 == 0)
            view->setString(NSString::string());
        pool->drain();
    }
    view->release();
}
BENCHMARK(BM_KeyBaseline);

// A callback that counts into a long owned by the caller. clone points at the same long, so a copy
// of it adds to the same count as the temporary passed at setValueChangingCallback.
struct Count : nuv::core::Callback {
    long* n;
    explicit Count(long* c) : n(c) {}
    void execute() const override { ++*n; }
    Count* clone() const override { return new Count(n); }
};

void BM_KeyIntoTextView(benchmark::State& state)
{
    Pool outer;
    Launched app;
    NSWindow* ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(
        NSMakeRect(100, 100, 300, 200), NSWindowStyleMaskTitled, NSBackingStoreBuffered, false);
    auto* content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(ns->contentView()->frame()));
    ns->contentView()->addSubview(content);
    auto* window = new nuv::plugin::Window(content);
    window->setWindowType(2);
    {
        nuv::core::TextView view(nuv::core::Rect(10, 10, 200, 80), "", true);
        long changes = 0;
        view.setValueChangingCallback(Count(&changes));
        window->addWidget(__accessImpl(view));
        // The window is made key and the view focused before any key is typed.
        ns->makeKeyAndOrderFront(nullptr);
        view.focus();
        long n = 0;
        for (auto _ : state) {
            NSAutoreleasePool* pool = NSAutoreleasePool::push();
            nuvappkit::automation::typeKey("a");
            // Every 1,000 keys the text is reset, as in the baseline, so the view's text stays
            // short.
            if (++n % 1000 == 0)
                view.setText("");
            pool->drain();
        }
        // Every typed key must have called the value-changing callback exactly once. Any other
        // count marks the run as an error.
        if (changes != n)
            state.SkipWithError("a key did not reach the callback");
        window->removeWidget(__accessImpl(view));
    }
    delete window;
    ns->orderOut(nullptr);
    content->release();
    ns->release();
}
BENCHMARK(BM_KeyIntoTextView);

}  // namespace

BENCHMARK_MAIN();
