// Controls: one mouse move over a custom widget through the application's event delivery against
// calling its callback directly; a display pass of 1, 10 and 100 custom widgets each drawing a
// resource picture (decoded at every call) against drawing one decoded picture as often; and
// choosing a member of a radio group of 10, 100 and 1,000 against setting one flag per member.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/WindowStage.h"
#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/controls/nuvpluginRadioButton.h"
#include "framework/Sources/controls/nuvpluginRadioButtonGroup.h"
#include "framework/Sources/dispatch/nuvpluginBasePlugin.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/cocoa/x3b1d7e42CocoaView.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/utils/Callback.h"
#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "platform/appkit/NSData.h"
#include "platform/appkit/NSEvent.h"
#include "platform/appkit/NSGraphicsContext.h"
#include "platform/appkit/NSImage.h"
#include "platform/appkit/NSWindow.h"
#include "tests/support/EmptyApplication.h"

namespace {

// Packs four characters into one integer, first character in the high byte; it is passed with id
// 150 as the resource type in resourceData.
const int kPNGI = ('P' << 24) | ('N' << 16) | ('G' << 8) | 'I';

struct Counter {
    long n = 0;
    // Counts callback runs; the sendEvent benchmark compares this count with its iterations.
    void hit() { ++n; }
};

// Draws resource 150 into its widget.
struct Painter {
    // Not owned; the Stage owns every widget.
    nuv::plugin::CustomWidget* widget;
    void paint() { widget->drawImage(nuv::plugin::Point(2, 2), 150, 1.0); }
};

// A launched plug-in and a visible window of the panel type whose content view holds controls.
struct Stage : WindowStage {
    Stage()
    {
        ns = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(0, 0, 1000, 800), 1, 2, false);
        // Keeps close() in the destructor from freeing the window, so the release() that follows
        // is the one that frees it.
        ns->setReleasedWhenClosed(false);
        content = static_cast<x3b1d7e42CocoaView*>(alloc<x3b1d7e42CocoaView>()->initWithFrame(NSMakeRect(0, 0, 1000, 800)));
        ns->setContentView(content);
        window = new nuv::plugin::Window(content);
        window->setWindowType(1);
        NSApplication::sharedApplication()->activateIgnoringOtherApps(true);
        // The window is shown and made key before any event is sent to it.
        ns->makeKeyAndOrderFront(nullptr);
    }
    ~Stage()
    {
        // Widgets are taken out of the window before it is deleted, and only then freed with the
        // vector.
        for (auto& w : widgets)
            window->removeWidget(w.get());
        delete window;
        widgets.clear();
        content->release();
        ns->close();
        ns->release();
    }
    nuv::plugin::CustomWidget* add(nuv::plugin::Rect const& frame)
    {
        // The Stage keeps ownership; the window and the caller get a raw pointer that is valid
        // while the Stage lives.
        widgets.emplace_back(new nuv::plugin::CustomWidget(frame));
        window->addWidget(widgets.back().get());
        return widgets.back().get();
    }

    NSWindow* ns;
    x3b1d7e42CocoaView* content;
    nuv::plugin::Window* window;
    std::vector<std::unique_ptr<nuv::plugin::CustomWidget>> widgets;
};

NSEvent* moveEvent(NSWindow* w, NSPoint p)
{
    // The location is in window coordinates; timestamp, event number and click count are zero.
    return NSEvent::mouseEventWithType_location_modifierFlags_timestamp_windowNumber_context_eventNumber_clickCount_pressure(
        NSEventTypeMouseMoved, p, 0, 0, w->windowNumber(), nullptr, 0, 0, 1);
}

void BM_MouseMoveDirectCallback(benchmark::State& state)
{
    Counter c;
    std::unique_ptr<nuv::utils::Callback> cb(new nuv::utils::__Callback<Counter>(&c, &Counter::hit));
    for (auto _ : state)
        cb->execute();
    benchmark::DoNotOptimize(c.n);
}
BENCHMARK(BM_MouseMoveDirectCallback);

void BM_MouseMoveThroughSendEvent(benchmark::State& state)
{
    Stage stage;
    Counter c;
    nuv::plugin::CustomWidget* w = stage.add(nuv::plugin::Rect(100, 100, 200, 200));
    w->setMouseMoveCallback(new nuv::utils::__Callback<Counter>(&c, &Counter::hit));
    NSApplication* app = NSApplication::sharedApplication();
    NSView* view = w->platformWidget();
    // A null target view converts to window coordinates; retain keeps both events alive across the
    // loop until the releases below.
    NSEvent* a = static_cast<NSEvent*>(moveEvent(stage.ns, view->convertPoint_toView(NSMakePoint(50, 50), nullptr))->retain());
    NSEvent* b = static_cast<NSEvent*>(moveEvent(stage.ns, view->convertPoint_toView(NSMakePoint(51, 50), nullptr))->retain());
    // The entering move stays out of the timing, so every timed event is a move inside the widget.
    app->sendEvent(a);  // enters
    long i = 0;
    for (auto _ : state)
        app->sendEvent((++i & 1) ? b : a);
    // Fewer callback runs than events means some moves were not delivered to the widget.
    if (c.n < (long)state.iterations())
        state.SkipWithError("the callback did not run for each move");
    a->release();
    b->release();
}
BENCHMARK(BM_MouseMoveThroughSendEvent);

// Arg: widgets, each drawing resource 150 at scale 1.
void BM_DisplayPassDecodingEachTime(benchmark::State& state)
{
    Stage stage;
    std::vector<std::unique_ptr<Painter>> painters;
    for (int i = 0; i < state.range(0); ++i) {
        // Twenty widgets per row on a 40-point grid, each 36 points square; i = 45 lands at (200,
        // 80).
        nuv::plugin::CustomWidget* w = stage.add(nuv::plugin::Rect((i % 20) * 40, (i / 20) * 40, 36, 36));
        w->setClearsOnRedraw(false);
        // Heap Painters keep their addresses stable while the vector grows, since each draw
        // callback points at one.
        painters.emplace_back(new Painter{w});
        w->setDrawCallback(new nuv::utils::__Callback<Painter>(painters.back().get(), &Painter::paint));
    }
    for (auto _ : state) {
        // A pool per pass releases what drawing autoreleases within that pass instead of letting
        // it pile up.
        NSAutoreleasePool* pool = NSAutoreleasePool::push();
        stage.ns->display();
        pool->drain();
    }
    state.counters["widgets"] = (double)state.range(0);
}

void BM_DrawDecodedImage(benchmark::State& state)
{
    Stage stage;
    char* bytes = nullptr;
    uint32_t size = 0;
    nuv::plugin::BasePlugin::instance()->resourceData(kPNGI, 150, bytes, size);
    NSData* data = static_cast<NSData*>(alloc<NSData>()->initWithBytes_length(bytes, size));
    // NSData copies the bytes, so the buffer from resourceData can be freed at once.
    delete[] bytes;
    // The picture is decoded once here, outside the timed loop.
    NSImage* image = static_cast<NSImage*>(alloc<NSImage>()->initWithData(data));
    data->release();
    for (auto _ : state) {
        nuvappkit::DisplayList list;
        // Each pass draws into a new display list; its size is read so the drawing cannot be
        // dropped.
        NSGraphicsContext::push(NSGraphicsContext::graphicsContextWithDisplayList(&list));
        for (int i = 0; i < state.range(0); ++i)
            image->drawAtPoint_fromRect_operation_fraction(NSMakePoint(2, 2), NSZeroRect, NSCompositingOperationSourceOver, 1.0);
        NSGraphicsContext::pop();
        benchmark::DoNotOptimize(list.size());
    }
    image->release();
    state.counters["widgets"] = (double)state.range(0);
}

// Arg: members; the first two are chosen in turn.
void BM_RadioGroupSetState(benchmark::State& state)
{
    Stage stage;
    nuv::plugin::RadioButtonGroup group;
    std::vector<std::unique_ptr<nuv::plugin::RadioButton>> members;
    for (int i = 0; i < state.range(0); ++i) {
        members.emplace_back(new nuv::plugin::RadioButton(nuv::plugin::Point(0, 0), 50, "R", false));
        group.add(members.back().get());
    }
    long i = 0;
    for (auto _ : state)
        members[(size_t)(++i & 1)]->setState(nuv::plugin::RadioButton::OnState);
    state.counters["members"] = (double)state.range(0);
}

void BM_RadioGroupFlagLoop(benchmark::State& state)
{
    std::vector<char> on((size_t)state.range(0), 0);
    long i = 0;
    for (auto _ : state) {
        size_t chosen = (size_t)(++i & 1);
        for (size_t k = 0; k < on.size(); ++k)
            on[k] = k == chosen;
        benchmark::DoNotOptimize(on.data());
    }
    state.counters["members"] = (double)state.range(0);
}

}  // namespace

BENCHMARK(BM_DisplayPassDecodingEachTime)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_DrawDecodedImage)->Arg(1)->Arg(10)->Arg(100);
BENCHMARK(BM_RadioGroupSetState)->Arg(10)->Arg(100)->Arg(1000);
BENCHMARK(BM_RadioGroupFlagLoop)->Arg(10)->Arg(100)->Arg(1000);

BENCHMARK_MAIN();
