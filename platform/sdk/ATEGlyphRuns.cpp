/*
 * Gives the composed-text wrappers their bodies: the glyph-runs iterator, the glyph-ID, point and
 * line arrays, a glyph run's metrics and parts, and a text line's baselines and runs. Each method
 * passes its own reference to the matching suite global and hands back either a plain value or a
 * new wrapper around a returned reference. A caller goes from ITextLine::GetGlyphRunsIterator
 * through IsNotDone, Item and Next to each IGlyphRun, then asks the run for its arrays and reads
 * them with GetSize and Item.
 */
#include "platform/sdk/ATEGlyphRuns.h"

#include "platform/sdk/ATEWrapperSupport.h"

namespace ATE {

ATE_DEFINE_COUNTED(IGlyphRunsIterator, GlyphRunsIteratorRef, __nuvplugin_sGlyphRunsIterator)
ATE_DEFINE_NULL_DEFAULT(IGlyphRunsIterator)
bool IGlyphRunsIterator::IsNotDone() const
{
    // Any nonzero ATEBool8 from the engine counts as not done, not just 1.
    ATE_GET(ATEBool8, 0, __nuvplugin_sGlyphRunsIterator, IsNotDone)
    return value != 0;
}
void IGlyphRunsIterator::Next() { __check(__need(__nuvplugin_sGlyphRunsIterator)->Next(_ref)); }
IGlyphRun IGlyphRunsIterator::Item() const { ATE_GET_REF(IGlyphRun, GlyphRunRef, __nuvplugin_sGlyphRunsIterator, Item) }

ATE_DEFINE_COUNTED(IArrayGlyphID, ArrayGlyphIDRef, __nuvplugin_sArrayGlyphID)
ATE_DEFINE_NULL_DEFAULT(IArrayGlyphID)
ASInt32 IArrayGlyphID::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sArrayGlyphID, GetSize)
    return value;
}
ASInt32 IArrayGlyphID::Item(ASInt32 index) const
{
    // id starts at 0, so a suite call that returns without writing it still yields 0 rather than
    // an uninitialised value.
    ASInt32 id = 0;
    __check(__need(__nuvplugin_sArrayGlyphID)->Item(_ref, index, &id));
    return id;
}

ATE_DEFINE_COUNTED(IArrayRealPoint, ArrayRealPointRef, __nuvplugin_sArrayRealPoint)
ATE_DEFINE_NULL_DEFAULT(IArrayRealPoint)
ASInt32 IArrayRealPoint::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sArrayRealPoint, GetSize)
    return value;
}
ASRealPoint IArrayRealPoint::Item(ASInt32 index) const
{
    // Both coordinates start at 0 for the same reason as the glyph ID above.
    ASRealPoint p = {0, 0};
    __check(__need(__nuvplugin_sArrayRealPoint)->Item(_ref, index, &p));
    return p;
}

ATE_DEFINE_COUNTED(IArrayLine, ArrayLineRef, __nuvplugin_sArrayLine)
ATE_DEFINE_NULL_DEFAULT(IArrayLine)
ASInt32 IArrayLine::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sArrayLine, GetSize)
    return value;
}
// Returns nothing; the two endpoints go straight through start and end to the suite, so both must
// be valid pointers the suite can write.
void IArrayLine::Item(ASInt32 index, ASRealPoint* start, ASRealPoint* end) const
{
    __check(__need(__nuvplugin_sArrayLine)->Item(_ref, index, start, end));
}

// Stamps out one ASReal getter per name; the name is both the IGlyphRun method and the
// GlyphRunSuite entry it calls, so every name listed below must exist in that suite.
#define G_GET_REAL(Fn)                                 \
    ASReal IGlyphRun::Fn() const                       \
    {                                                  \
        ATE_GET(ASReal, 0, __nuvplugin_sGlyphRun, Fn)  \
        return value;                                  \
    }

G_GET_REAL(GetAscent)
G_GET_REAL(GetDescent)
G_GET_REAL(GetTracking)
G_GET_REAL(GetSpaceGlyphWidth)
G_GET_REAL(GetDistanceToBaseline)
G_GET_REAL(GetUnderlinePosition)
G_GET_REAL(GetUnderlineThickness)
G_GET_REAL(GetMinCapHeight)
G_GET_REAL(GetMaxCapHeight)

GlyphOrientation IGlyphRun::GetGlyphOrientation() const
{
    ATE_GET(GlyphOrientation, kHorizontalGlyphs, __nuvplugin_sGlyphRun, GetGlyphOrientation)
    return value;
}
ASInt32 IGlyphRun::GetCharacterCount() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sGlyphRun, GetCharacterCount)
    return value;
}
ASInt32 IGlyphRun::GetSize() const
{
    ATE_GET(ASInt32, 0, __nuvplugin_sGlyphRun, GetSize)
    return value;
}
IArrayGlyphID IGlyphRun::GetGlyphIDs() const { ATE_GET_REF(IArrayGlyphID, ArrayGlyphIDRef, __nuvplugin_sGlyphRun, GetGlyphIDs) }
IArrayRealPoint IGlyphRun::GetOrigins() const
{
    ATE_GET_REF(IArrayRealPoint, ArrayRealPointRef, __nuvplugin_sGlyphRun, GetOrigins)
}
IFont IGlyphRun::GetFlattenedFont() const { ATE_GET_REF(IFont, FontRef, __nuvplugin_sGlyphRun, GetFlattenedFont) }
ICharFeatures IGlyphRun::GetCharFeatures() const
{
    ATE_GET_REF(ICharFeatures, CharFeaturesRef, __nuvplugin_sGlyphRun, GetCharFeatures)
}
ITextLine IGlyphRun::GetTextLine() const { ATE_GET_REF(ITextLine, TextLineRef, __nuvplugin_sGlyphRun, GetTextLine) }
// At most maxLength units are written and no terminator: a 4-unit run read into a 10-unit buffer
// returns 4 and leaves text[4] onward untouched, so the caller terminates the text or uses the
// count.
ASInt32 IGlyphRun::GetContents(ASUnicode* text, ASInt32 maxLength) const
{
    ASInt32 written = 0;
    __check(__need(__nuvplugin_sGlyphRun)->GetContents(_ref, text, maxLength, &written));
    return written;
}

IArrayLine ITextLine::GetBaselines() const { ATE_GET_REF(IArrayLine, ArrayLineRef, __nuvplugin_sTextLine, GetBaselines) }
IGlyphRunsIterator ITextLine::GetGlyphRunsIterator() const
{
    ATE_GET_REF(IGlyphRunsIterator, GlyphRunsIteratorRef, __nuvplugin_sTextLine, GetGlyphRunsIterator)
}

}  // namespace ATE
