/*
 * Turns the host's theme colours into grey tones for self-drawn controls. Each getter reads a base
 * grey from the host and places it on a tone scale for the light or dark theme. It then writes
 * each colour as that base shifted by an offset pair blended by the tone, choosing the pair by
 * state set and theme. All three getters answer whether the dark theme is on.
 */
#include "framework/Sources/controls/nuvpluginColorTheme.h"

#include "framework/Sources/dispatch/nuvpluginIllustrator.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

namespace {

struct Pair {
    float offset0, offset1;
};

// The host's colour for the selector and component, into a colour that starts opaque black; the
// host's answer is not tested (an untouched colour reads as black).
AIUIThemeColor hostColor(AIUIThemeSelector selector, int component)
{
    AIUIThemeColor color = {1.0f, 0.0f, 0.0f, 0.0f};
    AIUIThemeSuite* theme = acquireSuite<AIUIThemeSuite>();
    if (theme && theme->GetUIThemeColor)
        theme->GetUIThemeColor(selector, component, &color);
    return color;
}

// Where the base grey lies within the host's range of the theme.
double toneOf(bool dark, float base)
{
    // A linear rescale of base with its own subtraction and divisor for each theme; the result is
    // not clamped.
    return dark ? (base - 0.2) / 0.12549019607843137 : (base - 0.6823529411764706) / 0.15294117647058825;
}

void put(double tone, float base, Pair p, Color& out) { uiThemeSetColorTone(tone, base, p.offset0, p.offset1, out); }

}  // namespace

void uiThemeSetColorTone(double tone, float base, float offset0, float offset1, Color& out)
{
    // Example: tone 0.5, base 0.5 and offsets -92 and -114 give 0.5 + (-92 + (-22 * 0.5)) / 255 =
    // 0.5 - 103 / 255, about 0.096. Only red, green and blue are written; the colour's opacity
    // stays as it was.
    double grey = base + (offset0 + (offset1 - offset0) * tone) / 255.0;
    out.r = out.g = out.b = grey;
}

bool uiThemeGetButtonColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Button& colors)
{
    bool dark = Illustrator::instance()->uiThemeDark();
    float base = hostColor(selector, 0).red;
    double tone = toneOf(dark, base);
    // Offsets 0 and 0 copy the base grey unchanged.
    put(tone, base, {0, 0}, colors.base);
    // line, accent, fill for sets 0/2, 1, 3, 4; light then dark.
    static const Pair kTable[2][4][3] = {
        {{{-92, -114}, {38, 34}, {55, 35}},
         {{-46, -57}, {21, 15}, {18, 9}},
         {{-92, -114}, {38, 41}, {68, 41}},
         {{-92, -114}, {-88, -12}, {-33, -48}}},
        {{{-25, -38}, {28, 39}, {17, 30}},
         {{-18, -26}, {12, 18}, {6, 10}},
         {{-25, -38}, {41, 51}, {30, 29}},
         {{-25, -38}, {23, 24}, {-3, -10}}},
    };
    int row = -1;
    switch (set) {
    case 0:
    case 2: row = 0; break;
    case 1: row = 1; break;
    case 3: row = 2; break;
    case 4: row = 3; break;
    default: break;
    }
    // A set outside 0 to 4 leaves line, accent and fill untouched; only base is written.
    if (row >= 0) {
        Pair const* p = kTable[dark ? 1 : 0][row];
        put(tone, base, p[0], colors.line);
        put(tone, base, p[1], colors.accent);
        put(tone, base, p[2], colors.fill);
    }
    return dark;
}

bool uiThemeGetBoxColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Box& colors)
{
    bool dark = Illustrator::instance()->uiThemeDark();
    float base = hostColor(selector, 0).red;
    AIUIThemeColor themed = hostColor(selector, 1);
    colors.themeColor = Color(themed.red, themed.green, themed.blue, themed.alpha);
    double tone = toneOf(dark, base);
    put(tone, base, {0, 0}, colors.base);
    // Sets 0 to 4 share one pair per colour; other sets get only base and the theme colour.
    if (set >= 0 && set <= 4) {
        put(tone, base, dark ? Pair{-13, -19} : Pair{-46, -57}, colors.line);
        put(tone, base, dark ? Pair{13, 13} : Pair{10, 13}, colors.fill);
    }
    return dark;
}

bool uiThemeGetSliderColors(AIUIThemeSelector selector, ColorThemeSet set, ColorTheme_Slider& colors)
{
    bool dark = Illustrator::instance()->uiThemeDark();
    float base = hostColor(selector, 0).red;
    double tone = toneOf(dark, base);
    // color1, color2, color3, color4, color5 for sets 0/2, 1, 3/4; light then dark.
    static const Pair kTable[2][3][5] = {
        {{{-92, -114}, {-46, -61}, {-92, -114}, {40, 24}, {-28, -34}},
         {{-41, -51}, {-20, -23}, {-43, -53}, {0, 0}, {0, 0}},
         {{-92, -114}, {-46, -61}, {-92, -114}, {52, 36}, {-3, -4}}},
        {{{-25, -38}, {-15, -22}, {-25, -38}, {11, 23}, {-5, -8}},
         {{-15, -23}, {0, -7}, {-23, -24}, {0, 0}, {0, 0}},
         {{-25, -38}, {-15, -22}, {-25, -38}, {24, 36}, {-1, -2}}},
    };
    int row = -1;
    switch (set) {
    case 0:
    case 2: row = 0; break;
    case 1: row = 1; break;
    case 3:
    case 4: row = 2; break;
    // An unknown set returns before any colour is written.
    default: return dark;
    }
    Pair const* p = kTable[dark ? 1 : 0][row];
    put(tone, base, p[0], colors.color1);
    put(tone, base, p[1], colors.color2);
    put(tone, base, p[2], colors.color3);
    put(tone, base, p[4], colors.color5);
    put(tone, base, p[3], colors.color4);
    // The disabled slider has no highlight.
    if (row == 1)
        colors.color5.opacity = 0;
    return dark;
}

}  // namespace plugin
}  // namespace nuv
