/*
 * Tests that a brightness notification from the host re-themes each registered window kind in a
 * fixed order: control bars, then modal dialogs, floating dialogs and panels. It also checks that
 * a hidden floating dialog takes the new theme when it is next shown. A second test checks that
 * the host quitting empties the plug-in's panel and control-bar registries while leaving the
 * objects for their owners to delete.
 */
#include "framework/Sources/windows/nuvpluginControlBar.h"
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "framework/core/windows/Panel.h"
#include "platform/appkit/NSColor.h"
#include "platform/appkit/NSWindow.h"
#include "tests/panels/PanelsFixture.h"

using paneltest::Recorder;
using paneltest::RecorderHandle;

TEST_F(PanelsTest, ABrightnessChangeReThemesBarsModalDialogsFloatingDialogsAndPanelsInThatOrder)
{
    nuv::core::Panel panel("Panel", nuv::core::Size(200, 100), false, false, nuv::core::ImageIDs());
    panel.addWidget(RecorderHandle("panel"));
    nuv::plugin::FloatingDialog shown("Shown", nuv::plugin::Size(100, 80));
    nuv::plugin::FloatingDialog hidden("Hidden", nuv::plugin::Size(100, 80));
    // The log entries expected below are these Recorders' names, so the log gives the order of
    // re-theming.
    Recorder inShown("floating"), inHidden("hidden floating");
    shown.addWidget(&inShown);
    hidden.addWidget(&inHidden);
    shown.show();
    nuv::plugin::ControlBar bar(nuv::plugin::Rect(0, 0, 300, 32), 0, 0);
    Recorder inBar("bar");
    bar.addWidget(&inBar);
    nuv::plugin::ModalDialog* modal = new nuv::plugin::ModalDialog("Modal", nuv::plugin::Size(200, 100));
    Recorder inModal("modal");
    modal->addWidget(&inModal);

    CGFloat light = shown.platformFloatingDialog()->backgroundColor()->redComponent();
    Recorder::log().clear();
    host::setUIThemeDark(true);
    // The host reports the change while the modal dialog is up.
    ak::scriptModal({[&] {
        Recorder::log().clear();  // showing themes the modal dialog's controls
        host.notify("AI UI Brightness Changed Notifier");
        modal->dismiss();
    }});
    modal->show();
    EXPECT_EQ((std::vector<std::string>{"bar", "modal", "floating", "panel"}), Recorder::log());
    // The shown floating dialog takes the dark background; the hidden one takes it at its showing.
    CGFloat dark = shown.platformFloatingDialog()->backgroundColor()->redComponent();
    EXPECT_LT(dark, light);
    hidden.show();
    EXPECT_DOUBLE_EQ(dark, hidden.platformFloatingDialog()->backgroundColor()->redComponent());
    hidden.hide();
    shown.hide();
    // The stack Recorders are taken out before the modal dialog is deleted and the bar leaves
    // scope.
    modal->removeWidget(&inModal);
    delete modal;
    bar.removeWidget(&inBar);
    panel.destroy();
    host::setUIThemeDark(false);
}

TEST_F(PanelsTest, ThePluginObjectLetsGoOfBarsAndPanelsWithoutDeletingThem)
{
    nuv::core::Panel panel("Panel", nuv::core::Size(200, 100), false, false, nuv::core::ImageIDs());
    nuv::plugin::ControlBar* bar = new nuv::plugin::ControlBar(nuv::plugin::Rect(0, 0, 300, 32), 0, 0);
    // Quitting empties both registries but deletes neither the panel nor the bar.
    host.quit();
    EXPECT_TRUE(nuv::plugin::Panel::__panels.empty());
    EXPECT_TRUE(nuv::plugin::ControlBar::__controlBars.empty());
    // Still there, and still its owners' to delete.
    EXPECT_FALSE(panel.isEmpty());
    EXPECT_EQ(1u, host::panels().size());
    EXPECT_EQ(1u, host::controlBars().size());
    delete bar;
    panel.destroy();
    // Resets the host's model of panels and bars so later tests start from none.
    host::panels_model::reset();
}
