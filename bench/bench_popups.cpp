// Borderless pop-ups: one full synchronisation of a pop-up with its panel (__syncAllWidgets) for
// panels of 10 and 100 controls, a list view of 10 and 1,000 entries, a three-level tree, and ten
// controls of which 0, 1 or 5 are custom widgets (each synchronisation takes a new picture of
// every custom widget); and one mouse move over a copied custom widget, forwarded to the panel's
// widget (its callback, then a full synchronisation with the picture), against one
// synchronisation of the same shown pop-up and against running the panel widget's callback
// directly, with 10 and 100 controls; and deleting n controls while a pop-up mirrors a panel of n
// controls, against deleting them while no pop-up does. Also pop-up menus and combo boxes
// changed one entry at a time (bench/support/EntryChanges.h): pushes, removals and insertions.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/EntryChanges.h"
#include "bench/support/WindowStage.h"
#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginCheckbox.h"
#include "framework/Sources/controls/nuvpluginCustomWidget.h"
#include "framework/Sources/controls/nuvpluginLabel.h"
#include "framework/Sources/controls/nuvpluginTextField.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/lists/nuvpluginHierarchicalView.h"
#include "framework/Sources/lists/nuvpluginListView.h"
#include "framework/Sources/lists/nuvpluginTreeEntryData.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/controls/ComboBox.h"
#include "framework/core/controls/PopupMenu.h"
#include "framework/core/dispatch/Plugin.h"
#include "platform/appkit/NSAutoreleasePool.h"
#include "tests/support/EmptyApplication.h"

namespace {

namespace np = nuv::plugin;
using np::Point;
using np::Rect;
using np::Size;

class Counter : public nuv::utils::Callback {
public:
    explicit Counter(long* count) : _count(count) {}
    void execute() const override { ++*_count; }
    Counter* clone() const override { return new Counter(_count); }

private:
    long* _count;
};

// A shown host panel whose controls the stage owns, and a pop-up filled from it.
struct Stage : WindowStage {
    Stage()
    {
        panel.reset(new np::Panel("Source", Size(400, 300), false, false, np::PanelImageIDs()));
        panel->show();
    }
    ~Stage()
    {
        popup.reset();
        panel.reset();
        controls.clear();
    }
    template <class T>
    T* add(T* control)
    {
        controls.emplace_back(control);
        panel->addWidget(control);
        return control;
    }
    // Labels, buttons, checkboxes and text fields in turn.
    void addPlain(long n)
    {
        for (long i = 0; i < n; ++i) {
            Point at(10 + (i % 4) * 90, 10 + (i / 4) * 22);
            switch (i % 4) {
            case 0:
                add(new np::Label(at, 80, "Label " + std::to_string(i)));
                break;
            case 1:
                add(new np::Button(at, 80, "Button", nullptr));
                break;
            case 2:
                add(new np::Checkbox(at, 80, "Check", i % 3 == 0));
                break;
            default:
                add(new np::TextField(at, 80, "text"));
            }
        }
    }
    void fill()
    {
        popup.reset(new np::BorderlessPanel(Point(0, 0), Size(100, 100)));
        popup->populateFromPanel(panel.get());
    }

    std::vector<std::unique_ptr<np::Widget>> controls;
    std::unique_ptr<np::Panel> panel;
    std::unique_ptr<np::BorderlessPanel> popup;
};

void syncLoop(benchmark::State& state, Stage& stage)
{
    stage.fill();
    for (auto _ : state) {
        NSAutoreleasePool* local = NSAutoreleasePool::push();
        stage.popup->__syncAllWidgets(true);
        local->drain();
    }
}

void BM_SyncControls(benchmark::State& state)
{
    Stage stage;
    stage.addPlain(state.range(0));
    syncLoop(state, stage);
}
BENCHMARK(BM_SyncControls)->Arg(10)->Arg(100);

void BM_SyncListView(benchmark::State& state)
{
    Stage stage;
    np::ListView::EntryList rows;
    for (long i = 0; i < state.range(0); ++i)
        rows.push_back(new np::EntryData<long>("r" + std::to_string(i), "Row " + std::to_string(i), i));
    stage.add(new np::ListView(Rect(10, 10, 200, 200), rows, 0));
    syncLoop(state, stage);
}
BENCHMARK(BM_SyncListView)->Arg(10)->Arg(1000);

// Ten top-level entries with ten children each with ten children (1,110 entries).
void BM_SyncThreeLevelTree(benchmark::State& state)
{
    Stage stage;
    np::HierarchicalView::EntryList top;
    for (int i = 0; i < 10; ++i) {
        auto* a = new np::TreeEntryData<int>("a" + std::to_string(i), "A", i);
        a->setExpanded(true);
        for (int j = 0; j < 10; ++j) {
            auto* b = new np::TreeEntryData<int>("b" + std::to_string(j), "B", j);
            b->__parent = a;
            a->children.push_back(b);
            for (int k = 0; k < 10; ++k) {
                auto* c = new np::TreeEntryData<int>("c" + std::to_string(k), "C", k);
                c->__parent = b;
                b->children.push_back(c);
            }
        }
        top.push_back(a);
    }
    stage.add(new np::HierarchicalView(Rect(10, 10, 200, 200), top, std::vector<int>{0}));
    syncLoop(state, stage);
}
BENCHMARK(BM_SyncThreeLevelTree);

// Ten controls, the given number of them custom widgets that draw a few shapes.
void BM_SyncWithCustomWidgets(benchmark::State& state)
{
    Stage stage;
    long custom = state.range(0);
    long draws = 0;
    for (long i = 0; i < custom; ++i) {
        auto* w = stage.add(new np::CustomWidget(Rect(10 + i * 45, 150, 40, 30)));
        w->setDrawCallback(new Counter(&draws));
    }
    stage.addPlain(10 - custom);
    syncLoop(state, stage);
}
BENCHMARK(BM_SyncWithCustomWidgets)->Arg(0)->Arg(1)->Arg(5);

struct MouseStage : Stage {
    explicit MouseStage(long others = 9)
    {
        source = add(new np::CustomWidget(Rect(10, 150, 40, 30)));
        source->setMouseMoveCallback(new Counter(&moves));
        addPlain(others);
        fill();
        for (auto const& e : popup->copies())
            if (e.second == source)
                copy = dynamic_cast<np::CustomWidget*>(e.first);
    }
    np::CustomWidget* source = nullptr;
    np::CustomWidget* copy = nullptr;
    long moves = 0;
};

// One synchronisation of the shown pop-up that BM_ForwardedMouseMove moves over: the mouse move
// is forwarded and runs one of these (with the panel widget's callback).
void BM_SyncShownMouseStage(benchmark::State& state)
{
    MouseStage stage(state.range(0) - 1);
    stage.popup->show();
    for (auto _ : state) {
        NSAutoreleasePool* local = NSAutoreleasePool::push();
        stage.popup->__syncAllWidgets(true);
        local->drain();
    }
}
BENCHMARK(BM_SyncShownMouseStage)->Arg(10)->Arg(100);

void BM_ForwardedMouseMove(benchmark::State& state)
{
    MouseStage stage(state.range(0) - 1);
    if (!stage.copy) {
        state.SkipWithError("no copy");
        return;
    }
    stage.popup->show();
    double x = 0;
    for (auto _ : state) {
        NSAutoreleasePool* local = NSAutoreleasePool::push();
        stage.copy->mouseMove(Point(x, 5), nuv::core::ModifierKey(0));
        x = x < 30 ? x + 1 : 0;
        local->drain();
    }
    if (stage.moves != (long)state.iterations())
        state.SkipWithError("the panel widget's callback did not run once per move");
}
BENCHMARK(BM_ForwardedMouseMove)->Arg(10)->Arg(100);

void BM_PanelCallbackDirectly(benchmark::State& state)
{
    MouseStage stage;
    nuv::utils::Callback* callback = stage.source->mouseMoveCallback();
    for (auto _ : state) {
        benchmark::DoNotOptimize(callback);
        callback->execute();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PanelCallbackDirectly);

// n controls deleted while a pop-up shows copies of a panel of n controls (second argument 1), or
// while no pop-up does (0): finding that a control has no copies is a look-up, not a scan.
void BM_DeleteControls(benchmark::State& state)
{
    long n = state.range(0);
    Stage stage;
    stage.addPlain(n);
    if (state.range(1))
        stage.fill();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::unique_ptr<np::Widget>> doomed;
        for (long i = 0; i < n; ++i)
            doomed.emplace_back(new np::Label(Point(0, 0), 80, "Gone"));
        state.ResumeTiming();
        NSAutoreleasePool* local = NSAutoreleasePool::push();
        doomed.clear();
        local->drain();
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DeleteControls)->Args({100, 0})->Args({100, 1})->Args({1600, 0})->Args({1600, 1});

nuv::core::PopupMenu* newPopup(std::vector<nuv::core::ListEntry> const& entries)
{
    return new nuv::core::PopupMenu(nuv::core::Point(0, 0), 120, entries, 0);
}

nuv::core::ComboBox* newCombo(std::vector<nuv::core::ListEntry> const& entries)
{
    return new nuv::core::ComboBox(nuv::core::Point(0, 0), 120, entries, 0);
}

void BM_PopupPushEntries(benchmark::State& state)
{
    WindowStage stage;
    pushEvery<nuv::core::PopupMenu>(state, newPopup);
}
BENCHMARK(BM_PopupPushEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_ComboPushEntries(benchmark::State& state)
{
    WindowStage stage;
    pushEvery<nuv::core::ComboBox>(state, newCombo);
}
BENCHMARK(BM_ComboPushEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_PopupRemoveEntries(benchmark::State& state)
{
    WindowStage stage;
    removeEvery<nuv::core::PopupMenu>(state, newPopup);
}
BENCHMARK(BM_PopupRemoveEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_ComboRemoveEntries(benchmark::State& state)
{
    WindowStage stage;
    removeEvery<nuv::core::ComboBox>(state, newCombo);
}
BENCHMARK(BM_ComboRemoveEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_PopupInsertEntries(benchmark::State& state)
{
    WindowStage stage;
    insertEvery<nuv::core::PopupMenu>(state, newPopup);
}
BENCHMARK(BM_PopupInsertEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_ComboInsertEntries(benchmark::State& state)
{
    WindowStage stage;
    insertEvery<nuv::core::ComboBox>(state, newCombo);
}
BENCHMARK(BM_ComboInsertEntries)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_VectorRemovals(benchmark::State& state) { vectorRemovals(state); }
BENCHMARK(BM_VectorRemovals)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

void BM_VectorInsertions(benchmark::State& state) { vectorInsertions(state); }
BENCHMARK(BM_VectorInsertions)->Arg(1000)->Arg(2000)->Arg(4000)->Complexity();

}  // namespace

BENCHMARK_MAIN();
