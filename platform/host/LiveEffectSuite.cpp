// "AI Live Effect Suite": the host's fixed list of live effects (LiveEffectList.cpp); merging an
// effect into the selection is recorded in the current document against the selected art.
#include "platform/host/Host.h"
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/host/model/DataTable.h"
#include "platform/sdk/AILiveEffectSuite.h"

namespace host {

namespace {

const AIErr kNoEffectErr = nuvFourCC("LFX?");

LiveEffectList* list(const char* function)
{
    // Without a current host, this returns null. Otherwise it counts the call on the current
    // document; its result is ignored, so no document is needed, and it returns the host's list.
    Host* h = Host::current();
    if (!h)
        return nullptr;
    HostDocument::called(function);
    return &h->liveEffects();
}

bool known(const char* function, AILiveEffectHandle effect)
{
    LiveEffectList* l = list(function);
    return l && l->known(effect);
}

ASInt32 count()
{
    // With no host, the count is 0, since this call has no error path.
    LiveEffectList* l = list("CountLiveEffects");
    return l ? (ASInt32)l->count() : 0;
}

AIErr nth(ASInt32 n, AILiveEffectHandle* effect)
{
    LiveEffectList* l = list("GetNthLiveEffect");
    // The out handle is cleared after the lookup but before validation. n < 0 is tested before the
    // cast, so a negative index can't wrap.
    if (effect)
        *effect = nullptr;
    if (!l || !effect || n < 0 || (size_t)n >= l->count())
        return kSPBadParameterError;
    *effect = l->at((size_t)n);
    return kNoErr;
}

AIErr name(AILiveEffectHandle effect, const char** out)
{
    // An unknown handle is rejected before its fields are read. The returned pointer points into
    // the effect's own string.
    if (!known("GetLiveEffectName", effect))
        return kNoEffectErr;
    if (!out)
        return kSPBadParameterError;
    *out = effect->name.c_str();
    return kNoErr;
}

AIErr title(AILiveEffectHandle effect, const char** out)
{
    if (!known("GetLiveEffectTitle", effect))
        return kNoEffectErr;
    if (!out)
        return kSPBadParameterError;
    *out = effect->title.c_str();
    return kNoErr;
}

AIErr version(AILiveEffectHandle effect, ASInt32* major, ASInt32* minor)
{
    if (!known("GetLiveEffectVersion", effect))
        return kNoEffectErr;
    if (!major || !minor)
        return kSPBadParameterError;
    *major = effect->major;
    *minor = effect->minor;
    return kNoErr;
}

AIErr inputPreference(AILiveEffectHandle effect, ASInt32* out)
{
    if (!known("GetInputArtPreference", effect))
        return kNoEffectErr;
    if (!out)
        return kSPBadParameterError;
    *out = effect->inputPreference;
    return kNoErr;
}

AIErr styleFlags(AILiveEffectHandle effect, ASInt32* out)
{
    if (!known("GetStyleFlags", effect))
        return kNoEffectErr;
    if (!out)
        return kSPBadParameterError;
    *out = effect->styleFlags;
    return kNoErr;
}

AIErr merge(AILiveEffectHandle effect, AILiveEffectMergeAction action)
{
    // Checks run in this order: effect, document, action range 0 to 2, then selection. Only the
    // first error is reported.
    if (!known("MergeLiveEffectIntoSelection", effect))
        return kNoEffectErr;
    HostDocument* d = HostDocument::current();
    if (!d)
        return nuvFourCC("DOC?");
    if (action < 0 || action > 2)
        return kSPBadParameterError;
    HostDocument::EffectMerge m{effect, action, {}};
    // Walks every handle in the tree and keeps those with kArtAttrSelected. kArtAttrFullySelected
    // alone does not count.
    for (AIArtHandle a : d->tree.handles())
        if (d->tree.node(a)->attributes & kArtAttrSelected)
            m.art.push_back(a);
    // With no selected art, nothing is recorded, and the call answers a four-character error code.
    if (m.art.empty())
        return nuvFourCC("SEL?");
    // Each successful call appends a record, so merges build up in call order.
    d->effectMerges.push_back(m);
    return kNoErr;
}

AIErr getEarliest(AILiveEffectHandle effect, ASInt16* major, ASInt16* minor)
{
    if (!known("GetEarliestAppVersion", effect))
        return kNoEffectErr;
    if (!major || !minor)
        return kSPBadParameterError;
    *major = effect->earliestMajor;
    *minor = effect->earliestMinor;
    return kNoErr;
}

AIErr setEarliest(AILiveEffectHandle effect, ASInt16 major, ASInt16 minor)
{
    if (!known("SetEarliestAppVersion", effect))
        return kNoEffectErr;
    // Writes to the shared record, so every later GetEarliestAppVersion sees the new pair. The
    // values are not range-checked.
    effect->earliestMajor = major;
    effect->earliestMinor = minor;
    return kNoErr;
}

}  // namespace

void installLiveEffectSuite()
{
    AILiveEffectSuite& s = suiteTable<AILiveEffectSuite>();
    s.CountLiveEffects = count;
    s.GetNthLiveEffect = nth;
    s.GetLiveEffectName = name;
    s.GetLiveEffectTitle = title;
    s.GetLiveEffectVersion = version;
    s.GetInputArtPreference = inputPreference;
    s.GetStyleFlags = styleFlags;
    s.MergeLiveEffectIntoSelection = merge;
    s.GetEarliestAppVersion = getEarliest;
    s.SetEarliestAppVersion = setEarliest;
}

}  // namespace host
