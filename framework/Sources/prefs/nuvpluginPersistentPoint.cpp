/*
 * Keeps a Point as the numeric members "__x" and "__y" of a JSON object node. __constructCommon
 * wraps the node in a dictionary view and fetches or creates both numbers, defaulting to 0.0. The
 * value constructor then writes its point over those defaults. point() and setPoint go through the
 * two numbers.
 */
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

// These must match the names in __constructCommon, or validPointNode rejects nodes this class
// writes.
const char* const kKeys[] = {"__x", "__y"};

}  // namespace

PersistentPoint::PersistentPoint(Point const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), PointType)
{
    __constructCommon();
    setPoint(value);
}

PersistentPoint::PersistentPoint(nuv::json::Node* node) : PersistentData(node, PointType) { __constructCommon(); }

void PersistentPoint::__constructCommon()
{
    // acquire gives the view its own reference, separate from _node's.
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _x = _view->getOrCreateDoubleMember("__x", 0.0);
    _y = _view->getOrCreateDoubleMember("__y", 0.0);
    // True when either number lives outside the view because the name holds another kind.
    _detached = !_view->__holds(_x) || !_view->__holds(_y);
}

PersistentPoint::~PersistentPoint()
{
    delete _x;
    delete _y;
    delete _view;
}

Point PersistentPoint::point() const { return Point(_x->doubleValue(), _y->doubleValue()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentPoint::setPoint(Point const& value)
{
    bool done = true;
    done = _x->setDoubleValue(value.x) && done;
    done = _y->setDoubleValue(value.y) && done;
    // Both writes may succeed and the result still be false when a member is detached.
    return done && !_detached;
}

bool PersistentPoint::validPointNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
