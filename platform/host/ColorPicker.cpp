/*
 * Runs the modal colour picker: runColorPicker logs the colour, puts up a key window, asks the
 * installed handler for the answer, then takes the window down and hands key status back. gPicker
 * holds the picker that is up, for colorPickerShowing.
 */
#include "platform/host/ColorPicker.h"

#include "platform/appkit/NSApplication.h"
#include "platform/appkit/NSString.h"
#include "platform/appkit/NSWindow.h"

namespace host {

namespace {

ColorPickerHandler& handler()
{
    // Created once and never deleted, so it stays usable during static destruction.
    static auto* h = new ColorPickerHandler;
    return *h;
}

std::vector<AIColor>& log()
{
    static auto* offered = new std::vector<AIColor>;
    return *offered;
}

NSWindow* gPicker = nullptr;

}  // namespace

void setColorPickerHandler(ColorPickerHandler h) { handler() = std::move(h); }

const std::vector<AIColor>& colorPickerLog() { return log(); }

void clearColorPickerLog() { log().clear(); }

bool colorPickerShowing() { return gPicker != nullptr; }

bool runColorPicker(AIColor& color)
{
    log().push_back(color);
    NSWindow* previousKey = NSApplication::sharedApplication()->keyWindow();
    // Retained so it stays a live object while the picker is up.
    if (previousKey)
        previousKey->retain();
    NSWindow* picker = alloc<NSWindow>()->initWithContentRect_styleMask_backing_defer(NSMakeRect(200, 200, 320, 240), 1, 2, false);
    picker->setReleasedWhenClosed(false);
    picker->setTitle(NSString::stringWithUTF8String("Color Picker"));
    // The outer picker is kept so that a nested run puts it back on return.
    NSWindow* outer = gPicker;
    gPicker = picker;
    picker->makeKeyAndOrderFront(nullptr);
    AIColor chosen = color;
    // The handler is copied before the call, so one that installs another handler while running
    // stays alive until it returns.
    ColorPickerHandler h = handler();
    bool confirmed = h && h(color, chosen);
    picker->orderOut(nullptr);
    picker->close();
    picker->release();
    gPicker = outer;
    // The key status goes back to the window that had it, if it is still up.
    if (previousKey) {
        if (previousKey->isVisible() && previousKey->canBecomeKeyWindow())
            previousKey->makeKeyAndOrderFront(nullptr);
        previousKey->release();
    }
    if (confirmed)
        color = chosen;
    return confirmed;
}

}  // namespace host
