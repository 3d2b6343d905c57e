/*
 * Keeps an ArtboardRect as an object with a nested ArtboardPoint under "__aborigin" and a nested
 * Size under "__absize". Each nested value is an object view with members of its own. A write
 * passes from setArtboardRect into the point and size views, and the answer joins their results
 * with whether both nested objects really sit in this node.
 */
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"

#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kKeys[] = {"__aborigin", "__absize"};

}  // namespace

PersistentArtboardRect::PersistentArtboardRect(ArtboardRect const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), ArtboardRectType)
{
    __constructCommon();
    setArtboardRect(value);
}

PersistentArtboardRect::PersistentArtboardRect(nuv::json::Node* node) : PersistentData(node, ArtboardRectType) { __constructCommon(); }

void PersistentArtboardRect::__constructCommon()
{
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    // The nested getOrCreate either wraps the compound member already there or builds a default
    // one and tries to add it; either way a view comes back.
    _origin = _view->getOrCreateArtboardPointMember("__aborigin", ArtboardPoint());
    _size = _view->getOrCreateSizeMember("__absize", Size());
    _detached = !_view->__holds(_origin) || !_view->__holds(_size);
}

PersistentArtboardRect::~PersistentArtboardRect()
{
    // Member views go first, then the dictionary view; the base destructor releases this view's
    // own reference last.
    delete _origin;
    delete _size;
    delete _view;
}

ArtboardRect PersistentArtboardRect::artboardRect() const { return ArtboardRect(_origin->artboardPoint(), _size->size()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentArtboardRect::setArtboardRect(ArtboardRect const& value)
{
    bool done = true;
    // The call sits left of "&& done" so the size is still written after a failed origin write.
    done = _origin->setArtboardPoint(ArtboardPoint(value.origin.x, value.origin.y)) && done;
    done = _size->setSize(Size(value.size)) && done;
    return done && !_detached;
}

bool PersistentArtboardRect::validArtboardRectNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
