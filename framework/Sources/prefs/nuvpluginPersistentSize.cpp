/*
 * Keeps a Size as the numeric members "__w" and "__h" of a JSON object node. __constructCommon
 * wraps the node in a dictionary view and fetches or creates both, defaulting to 0.0. The value
 * constructor then writes its size over them. size() and setSize go through the two numbers.
 */
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

// These must match the names in __constructCommon, or validSizeNode rejects nodes this class
// writes.
const char* const kKeys[] = {"__w", "__h"};

}  // namespace

PersistentSize::PersistentSize(Size const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), SizeType)
{
    __constructCommon();
    setSize(value);
}

PersistentSize::PersistentSize(nuv::json::Node* node) : PersistentData(node, SizeType) { __constructCommon(); }

void PersistentSize::__constructCommon()
{
    // acquire gives the view its own reference, apart from _node's.
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _w = _view->getOrCreateDoubleMember("__w", 0.0);
    _h = _view->getOrCreateDoubleMember("__h", 0.0);
    // True when either number is not held by the view, as when "__w" or "__h" holds another kind.
    _detached = !_view->__holds(_w) || !_view->__holds(_h);
}

PersistentSize::~PersistentSize()
{
    delete _w;
    delete _h;
    delete _view;
}

Size PersistentSize::size() const { return Size(_w->doubleValue(), _h->doubleValue()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentSize::setSize(Size const& value)
{
    bool done = true;
    done = _w->setDoubleValue(value.width) && done;
    done = _h->setDoubleValue(value.height) && done;
    // The result is false when any write fails or any member is detached.
    return done && !_detached;
}

bool PersistentSize::validSizeNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
