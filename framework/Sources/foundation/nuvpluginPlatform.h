#pragma once
// Questions about the machine, answered from the platform in the implementation's values; the
// public functions of the same names translate them.
#include <cstdint>
#include <string>

#include "framework/Sources/geometry/nuvpluginSize.h"
#include "framework/core/foundation/ClipboardData.h"

namespace nuv {
namespace plugin {

int32_t version();
std::string versionString();
// 10000 x major + 100 x minor, from the platform's AppKit version.
int32_t systemVersion();
bool browserAvailable();
// The whole frame of the main screen; zero without one.
Size screenDimensions();
// Bits 1 shift, 2 option, 4 control, 8 command.
int32_t modifierKeysPressed();
// Bits 1 primary, 2 secondary, 4 third.
int32_t mouseButtonsPressed();
// The code of the current keyboard input source (100 to 15400), 0 when unknown.
int32_t keyboardLayout();
// The language code of a layout code, 0 when it has none.
int32_t keyboardLanguageOfLayout(int32_t layout);
int32_t keyboardLanguage();
bool clipboardData(nuv::core::ClipboardData& data);
bool setClipboardData(nuv::core::ClipboardData const& data);
// Nothing to set up on this platform.
void __createUtilDlog(void* pluginRef, std::string const& pluginName);

}  // namespace plugin
}  // namespace nuv
