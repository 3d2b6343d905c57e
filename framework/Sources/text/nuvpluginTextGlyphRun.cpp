/*
 * Answers a composed glyph run's metrics, counts and per-glyph data by asking the host wrapper at
 * each call; nothing is cached. Glyph IDs and origins are reached by index, with a bounds check
 * against the host array's size. Related objects come back through their interned factories.
 * contents reads charCount units through the shared text reader.
 */
#include "framework/Sources/text/nuvpluginTextGlyphRun.h"

#include "framework/Sources/geometry/nuvpluginArtboardPoint.h"
#include "framework/Sources/text/nuvpluginFont.h"
#include "framework/Sources/text/nuvpluginTextCharFeatures.h"
#include "framework/Sources/text/nuvpluginTextContents.h"
#include "framework/Sources/text/nuvpluginTextLine.h"

namespace nuv {
namespace plugin {

TextGlyphRun::TextGlyphRun(ATE::GlyphRunRef const& ref) : __TextInterned<TextGlyphRun, ATE::GlyphRunRef, ATE::IGlyphRun, ATE::GlyphRunSuite>(ref) {}

double TextGlyphRun::maxCapHeight() const { return __wrapper.GetMaxCapHeight(); }
double TextGlyphRun::minCapHeight() const { return __wrapper.GetMinCapHeight(); }
double TextGlyphRun::underlineThickness() const { return __wrapper.GetUnderlineThickness(); }
double TextGlyphRun::underlinePosition() const { return __wrapper.GetUnderlinePosition(); }
double TextGlyphRun::distToBaseline() const { return __wrapper.GetDistanceToBaseline(); }
double TextGlyphRun::spaceGlyphWidth() const { return __wrapper.GetSpaceGlyphWidth(); }
double TextGlyphRun::tracking() const { return __wrapper.GetTracking(); }
double TextGlyphRun::descent() const { return __wrapper.GetDescent(); }
double TextGlyphRun::ascent() const { return __wrapper.GetAscent(); }
ATE::GlyphOrientation TextGlyphRun::glyphOrientation() const { return __wrapper.GetGlyphOrientation(); }
int TextGlyphRun::charCount() const { return __wrapper.GetCharacterCount(); }
// The glyph count and the character count are separate host values and need not agree.
int TextGlyphRun::glyphCount() const { return __wrapper.GetSize(); }

int TextGlyphRun::glyphIDCount() const { return __wrapper.GetGlyphIDs().GetSize(); }

bool TextGlyphRun::glyphID(int index, int& id) const
{
    // The host array is fetched once here for the size and again below for the item.
    if (index < 0 || index >= glyphIDCount())
        return false;
    id = __wrapper.GetGlyphIDs().Item(index);
    return true;
}

int TextGlyphRun::originsCount() const { return __wrapper.GetOrigins().GetSize(); }

bool TextGlyphRun::origin(int index, ArtboardPoint& point) const
{
    if (index < 0 || index >= originsCount())
        return false;
    // ArtboardPoint converts the host point; only x and y are copied into the caller's point.
    ArtboardPoint p(__wrapper.GetOrigins().Item(index));
    point.x = p.x;
    point.y = p.y;
    return true;
}

Font* TextGlyphRun::flattenedFont() const
{
    ATE::IFont font = __wrapper.GetFlattenedFont();
    // A null host font gives null without a factory call; otherwise the factory adds one use, or
    // answers null if its suite is missing.
    return font.IsNull() ? nullptr : Font::acquire(font.GetRef());
}

TextCharFeatures* TextGlyphRun::charFeatures() const
{
    ATE::ICharFeatures f = __wrapper.GetCharFeatures();
    return f.IsNull() ? nullptr : TextCharFeatures::acquire(f.GetRef());
}

TextLine* TextGlyphRun::textLine() const
{
    ATE::ITextLine l = __wrapper.GetTextLine();
    return l.IsNull() ? nullptr : TextLine::acquire(l.GetRef());
}

std::string TextGlyphRun::contents(std::string const& lineEnding) const
{
    // charCount sizes the buffer at charCount + 1 units.
    return __textContents(__wrapper, charCount(), lineEnding);
}

}  // namespace plugin
}  // namespace nuv
