/*
 * Answers the theme queries from one light or dark flag and a fixed grey table. Each colour is
 * built from a single table entry, picked by theme, selector and index.
 */
#include "platform/host/UIThemeSuite.h"

#include "platform/host/SuiteCatalogue.h"

namespace host {

namespace {

bool gDark = false;

// [dark][selector][index]: background, (unused), frame, text, field background.
const float kGreys[2][2][5] = {
    {{0.94f, 0.0f, 0.70f, 0.10f, 1.0f}, {0.96f, 0.0f, 0.72f, 0.12f, 0.98f}},
    {{0.20f, 0.0f, 0.35f, 0.85f, 0.15f}, {0.26f, 0.0f, 0.38f, 0.88f, 0.18f}},
};

ASBoolean isDark() { return gDark ? 1 : 0; }

AIErr themeColor(AIUIThemeSelector selector, ASInt32 index, AIUIThemeColor* color)
{
    if (!color)
        return kSPBadParameterError;
    // Only selectors 0 and 1 are accepted, and only indices 0, 2, 3 and 4. Index 1 is the unused
    // slot.
    if ((selector != 0 && selector != 1) || index < 0 || index > 4 || index == 1)
        return kSPBadParameterError;
    // For example, dark theme, selector 1, index 3 gives 0.88. The first component is 1.0, and the
    // other three are g.
    float g = kGreys[gDark ? 1 : 0][selector][index];
    *color = AIUIThemeColor{1.0f, g, g, g};
    return kNoErr;
}

}  // namespace

void setUIThemeDark(bool dark) { gDark = dark; }

void installUIThemeSuite()
{
    // Each install starts light again.
    gDark = false;
    AIUIThemeSuite& s = suiteTable<AIUIThemeSuite>();
    s.IsUIThemeDark = isDark;
    s.GetUIThemeColor = themeColor;
}

}  // namespace host
