/*
 * Keeps a Rect as a nested point ("__origin") and a nested size ("__size") inside a JSON object
 * node. __constructCommon fetches or creates both through a dictionary view, defaulting to a
 * default Point and Size. rect() rebuilds the Rect from them, and setRect writes through their own
 * setters. validRectNode checks only the two outer names.
 */
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

// These names must match the ones in __constructCommon so that written nodes pass validRectNode.
const char* const kKeys[] = {"__origin", "__size"};

}  // namespace

PersistentRect::PersistentRect(Rect const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), RectType)
{
    __constructCommon();
    setRect(value);
}

PersistentRect::PersistentRect(nuv::json::Node* node) : PersistentData(node, RectType) { __constructCommon(); }

void PersistentRect::__constructCommon()
{
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _origin = _view->getOrCreatePointMember("__origin", Point());
    _size = _view->getOrCreateSizeMember("__size", Size());
    // Only the two nested objects are checked here; members missing inside them are caught by
    // their own setters.
    _detached = !_view->__holds(_origin) || !_view->__holds(_size);
}

PersistentRect::~PersistentRect()
{
    delete _origin;
    delete _size;
    delete _view;
}

Rect PersistentRect::rect() const { return Rect(_origin->point(), _size->size()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentRect::setRect(Rect const& value)
{
    bool done = true;
    // setPoint already folds in the point's own detached state, so a detached "__x" inside
    // "__origin" also makes setRect false.
    done = _origin->setPoint(Point(value.origin)) && done;
    done = _size->setSize(Size(value.size)) && done;
    // A detached origin or size makes the result false even when both nested writes succeed.
    return done && !_detached;
}

bool PersistentRect::validRectNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
