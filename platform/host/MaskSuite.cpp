// "AI Mask Suite": opacity masks over the document's mask table. Any art but a layer group can
// carry one; a new mask is linked, enabled, not inverted and clipping.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIMaskSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");
const AIErr kNoArtErr = nuvFourCC("ART?");

// Returns null both when there is no document and when the ref is unknown, so callers can't tell
// the two apart.
MaskTable::Mask* findMask(const char* function, AIMaskRef ref)
{
    HostDocument* d = HostDocument::called(function);
    return d ? d->masks.mask(ref) : nullptr;
}

// A pointer to a bool member lets all four setters share one body. Both kinds of lookup failure
// answer kSPBadParameterError.
AIErr setFlag(const char* function, AIMaskRef ref, bool MaskTable::Mask::*flag, ASBoolean on)
{
    MaskTable::Mask* m = findMask(function, ref);
    if (!m)
        return kSPBadParameterError;
    m->*flag = on != 0;
    return kNoErr;
}

// An unknown mask answers false, the same as a flag that is off.
ASBoolean getFlag(const char* function, AIMaskRef ref, bool MaskTable::Mask::*flag)
{
    MaskTable::Mask* m = findMask(function, ref);
    return m && m->*flag;
}

ASInt32 mkAddRef(AIMaskRef ref)
{
    HostDocument* d = HostDocument::called("Mask AddRef");
    // Answers -1 without a document. Otherwise it passes on whatever count the mask table returns.
    return d ? d->masks.addRef(ref) : -1;
}

ASInt32 mkRelease(AIMaskRef ref)
{
    HostDocument* d = HostDocument::called("Mask Release");
    return d ? d->masks.release(ref) : -1;
}

AIErr mkGetMask(AIArtHandle art, AIMaskRef* mask)
{
    if (mask)
        *mask = nullptr;
    HostDocument* d = HostDocument::called("GetMask");
    if (!d)
        return kNoDocumentErr;
    // A null out pointer is reported before a missing art, and both come after the document check.
    if (!mask)
        return kSPBadParameterError;
    if (!d->tree.node(art))
        return kNoArtErr;
    *mask = d->masks.maskOf(art);
    return kNoErr;
}

AIErr mkCreateMask(AIArtHandle art)
{
    HostDocument* d = HostDocument::called("CreateMask");
    if (!d)
        return kNoDocumentErr;
    if (!d->tree.node(art))
        return kNoArtErr;
    // When the table refuses to create the mask, the call answers a bad parameter, not kNoArtErr.
    return d->masks.create(art) ? kNoErr : kSPBadParameterError;
}

AIErr mkDeleteMask(AIArtHandle art)
{
    HostDocument* d = HostDocument::called("DeleteMask");
    if (!d)
        return kNoDocumentErr;
    if (!d->tree.node(art))
        return kNoArtErr;
    // Runs whether or not the art has a mask, and always answers kNoErr once the art is found.
    d->masks.remove(art);
    return kNoErr;
}

ASBoolean mkGetLinked(AIMaskRef m) { return getFlag("GetLinked", m, &MaskTable::Mask::linked); }
AIErr mkSetLinked(AIMaskRef m, ASBoolean on) { return setFlag("SetLinked", m, &MaskTable::Mask::linked, on); }
ASBoolean mkGetDisabled(AIMaskRef m) { return getFlag("GetDisabled", m, &MaskTable::Mask::disabled); }
AIErr mkSetDisabled(AIMaskRef m, ASBoolean on) { return setFlag("SetDisabled", m, &MaskTable::Mask::disabled, on); }
ASBoolean mkGetInverted(AIMaskRef m) { return getFlag("GetInverted", m, &MaskTable::Mask::inverted); }
AIErr mkSetInverted(AIMaskRef m, ASBoolean on) { return setFlag("SetInverted", m, &MaskTable::Mask::inverted, on); }
ASBoolean mkGetClipping(AIMaskRef m) { return getFlag("GetClipping", m, &MaskTable::Mask::clipping); }
AIErr mkSetClipping(AIMaskRef m, ASBoolean on) { return setFlag("SetClipping", m, &MaskTable::Mask::clipping, on); }

AIErr mkCopy(const AIArtHandle source, AIArtHandle destination)
{
    HostDocument* d = HostDocument::called("Mask Copy");
    if (!d)
        return kNoDocumentErr;
    // Both handles must be in the tree before the table is asked to copy. A refusal answers a bad
    // parameter.
    if (!d->tree.node(source) || !d->tree.node(destination))
        return kNoArtErr;
    return d->masks.copy(source, destination) ? kNoErr : kSPBadParameterError;
}

AIArtHandle mkGetArt(AIMaskRef ref)
{
    MaskTable::Mask* m = findMask("Mask GetArt", ref);
    // An unknown ref answers null; this function has no error return.
    return m ? m->art : nullptr;
}

}  // namespace

void installMaskSuite()
{
    // Fills the shared AIMaskSuite table by field name, so the order of assignment doesn't matter.
    AIMaskSuite& s = suiteTable<AIMaskSuite>();
    s.AddRef = mkAddRef;
    s.Release = mkRelease;
    s.GetMask = mkGetMask;
    s.CreateMask = mkCreateMask;
    s.DeleteMask = mkDeleteMask;
    s.GetLinked = mkGetLinked;
    s.SetLinked = mkSetLinked;
    s.GetDisabled = mkGetDisabled;
    s.SetDisabled = mkSetDisabled;
    s.GetInverted = mkGetInverted;
    s.SetInverted = mkSetInverted;
    s.Copy = mkCopy;
    s.GetArt = mkGetArt;
    s.GetClipping = mkGetClipping;
    s.SetClipping = mkSetClipping;
}

}  // namespace host
