/*
 * Wraps one host artboard record with value semantics. Construction runs Init, copying clones the
 * record through the suite, and destruction disposes of it. Each accessor reacquires the artboard
 * suite and answers kSPBadParameterError when the suite or that function is absent, rather than
 * calling through a null pointer.
 */
#include "platform/sdk/ArtboardProperties.h"

#include "framework/suites/SuiteAccess.h"

namespace ai {

namespace {
AIArtboardSuite* suite() { return nuv::plugin::acquireSuite<AIArtboardSuite>(); }
}  // namespace

ArtboardProperties::ArtboardProperties() : _ref(nullptr) { Init(); }

ArtboardProperties::ArtboardProperties(ArtboardProperties const& other) : _ref(nullptr)
{
    AIArtboardSuite* s = suite();
    // A non-zero clone result leaves _ref null rather than whatever the host may have written, so
    // the destructor has no record to dispose.
    if (s && s->CloneArtboard && s->CloneArtboard(&_ref, other._ref))
        _ref = nullptr;
}

ArtboardProperties& ArtboardProperties::operator=(ArtboardProperties const& other)
{
    if (this != &other) {
        ArtboardProperties copy(other);
        // This is a hand-written swap. The temporary copy leaves scope holding the old record and
        // disposes of it, and if the clone failed, this object ends up holding null.
        ArtboardRef mine = _ref;
        _ref = copy._ref;
        copy._ref = mine;
    }
    return *this;
}

ArtboardProperties::~ArtboardProperties()
{
    AIArtboardSuite* s = suite();
    if (_ref && s && s->Dispose)
        s->Dispose(_ref);
}

AIErr ArtboardProperties::Init()
{
    AIArtboardSuite* s = suite();
    if (_ref && s && s->Dispose)
        s->Dispose(_ref);
    _ref = nullptr;
    return s && s->Init ? s->Init(&_ref) : kSPBadParameterError;
}

AIErr ArtboardProperties::GetPosition(AIRealRect& bounds) const
{
    AIArtboardSuite* s = suite();
    return s && s->GetPosition ? s->GetPosition(_ref, &bounds) : kSPBadParameterError;
}

AIErr ArtboardProperties::SetPosition(AIRealRect const& bounds)
{
    AIArtboardSuite* s = suite();
    return s && s->SetPosition ? s->SetPosition(_ref, bounds) : kSPBadParameterError;
}

AIErr ArtboardProperties::GetRulerOrigin(AIRealPoint& origin) const
{
    AIArtboardSuite* s = suite();
    return s && s->GetRulerOrigin ? s->GetRulerOrigin(_ref, &origin) : kSPBadParameterError;
}

AIErr ArtboardProperties::SetRulerOrigin(AIRealPoint const& origin)
{
    AIArtboardSuite* s = suite();
    return s && s->SetRulerOrigin ? s->SetRulerOrigin(_ref, origin) : kSPBadParameterError;
}

AIErr ArtboardProperties::GetName(AIUnicodeStringRef* name) const
{
    AIArtboardSuite* s = suite();
    return s && s->GetName ? s->GetName(_ref, name) : kSPBadParameterError;
}

AIErr ArtboardProperties::SetName(AIUnicodeStringRef name)
{
    AIArtboardSuite* s = suite();
    return s && s->SetName ? s->SetName(_ref, name) : kSPBadParameterError;
}

}  // namespace ai
