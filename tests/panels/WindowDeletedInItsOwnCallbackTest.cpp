// Every panel, window and dialog kind, from each callback one of its own methods fires: the
// callback deletes the window, and the method touches nothing of it afterwards (the sanitizers
// see to that).
#include <functional>
#include <string>

#include "framework/Sources/windows/nuvpluginControlBar.h"
#include "framework/Sources/windows/nuvpluginFloatingDialog.h"
#include "framework/Sources/windows/nuvpluginModalDialog.h"
#include "framework/Sources/windows/nuvpluginPanel.h"
#include "platform/appkit/NSWindow.h"
#include "tests/panels/PanelsFixture.h"

namespace np = nuv::plugin;
using paneltest::Counts;
using paneltest::CountingCallback;

namespace {

// A callback that deletes the window it belongs to; whether it ran is counted.
template <typename W>
nuv::utils::Callback* deleting(Counts& counts, W*& window)
{
    // The lambda captures the caller's pointer variable by reference. Clearing it here lets the
    // caller check that the callback ran, and makes the caller's own later delete act on nullptr.
    return new CountingCallback(&counts, [&window] {
        // The pointer is read and cleared before the delete, so the caller's variable already
        // holds nullptr while the destructor runs.
        W* gone = window;
        window = nullptr;
        delete gone;
    });
}

// Each case builds a fresh panel, so no case can reach a window that an earlier case deleted.
np::Panel* newPanel() { return new np::Panel("Doomed", np::Size(240, 300), true, true, np::PanelImageIDs()); }

// Each case also builds a fresh control bar, using the class's typicalHeight as its height.
np::ControlBar* newBar() { return new np::ControlBar(np::Rect(0, 0, 300, np::ControlBar::typicalHeight), 0, 0); }

// what is handed to SCOPED_TRACE, so a failed expectation names the scenario it came from.
struct Case {
    std::string what;
    // Makes the window, arms the callback with deleting(), and calls the method that fires it.
    std::function<void(Counts& counts)> run;
};

// A pointer to a member setter that takes a callback, such as &np::Panel::setShowCallback. With
// it, one template can arm a show, hide or resize callback.
template <typename W>
using Setter = void (W::*)(nuv::utils::Callback*);

// A panel or control bar, shown first when asked, whose callback set by arm deletes it while act runs.
template <typename W>
Case hosted(std::string const& what, W* (*make)(), bool shownFirst, Setter<W> arm, std::function<void(W&)> act)
{
    // The lambda captures what, make, shownFirst, arm and act by value, so the Case stays usable
    // after hosted() returns.
    return {what, [=](Counts& counts) {
                // w is the very variable that deleting() captures by reference, so it must stay a
                // local that lives until the checks below.
                W* w = make();
                // The table passes true for the hide, toggle-to-hidden and resize cases and false
                // for the show cases, so each window starts in the state its method moves away
                // from.
                if (shownFirst)
                    w->show();
                (w->*arm)(deleting(counts, w));
                // The armed callback deletes *w while act is still running. The method must not
                // touch the object afterwards, and the sanitizers check that.
                act(*w);
                // Only the callback clears w, so this fails when the method never fired it.
                EXPECT_EQ(nullptr, w);
                // If the callback never ran, this frees the window so a failing case does not leak
                // it. In the passing case w is nullptr and the delete does nothing.
                delete w;
            }};
}

// A modal dialog whose button, pressed inside its loop, runs a callback that deletes it.
Case modalButton(std::string const& title, bool ok)
{
    // title serves two purposes: it starts the case name, and it is the caption of the button the
    // script clicks.
    return {title + " of a modal dialog", [=](Counts& counts) {
                // d starts as nullptr because deleting() needs a reference to it before the dialog
                // exists. It is assigned two lines below.
                np::ModalDialog* d = nullptr;
                // The options own the callback; the dialog keeps a copy.
                np::ModalDialog::ButtonOptions with(true, deleting(counts, d), true, "");
                // The other button gets no callback, so only the pressed button can delete the
                // dialog.
                np::ModalDialog::ButtonOptions plain(true, nullptr, true, "");
                // ok decides which button position receives the deleting options. Either way, the
                // button whose caption matches title is the one that carries the callback.
                d = new np::ModalDialog("Doomed", np::Size(240, 120), ok ? with : plain, ok ? plain : with);
                // The scripted step clicks the titled button in the key window. It then runs one
                // pass and advances the clock by 0.01 so the click is handled inside the loop.
                ak::scriptModal({[=] {
                    ak::click(ak::findControlByTitle(ak::keyWindow(), title.c_str()));
                    ak::runPasses(1);
                    ak::advanceClock(0.01);
                }});
                d->show();
                EXPECT_FALSE(ak::modalScriptRanDry());
                // The deletion must have happened inside show(), through the button's callback.
                EXPECT_EQ(nullptr, d);
                delete d;
            }};
}

}  // namespace

// Each case runs in turn with its own Counts and must fire its callback exactly once.
TEST_F(PanelsTest, AWindowDeletedByACallbackOfItsOwnMethodIsNotTouchedAgain)
{
    // These are generic lambdas, so the same act works for both Panel and ControlBar.
    auto hide = [](auto& w) { w.hide(); };
    auto show = [](auto& w) { w.show(); };
    auto toggle = [](auto& w) { w.toggleVisibility(); };
    // The table only builds closures; no window exists until the loop runs a case.
    const Case cases[] = {
        hosted<np::Panel>("panel show", newPanel, false, &np::Panel::setShowCallback, show),
        hosted<np::Panel>("panel hide", newPanel, true, &np::Panel::setHideCallback, hide),
        hosted<np::Panel>("panel setVisible(true)", newPanel, false, &np::Panel::setShowCallback,
                          [](np::Panel& p) { p.setVisible(true); }),
        hosted<np::Panel>("panel setVisible(false)", newPanel, true, &np::Panel::setHideCallback,
                          [](np::Panel& p) { p.setVisible(false); }),
        hosted<np::Panel>("panel toggle to shown", newPanel, false, &np::Panel::setShowCallback, toggle),
        hosted<np::Panel>("panel toggle to hidden", newPanel, true, &np::Panel::setHideCallback, toggle),
        hosted<np::Panel>("panel setSize", newPanel, true, &np::Panel::setResizeCallback,
                          [](np::Panel& p) { p.setSize(np::Size(250, 200)); }),
        hosted<np::Panel>("panel setWidth", newPanel, true, &np::Panel::setResizeCallback,
                          [](np::Panel& p) { p.setWidth(250); }),
        hosted<np::Panel>("panel setHeight", newPanel, true, &np::Panel::setResizeCallback,
                          [](np::Panel& p) { p.setHeight(250); }),
        hosted<np::Panel>("panel setFrame", newPanel, true, &np::Panel::setResizeCallback,
                          [](np::Panel& p) { p.setFrame(np::Rect(40, 50, 260, 190)); }),
        hosted<np::ControlBar>("control bar show", newBar, false, &np::ControlBar::setShowCallback, show),
        hosted<np::ControlBar>("control bar hide", newBar, true, &np::ControlBar::setHideCallback, hide),
        hosted<np::ControlBar>("control bar toggle to shown", newBar, false, &np::ControlBar::setShowCallback, toggle),
        hosted<np::ControlBar>("control bar toggle to hidden", newBar, true, &np::ControlBar::setHideCallback, toggle),
        hosted<np::ControlBar>("control bar setWidth", newBar, true, &np::ControlBar::setResizeCallback,
                               [](np::ControlBar& b) { b.setWidth(350); }),
        {"floating dialog show", [](Counts& counts) {
             // Floating dialogs are armed through focus and blur callbacks. Here show() is the
             // call that must fire the focus callback.
             np::FloatingDialog* d = new np::FloatingDialog("Doomed", np::Size(200, 100));
             d->setFocusCallback(deleting(counts, d));
             d->show();
             EXPECT_EQ(nullptr, d);
             delete d;
         }},
        {"floating dialog hide", [](Counts& counts) {
             // The dialog is shown before the blur callback is set, so only hide() can trigger it.
             np::FloatingDialog* d = new np::FloatingDialog("Doomed", np::Size(200, 100));
             d->show();
             d->setBlurCallback(deleting(counts, d));
             d->hide();
             EXPECT_EQ(nullptr, d);
             delete d;
         }},
        modalButton("OK", true),
        modalButton("Cancel", false),
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Counts is fresh for each case, so runs reflects only the current case.
        Counts counts;
        c.run(counts);
        // A count of 0 means the method never fired the callback. A count of 2 means it fired
        // again after the window was gone.
        EXPECT_EQ(1, counts.runs);
        // This drops any scripted modal steps that were left over, so none can run during a later
        // case.
        ak::clearModalScript();
    }
}
