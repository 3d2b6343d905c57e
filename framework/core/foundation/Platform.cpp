/*
 * Forwards questions about the host machine to the plugin layer and turns its raw integers into
 * the public enumerations. Values outside the ranges those enumerations cover become their "No..."
 * value, and unknown flag bits are dropped.
 */
#include "framework/core/foundation/Platform.h"

#include "framework/Sources/foundation/nuvpluginPlatform.h"

namespace nuv {
namespace core {

int32_t version() { return nuv::plugin::version(); }

std::string versionString() { return nuv::plugin::versionString(); }

SystemVersion systemVersion()
{
    int32_t v = nuv::plugin::systemVersion();
    // Accepted values are the multiples of 100 from 100300 to 101300; e.g. 100900 passes, while
    // 100950 and 101400 give NoSystemVersion.
    bool known = v >= 100300 && v <= 101300 && v % 100 == 0;
    return known ? SystemVersion(v) : NoSystemVersion;
}

bool browserAvailable() { return nuv::plugin::browserAvailable(); }

Size screenDimensions() { return __accessCtor(nuv::plugin::screenDimensions()); }

ModifierKey modifierKeysPressed()
{
    int32_t pressed = nuv::plugin::modifierKeysPressed();
    ModifierKey keys = ModifierKey(0);
    // Only the four listed key bits are copied, so any other bit in the raw mask is dropped. With
    // nothing pressed the result stays ModifierKey(0).
    for (ModifierKey k : {ShiftModifierKey, OptionModifierKey, ControlModifierKey, CommandModifierKey})
        if (pressed & k)
            keys |= k;
    return keys;
}

MouseButton mouseButtonsPressed()
{
    int32_t pressed = nuv::plugin::mouseButtonsPressed();
    MouseButton buttons = MouseButton(0);
    // The same filtering for the three mouse buttons; no known button pressed gives
    // MouseButton(0).
    for (MouseButton b : {LeftMouseButton, RightMouseButton, MiddleMouseButton})
        if (pressed & b)
            buttons |= b;
    return buttons;
}

KeyboardLayout keyboardLayout()
{
    int32_t v = nuv::plugin::keyboardLayout();
    // Any value that is not a multiple of 100 from 100 to 15400 becomes NoKeyboardLayout.
    return v >= 100 && v <= 15400 && v % 100 == 0 ? KeyboardLayout(v) : NoKeyboardLayout;
}

KeyboardLanguage keyboardLanguage()
{
    int32_t v = nuv::plugin::keyboardLanguage();
    // The same rule in steps of 10 from 10 to 790, with anything else giving NoKeyboardLanguage.
    return v >= 10 && v <= 790 && v % 10 == 0 ? KeyboardLanguage(v) : NoKeyboardLanguage;
}

bool clipboardData(ClipboardData& data) { return nuv::plugin::clipboardData(data); }

bool setClipboardData(ClipboardData const& data) { return nuv::plugin::setClipboardData(data); }

}  // namespace core
}  // namespace nuv
