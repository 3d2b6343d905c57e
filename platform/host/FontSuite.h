#pragma once
// The host's "AI Font Suite" over a list of installed fonts. Each host starts with five standard
// fonts, the first the default; tests may set their own, with typefaces, names, information
// records and text-engine font references.
#include <string>
#include <vector>

#include "platform/sdk/AIFontSuite.h"

namespace host {

void installFontSuite();

// Replaces the installed fonts: names in the host's order (a name may come twice, each time a
// font of its own) and the default by its index, none when out of range.
void setInstalledFonts(std::vector<std::string> const& names, size_t defaultIndex = 0);

// The names of the installed fonts, in the host's index order.
std::vector<std::string> installedFontNames();

// A font as a test describes it. Names are UTF-8 (the typeface's in the platform encoding, which
// here is UTF-8 too).
struct FontSpec {
    std::string name;
    std::string familyName;
    std::string styleName;
    AIFontInfo info = AIFontInfo();
    // The host reports an error for the font's information (and leaves bytes in the record).
    bool infoFails = false;
};

// A new font at the end of the installed list.
AIFontKey addFont(FontSpec const& spec);
// A new typeface whose styles are the fonts given, in order: each font's style index is its
// place in the list, unless set otherwise.
AITypefaceKey addTypeface(std::string const& name, std::vector<AIFontKey> const& styles);
void setStyleIndex(AIFontKey font, ASInt16 style);
// Null for no default font.
void setDefaultFont(AIFontKey font);
AIFontKey defaultFontKey();
// A text-engine font reference that no font key belongs to (one count for the caller).
ATE::FontRef newFontRefWithoutKey();
// The name of a font key the host handed out; "" for null.
std::string fontKeyName(AIFontKey font);
// The font the user last chose, which new text gets: the default until set. Setting a key the
// host never handed out is refused.
AIFontKey currentFont();
bool setCurrentFont(AIFontKey font);
// Calls of the suite's functions by name ("GetFontInfo").
int fontCalls(std::string const& function);

}  // namespace host
