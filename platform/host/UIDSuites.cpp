// "AI UID Suite", "AI UIDREF Suite" and "AI UID Utils Suite" over the current document's
// identifier table, as far as art asks for its identifier and finds the art that carries one.
#include "platform/host/HostDocument.h"
#include "platform/host/SuiteCatalogue.h"
#include "platform/sdk/AIUIDREFSuite.h"
#include "platform/sdk/AIUIDSuite.h"
#include "platform/sdk/AIUIDUtilsSuite.h"

namespace host {

namespace {

const AIErr kNoDocumentErr = nuvFourCC("DOC?");

ASInt32 uiAddRef(AIUIDRef uid)
{
    // With no current document this answers -1 rather than a reference count.
    HostDocument* d = HostDocument::called("UID AddRef");
    return d ? d->uids.addRef(uid) : -1;
}

ASInt32 uiRelease(AIUIDRef uid)
{
    HostDocument* d = HostDocument::called("UID Release");
    return d ? d->uids.release(uid) : -1;
}

AIErr uiNewUIDREF(AIUIDRef uid, AIUIDREFRef* ref)
{
    if (ref)
        *ref = nullptr;
    HostDocument* d = HostDocument::called("NewUIDREF");
    if (!d)
        return kNoDocumentErr;
    // A ref can be made only for an identifier the table already knows.
    if (!ref || !d->uids.known(uid))
        return kSPBadParameterError;
    *ref = d->uids.newRef(uid);
    return kNoErr;
}

ASInt32 urRelease(AIUIDREFRef ref)
{
    HostDocument* d = HostDocument::called("UIDREF Release");
    return d ? d->uids.releaseRef(ref) : -1;
}

AIErr urGetUID(AIUIDREFRef ref, AIUIDRef* uid)
{
    if (uid)
        *uid = nullptr;
    HostDocument* d = HostDocument::called("GetUID");
    if (!d)
        return kNoDocumentErr;
    if (!uid || !d->uids.knownRef(ref))
        return kSPBadParameterError;
    *uid = d->uids.uidOfRef(ref);
    // A known ref that yields no identifier still answers a bad parameter.
    return *uid ? kNoErr : kSPBadParameterError;
}

AIErr uuGetArtUID(AIArtHandle art, ASBoolean create, AIUIDRef* uid)
{
    if (uid)
        *uid = nullptr;
    HostDocument* d = HostDocument::called("GetArtUID");
    if (!d)
        return kNoDocumentErr;
    if (!uid)
        return kSPBadParameterError;
    *uid = d->uids.uidOfArt(art, create != 0);
    return *uid ? kNoErr : kSPBadParameterError;
}

AIErr uuGetReferencedArt(AIUIDREFRef ref, AIArtHandle* art)
{
    if (art)
        *art = nullptr;
    HostDocument* d = HostDocument::called("GetReferencedArt");
    if (!d)
        return kNoDocumentErr;
    if (!art || !d->uids.knownRef(ref))
        return kSPBadParameterError;
    AIUIDRef uid = d->uids.uidOfRef(ref);
    *art = d->uids.artOf(uid);
    // The identifier obtained from uidOfRef is released once its art is found. urGetUID instead
    // leaves that reference to its caller.
    d->uids.release(uid);
    // A live ref whose identifier points at no art answers ART?.
    return *art ? kNoErr : nuvFourCC("ART?");
}

AIErr uiGetName(AIUIDRef uid, AIUnicodeStringRef* name)
{
    if (name)
        *name = nullptr;
    HostDocument* d = HostDocument::called("UID GetName");
    if (!d)
        return kNoDocumentErr;
    std::string* text = d->uids.name(uid);
    // An identifier the table does not know has no name string and answers a bad parameter.
    if (!name || !text)
        return kSPBadParameterError;
    return makeHostString(*text, name);
}

AIErr uuSetArtUIDName(AIArtHandle art, AIUnicodeStringRef name)
{
    HostDocument* d = HostDocument::called("SetArtUIDName");
    if (!d)
        return kNoDocumentErr;
    std::string text;
    if (!d->tree.node(art))
        return nuvFourCC("ART?");
    // Unknown art answers ART? before the name is read. An unreadable or empty name is a bad
    // parameter.
    if (!readHostString(name, text) || text.empty())
        return kSPBadParameterError;
    // Gives the art an identifier if it lacks one. The reference obtained here is released on both
    // the success path and the NAM! path.
    AIUIDRef uid = d->uids.uidOfArt(art, true);
    AIUIDRef owner = d->uids.named(text);
    AIErr e = kNoErr;
    // A name held by another identifier is refused. Setting the name the art's own identifier
    // already has is allowed.
    if (owner && owner != uid)
        e = nuvFourCC("NAM!");
    else
        *d->uids.name(uid) = text;
    d->uids.release(uid);
    return e;
}

// The base itself when free, else the base followed by "_" and the first free number from 2. A
// name that art's own identifier has is free for it.
AIErr uuMakeUniqueNameFromBase(AIArtHandle art, AIUnicodeStringRef base, AIUnicodeStringRef* name)
{
    if (name)
        *name = nullptr;
    HostDocument* d = HostDocument::called("MakeUniqueNameFromBase");
    if (!d)
        return kNoDocumentErr;
    std::string text;
    if (!name || !readHostString(base, text) || text.empty())
        return kSPBadParameterError;
    // Null or unknown art has no identifier of its own, so every existing holder of a name counts
    // as taken.
    ArtNode* node = art ? d->tree.node(art) : nullptr;
    AIUIDRef own = node ? static_cast<AIUIDRef>(node->uid) : nullptr;
    auto taken = [&](std::string const& candidate) {
        AIUIDRef owner = d->uids.named(candidate);
        return owner && owner != own;
    };
    std::string out = text;
    // For example, with "Box" and "Box_2" both held by other art, "Box_3" is answered.
    for (int n = 2; taken(out); ++n)
        out = text + "_" + std::to_string(n);
    return makeHostString(out, name);
}

}  // namespace

void installUIDSuites()
{
    AIUIDSuite& u = suiteTable<AIUIDSuite>();
    u.AddRef = uiAddRef;
    u.Release = uiRelease;
    u.NewUIDREF = uiNewUIDREF;
    u.GetName = uiGetName;
    AIUIDREFSuite& r = suiteTable<AIUIDREFSuite>();
    r.Release = urRelease;
    r.GetUID = urGetUID;
    AIUIDUtilsSuite& t = suiteTable<AIUIDUtilsSuite>();
    t.GetArtUID = uuGetArtUID;
    t.GetReferencedArt = uuGetReferencedArt;
    t.SetArtUIDName = uuSetArtUIDName;
    t.MakeUniqueNameFromBase = uuMakeUniqueNameFromBase;
}

}  // namespace host
