// Panels: rebuilding a panel's flyout menu with 10, 100 and 1,000 entries (updateFlyoutMenu, marks
// carried over included) against rebuilding the same host menu through the flyout suite directly;
// and a brightness change reported by the host with 1, 10 and 100 panels of ten controls against
// calling each panel content's adjustBrightness() directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/WindowStage.h"
#include "framework/Sources/controls/nuvpluginButton.h"
#include "framework/Sources/controls/nuvpluginPopupMenu.h"
#include "framework/Sources/lists/nuvpluginEntryData.h"
#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/Sources/windows/nuvpluginWindow.h"
#include "framework/core/dispatch/Plugin.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/host/Host.h"
#include "platform/host/UIThemeSuite.h"
#include "tests/support/EmptyApplication.h"

namespace {

using nuv::plugin::Panel;

struct Stage : WindowStage {
    // Panels are cleared before controls, so each Button still exists while the panel holding it
    // is destroyed. Both go before the WindowStage teardown.
    ~Stage()
    {
        panels.clear();
        controls.clear();
    }
    Panel* addPanel()
    {
        // Titles run P0, P1 and so on, taken from the panel count before this one is added.
        panels.emplace_back(new Panel("P" + std::to_string(panels.size()), nuv::plugin::Size(240, 300), false, false,
                                      nuv::plugin::PanelImageIDs()));
        return panels.back().get();
    }

    // Controls outlive their panels.
    std::vector<std::unique_ptr<nuv::plugin::Button>> controls;
    std::vector<std::unique_ptr<Panel>> panels;
};

nuv::plugin::EntriesWidget::EntryList entries(long n)
{
    nuv::plugin::EntriesWidget::EntryList list;
    for (long i = 0; i < n; ++i)
        list.push_back(new nuv::plugin::EntryData<void*>("e" + std::to_string(i),
                                                         i % 10 == 5 ? "-" : "Entry " + std::to_string(i), nullptr));
    return list;
}

void BM_UpdateFlyoutMenu(benchmark::State& state)
{
    Stage stage;
    Panel* p = stage.addPanel();
    p->setFlyoutMenu(nuv::plugin::PopupMenu::FlyoutMenu(entries(state.range(0))));
    // Entry 0 is checked before timing, and the check after the loop makes sure updateFlyoutMenu
    // carried the mark over.
    p->checkFlyoutEntry(0, true);
    for (auto _ : state)
        p->updateFlyoutMenu();
    if (!p->flyoutEntryChecked(0))
        state.SkipWithError("the mark was lost");
}
BENCHMARK(BM_UpdateFlyoutMenu)->Arg(10)->Arg(100)->Arg(1000);

// The same host work by hand: take the items out, append them again with their texts and states.
void BM_FlyoutItemsThroughTheSuite(benchmark::State& state)
{
    Stage stage;
    AIPanelFlyoutMenuSuite* fs = nuv::plugin::acquireSuite<AIPanelFlyoutMenuSuite>();
    nuv::plugin::acquireSuite<AIUnicodeStringSuite>();
    AIPanelFlyoutMenuRef menu = nullptr;
    fs->Create(&menu);
    long n = state.range(0);
    std::vector<std::string> texts;
    for (long i = 0; i < n; ++i)
        texts.push_back(i % 10 == 5 ? "-" : "Entry " + std::to_string(i));
    for (auto _ : state) {
        // Items are removed from n down to 1, the same ids the loop below appends, so every
        // iteration rebuilds the whole menu.
        for (long id = n; id >= 1; --id)
            fs->RemoveItem(menu, (ASUInt32)id);
        for (long i = 0; i < n; ++i) {
            ASUInt32 id = (ASUInt32)(i + 1);
            if (texts[i] == "-") {
                // Separators take an id but get no text and no enabled state.
                fs->AppendSeparator(menu, id);
                continue;
            }
            // A host string is built for each item inside the timed loop, as a rebuild has to do.
            nuv::plugin::HostString text(texts[i]);
            fs->AppendItem(menu, id, text.ref());
            fs->SetItemEnabled(menu, id, 1);
        }
    }
    fs->Destroy(menu);
}
BENCHMARK(BM_FlyoutItemsThroughTheSuite)->Arg(10)->Arg(100)->Arg(1000);

void fill(Stage& stage, long panels)
{
    for (long i = 0; i < panels; ++i) {
        Panel* p = stage.addPanel();
        // Each panel gets ten buttons spaced 25 points apart from y = 10, so the last one sits at
        // y = 235, inside the 300-point panel.
        for (int c = 0; c < 10; ++c) {
            stage.controls.emplace_back(
                new nuv::plugin::Button(nuv::plugin::Point(10, 10 + 25 * c), 100, "Button", nullptr));
            // The stage keeps ownership of the button; the panel gets only the raw pointer.
            p->addWidget(stage.controls.back().get());
        }
    }
}

void BM_BrightnessChangeFromTheHost(benchmark::State& state)
{
    Stage stage;
    fill(stage, state.range(0));
    bool dark = false;
    for (auto _ : state) {
        // The theme flips on every iteration, so each notification reports a real change.
        dark = !dark;
        host::setUIThemeDark(dark);
        stage.host.notify("AI UI Brightness Changed Notifier");
    }
    // The light theme is restored so later benchmarks do not start dark.
    host::setUIThemeDark(false);
}
BENCHMARK(BM_BrightnessChangeFromTheHost)->Arg(1)->Arg(10)->Arg(100);

void BM_BrightnessDirect(benchmark::State& state)
{
    Stage stage;
    fill(stage, state.range(0));
    bool dark = false;
    for (auto _ : state) {
        dark = !dark;
        host::setUIThemeDark(dark);
        for (auto& p : stage.panels)
            p->implWindow()->adjustBrightness();
    }
    host::setUIThemeDark(false);
}
BENCHMARK(BM_BrightnessDirect)->Arg(1)->Arg(10)->Arg(100);

}  // namespace

BENCHMARK_MAIN();
