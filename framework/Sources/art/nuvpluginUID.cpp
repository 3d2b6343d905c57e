#include "framework/Sources/art/nuvpluginUID.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include "framework/suites/SuiteAccess.h"

namespace nuv {
namespace plugin {

_t_AIDocumentOpaque* __currDocForUIDs = nullptr;
int32_t __currDocAcquires = 0;

namespace {

typedef RefCountMap<_AIUID*, UID*> Registry;

// The document scope of an identifier operation: the outermost one finds the document, the
// nested ones reuse it. ok is false without a document.
class Scope {
public:
    Scope() : ok(false)
    {
        if (__currDocForUIDs) {
            ++__currDocAcquires;
            ok = true;
            return;
        }
        AIDocumentSuite* s = acquireSuite<AIDocumentSuite>();
        AIDocumentHandle doc = nullptr;
        if (!s || !s->GetDocument || s->GetDocument(&doc) || !doc) {
            __currDocForUIDs = nullptr;
            return;
        }
        __currDocForUIDs = doc;
        ++__currDocAcquires;
        ok = true;
    }
    ~Scope()
    {
        if (!ok)
            return;
        if (--__currDocAcquires <= 0) {
            __currDocAcquires = 0;
            __currDocForUIDs = nullptr;
        }
    }
    bool ok;
};

void acquireUIDSuites()
{
    acquireSuite<AIUIDPoolSuite>();
    acquireSuite<AIUIDSuite>();
    acquireSuite<AIUIDREFSuite>();
    acquireSuite<AIUIDUtilsSuite>();
}

bool registered(_AIUID* uid)
{
    Registry::Entry* e = Registry::entry(uid);
    return e && e->first;
}

}  // namespace

UID::UID(_AIUID* const& uid) : _uid(uid) {}

UID::~UID()
{
    Scope scope;
    AIUIDSuite* s = acquireSuite<AIUIDSuite>();
    if (scope.ok && s && s->Release && _uid)
        s->Release(_uid);
}

_AIUID* UID::uidRef() const { return _uid; }

void UID::acquire() { Registry::retain(_uid, this); }

UID* UID::acquire(UID* uid)
{
    if (uid)
        uid->acquire();
    return uid;
}

UID* UID::acquire(_AIUID* const& uid)
{
    if (!uid)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    Registry::Entry* e = Registry::entry(uid);
    UID* result = e && e->first ? e->first : new UID(uid);
    result->acquire();
    return result;
}

UID* UID::acquire(_AIUIDREF* const& ref)
{
    if (!ref)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    _AIUID* uid = nullptr;
    if (r && r->GetUID)
        r->GetUID(ref, &uid);
    if (uid && registered(uid) && u && u->Release)
        u->Release(uid);
    return acquire(uid);
}

UID* UID::acquire(ArtObject* const& art)
{
    if (!art)
        return nullptr;
    Scope scope;
    if (!scope.ok)
        return nullptr;
    acquireUIDSuites();
    AIUIDUtilsSuite* t = acquireSuite<AIUIDUtilsSuite>();
    AIUIDSuite* u = acquireSuite<AIUIDSuite>();
    _AIUID* uid = nullptr;
    if (t && t->GetArtUID)
        t->GetArtUID(art, true, &uid);
    if (uid && registered(uid) && u && u->Release)
        u->Release(uid);
    return acquire(uid);
}

void UID::release()
{
    UID* gone = nullptr;
    if (Registry::release(_uid, gone))
        delete gone;
}

_AIUIDREF* UID::uidREFRef() const
{
    Scope scope;
    AIUIDSuite* s = acquireSuite<AIUIDSuite>();
    _AIUIDREF* ref = nullptr;
    if (scope.ok && s && s->NewUIDREF)
        s->NewUIDREF(_uid, &ref);
    return ref;
}

ArtObject* UID::artHandle() const
{
    Scope scope;
    if (!scope.ok)
        return nullptr;
    _AIUIDREF* ref = uidREFRef();
    AIUIDUtilsSuite* t = acquireSuite<AIUIDUtilsSuite>();
    AIUIDREFSuite* r = acquireSuite<AIUIDREFSuite>();
    AIArtHandle art = nullptr;
    AIErr e = t && t->GetReferencedArt ? t->GetReferencedArt(ref, &art) : kSPUnimplementedError;
    if (ref && r && r->Release)
        r->Release(ref);
    return e ? nullptr : art;
}

Art* UID::art() const
{
    ArtObject* h = artHandle();
    return h ? new Art(h) : nullptr;
}

}  // namespace plugin
}  // namespace nuv
