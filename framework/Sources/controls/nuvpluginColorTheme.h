#pragma once
// Grey tones for self-drawn controls, derived from the host's current interface theme.
#include <cstdint>

#include "framework/Sources/paint/nuvpluginColor.h"
#include "platform/sdk/AIUIThemeSuite.h"

namespace nuv {
namespace plugin {

// The state whose tones are wanted: 0 to 4 (0 and 2 alike); the stepper passes 1 while disabled,
// 3 while the mouse is over it and 2 otherwise.
typedef int32_t ColorThemeSet;

struct ColorTheme_Button {
    Color base, line, accent, fill;
};

struct ColorTheme_Box {
    Color base, themeColor, line, fill;
};

struct ColorTheme_Slider {
    Color color1, color2, color3, color4, color5;
};

// grey = base + (offset0 + (offset1 - offset0) * tone) / 255, into red, green and blue of out.
void uiThemeSetColorTone(double tone, float base, float offset0, float offset1, Color& out);

// Each fills the record for the set and answers whether the host shows its dark theme.
bool uiThemeGetButtonColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Button& colors);
bool uiThemeGetBoxColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Box& colors);
bool uiThemeGetSliderColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Slider& colors);

}  // namespace plugin
}  // namespace nuv
