/*
 * Reads and edits one artboard of the current document through the host's artboard suite. Each
 * getter opens an artboard list, fetches the properties record at the index and releases the list.
 * Each setter takes that record, changes one field and hands it back through __update. Once
 * dispose() succeeds, _valid is cleared: getters then return defaults and setters do nothing.
 */
#include "framework/Sources/art/nuvpluginArtboard.h"

#include "framework/Sources/paint/nuvpluginHostString.h"
#include "framework/suites/SuiteAccess.h"
#include "platform/sdk/ArtboardList.h"

namespace nuv {
namespace plugin {

namespace {
AIArtboardSuite* boards() { return acquireSuite<AIArtboardSuite>(); }
}  // namespace

Artboard::Artboard(int index) : _valid(true), _index(index)
{
    // The suites are acquired once up front; later calls fetch the artboard suite again through
    // boards().
    acquireSuite<AIArtboardSuite>();
    acquireSuite<AIUnicodeStringSuite>();
}

Artboard::~Artboard() {}

Artboard* Artboard::clone() const { return new Artboard(_index); }

int Artboard::artboardID() const { return _index; }

ai::ArtboardProperties Artboard::properties() const
{
    ai::ArtboardProperties record;
    if (!_valid) {
        // The initialised record refers to no host record, so valid() reads false for a disposed
        // object.
        record.Init();
        return record;
    }
    ai::ArtboardList list;
    AIArtboardSuite* s = boards();
    if (list.Ref() && s && s->GetArtboardProperties)
        s->GetArtboardProperties(list.Ref(), _index, record.RefOut());
    list.Release();
    return record;
}

// The host is asked each time, so this turns false when it gives no record for the index, even if
// dispose() was never called here.
bool Artboard::valid() const { return properties().Ref() != nullptr; }

bool Artboard::dispose()
{
    AIArtboardSuite* s = boards();
    if (!_valid || !s || !s->Delete)
        return false;
    ai::ArtboardList list;
    if (!list.Ref())
        return false;
    AIErr e = s->Delete(list.Ref(), _index);
    list.Release();
    // A refused delete leaves the object valid.
    if (e)
        return false;
    _valid = false;
    return true;
}

// Only indices are compared, and an invalid object matches nothing, not even itself.
bool Artboard::sameAs(Artboard* other) const { return _valid && other && _index == other->_index; }

void Artboard::__update(ai::ArtboardProperties const& properties) const
{
    AIArtboardSuite* s = boards();
    ai::ArtboardList list;
    if (list.Ref() && s && s->Update)
        s->Update(list.Ref(), _index, properties.Ref());
}

ArtboardRect Artboard::bounds() const
{
    if (!_valid)
        return ArtboardRect();
    AIRealRect r = {0, 0, 0, 0};
    properties().GetPosition(r);
    return ArtboardRect(r);
}

void Artboard::setBounds(ArtboardRect const& bounds)
{
    if (!_valid)
        return;
    // The whole record is read first, so every other property goes back as the host had it.
    ai::ArtboardProperties p = properties();
    p.SetPosition(bounds.toAIRealRect());
    __update(p);
}

ArtboardPoint Artboard::rulerOrigin() const
{
    if (!_valid)
        return ArtboardPoint(0, 0);
    AIRealPoint p = {0, 0};
    properties().GetRulerOrigin(p);
    return ArtboardPoint(p.h, p.v);
}

void Artboard::setRulerOrigin(ArtboardPoint const& origin)
{
    if (!_valid)
        return;
    ai::ArtboardProperties p = properties();
    p.SetRulerOrigin(AIRealPoint{(AIReal)origin.x, (AIReal)origin.y});
    __update(p);
}

std::string Artboard::name() const
{
    if (!_valid)
        return "";
    HostString name;
    properties().GetName(name.out());
    return name.str();
}

void Artboard::setName(std::string const& name)
{
    if (!_valid)
        return;
    ai::ArtboardProperties p = properties();
    HostString text(name);
    p.SetName(text.ref());
    __update(p);
}

bool Artboard::active() const
{
    AIArtboardSuite* s = boards();
    if (!_valid || !s || !s->GetActive)
        return false;
    ai::ArtboardList list;
    if (!list.Ref())
        return false;
    ASInt32 index = 0;
    AIErr e = s->GetActive(list.Ref(), &index);
    list.Release();
    // True only when the host answers and its active index is this one; an error reads as not
    // active.
    return !e && index == _index;
}

}  // namespace plugin
}  // namespace nuv
