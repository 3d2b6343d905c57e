#pragma once
// A host panel whose controls a pop-up copies: the controls are the test's, added to the panel's
// implementation; the panel goes before them at the end.
#include <memory>
#include <vector>

#include "framework/Sources/controls/nuvpluginColorWell.h"
#include "framework/Sources/windows/nuvpluginBorderlessPanel.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/windows/Panel.h"
#include "tests/panels/PanelsFixture.h"

class PopupTest : public PanelsTest {
protected:
    void SetUp() override
    {
        PanelsTest::SetUp();
        panel.reset(new nuv::core::Panel("Source", nuv::core::Size(200, 120), false, false, nuv::core::ImageIDs()));
        impl = nuv::core::__accessImpl(*panel);
        ASSERT_NE(nullptr, impl);
    }

    void TearDown() override
    {
        nuv::plugin::ColorWell::__colorPickerShowing = false;
        ak::runPasses(2);
        EXPECT_TRUE(nuv::plugin::BorderlessPanel::__borderlessPanels.empty());
        if (panel)
            panel->destroy();
        panel.reset();
        controls.clear();
        PanelsTest::TearDown();
    }

    // Adds a control of the test's to the panel.
    template <class T>
    T* add(T* control)
    {
        controls.emplace_back(control);
        impl->addWidget(control);
        return control;
    }

    // The copy made from a panel control; null when there is none.
    nuv::plugin::Widget* copyOf(nuv::plugin::BorderlessPanel const& popup, nuv::plugin::Widget* source) const
    {
        for (auto const& e : popup.copies())
            if (e.second == source)
                return e.first;
        return nullptr;
    }

    template <class T>
    T* copyAs(nuv::plugin::BorderlessPanel const& popup, nuv::plugin::Widget* source) const
    {
        return dynamic_cast<T*>(copyOf(popup, source));
    }

    std::vector<std::unique_ptr<nuv::plugin::Widget>> controls;
    std::unique_ptr<nuv::core::Panel> panel;
    nuv::plugin::Panel* impl = nullptr;
};
