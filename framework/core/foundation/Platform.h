#pragma once
// Questions about the machine the host runs on, and the clipboard as text.
#include <cstdint>
#include <string>

#include "framework/core/dispatch/ModifierKey.h"
#include "framework/core/dispatch/MouseButton.h"
#include "framework/core/foundation/ClipboardData.h"
#include "framework/core/foundation/KeyboardLanguage.h"
#include "framework/core/foundation/KeyboardLayout.h"
#include "framework/core/foundation/SystemVersion.h"
#include "framework/core/geometry/Size.h"

namespace nuv {
namespace core {

// The framework's version number and its text ("0.7.2").
int32_t version();
std::string versionString();
SystemVersion systemVersion();
bool browserAvailable();
// The whole frame of the main screen, in points.
Size screenDimensions();
ModifierKey modifierKeysPressed();
MouseButton mouseButtonsPressed();
KeyboardLayout keyboardLayout();
KeyboardLanguage keyboardLanguage();
// Reads the clipboard's strings, joined by line feeds; false (data untouched) without a clipboard.
bool clipboardData(ClipboardData& data);
// Replaces the clipboard's content with data's text; false for a value holding nothing.
bool setClipboardData(ClipboardData const& data);

}  // namespace core
}  // namespace nuv
