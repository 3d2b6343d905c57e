/*
 * Forwards each plug-in group operation on an art to the host's plug-in group suite, looking up
 * the art's live handle and the suite again on every call. Each method takes the handle from
 * __liveHandle, fetches the suite only when there is a handle, and calls a suite entry only when
 * that entry is present. A missing handle, suite or entry therefore turns a setter into a no-op
 * and a getter into false or an empty pointer. The two group getters pass the host's answer
 * through wrap, which builds a new Art owned by the caller.
 */
#include "framework/core/art/CustomArt.h"

#include "framework/Sources/art/nuvpluginArt.h"
#include "framework/core/art/Art.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/AIPluginGroupSuite.h"

namespace nuv {
namespace core {

// The suite is acquired here and the result is dropped; every method acquires it again through
// groupSuite.
CustomArt::CustomArt(Art* art) : _art(art) { nuv::plugin::acquireSuite<AIPluginGroupSuite>(); }

CustomArt::~CustomArt() {}

ArtObject* CustomArt::_handle() const { return __liveHandle(_art); }

namespace {

AIPluginGroupSuite* groupSuite() { return nuv::plugin::acquireSuite<AIPluginGroupSuite>(); }

std::unique_ptr<Art> wrap(AIErr err, AIArtHandle art)
{
    // A host error and a null group give the same empty pointer, so callers cannot tell them
    // apart.
    if (err || !art)
        return std::unique_ptr<Art>();
    return std::unique_ptr<Art>(new Art(art));
}

}  // namespace

void CustomArt::markDirty()
{
    AIArtHandle h = _handle();
    // The suite is fetched only for a live handle, so a null s also stands for a dead art; the
    // methods below repeat this pattern.
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (s && s->MarkPluginArtDirty)
        s->MarkPluginArtDirty(h);
}

void CustomArt::markClean()
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (s && s->MarkPluginArtClean)
        s->MarkPluginArtClean(h);
}

void CustomArt::silenceNextUpdate()
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (s && s->SilencePluginArtNextUpdate)
        s->SilencePluginArtNextUpdate(h);
}

bool CustomArt::canBeClipMask() const
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    ASBoolean canBe = false;
    // A nonzero host error answers false like a missing suite or entry does, so canBe is read only
    // after the host succeeds.
    if (!s || !s->GetPluginArtClipMaskAllowed || s->GetPluginArtClipMaskAllowed(h, &canBe))
        return false;
    return canBe != 0;
}

void CustomArt::setCanBeClipMask(bool canBe)
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (s && s->SetPluginArtClipMaskAllowed)
        s->SetPluginArtClipMaskAllowed(h, canBe);
}

std::unique_ptr<Art> CustomArt::editableArt() const
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (!s || !s->GetPluginArtEditArt)
        return std::unique_ptr<Art>();
    AIArtHandle edit = nullptr;
    AIErr err = s->GetPluginArtEditArt(h, &edit);
    return wrap(err, edit);
}

std::unique_ptr<Art> CustomArt::viewableArt() const
{
    AIArtHandle h = _handle();
    AIPluginGroupSuite* s = h ? groupSuite() : nullptr;
    if (!s || !s->GetPluginArtResultArt)
        return std::unique_ptr<Art>();
    AIArtHandle result = nullptr;
    AIErr err = s->GetPluginArtResultArt(h, &result);
    return wrap(err, result);
}

}  // namespace core
}  // namespace nuv
