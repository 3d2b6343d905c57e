/*
 * Keeps an ArtboardPoint as two number members, "__abx" and "__aby", of a JSON object.
 * __constructCommon finds or adds both members once per view and records whether both really sit
 * in this node. Later reads and writes go straight through those member views.
 */
#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

// The same names that __constructCommon files; here they serve only to recognise the shape.
const char* const kKeys[] = {"__abx", "__aby"};

}  // namespace

PersistentArtboardPoint::PersistentArtboardPoint(ArtboardPoint const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), ArtboardPointType)
{
    __constructCommon();
    setArtboardPoint(value);
}

PersistentArtboardPoint::PersistentArtboardPoint(nuv::json::Node* node) : PersistentData(node, ArtboardPointType) { __constructCommon(); }

void PersistentArtboardPoint::__constructCommon()
{
    // The dictionary view takes its own reference, so it and the base each release one.
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _x = _view->getOrCreateDoubleMember("__abx", 0.0);
    _y = _view->getOrCreateDoubleMember("__aby", 0.0);
    // A member of another kind under either name leaves the number view as a separate node, and
    // this flag records that.
    _detached = !_view->__holds(_x) || !_view->__holds(_y);
}

PersistentArtboardPoint::~PersistentArtboardPoint()
{
    delete _x;
    delete _y;
    delete _view;
}

ArtboardPoint PersistentArtboardPoint::artboardPoint() const { return ArtboardPoint(_x->doubleValue(), _y->doubleValue()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentArtboardPoint::setArtboardPoint(ArtboardPoint const& value)
{
    bool done = true;
    // The write sits left of "&& done" so it runs even after an earlier write has failed.
    done = _x->setDoubleValue(value.x) && done;
    done = _y->setDoubleValue(value.y) && done;
    return done && !_detached;
}

bool PersistentArtboardPoint::validArtboardPointNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
