/*
 * Keeps an interface Color as four number members "__r", "__g", "__b" and "__o" of a JSON object.
 * color() answers a cached copy that __makeColor refreshes only when the view is built and after
 * setColor. Changes made to the node through other views therefore show only in a view built
 * later.
 */
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

const char* const kKeys[] = {"__r", "__g", "__b", "__o"};

}  // namespace

PersistentColor::PersistentColor(Color const& color, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), ColorType)
{
    // The members were just added with their defaults; setColor then overwrites all four.
    __constructCommon();
    setColor(color);
}

PersistentColor::PersistentColor(nuv::json::Node* node) : PersistentData(node, ColorType) { __constructCommon(); }

void PersistentColor::__constructCommon()
{
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _r = _view->getOrCreateDoubleMember(kKeys[0], 0.0);
    _g = _view->getOrCreateDoubleMember(kKeys[1], 0.0);
    _b = _view->getOrCreateDoubleMember(kKeys[2], 0.0);
    // Opacity defaults to 1.0 when the member is added, so a fresh object reads as opaque black
    // (0, 0, 0, 1) until it is written.
    _o = _view->getOrCreateDoubleMember(kKeys[3], 1.0);
    _detached = !_view->__holds(_r) || !_view->__holds(_g) || !_view->__holds(_b) || !_view->__holds(_o);
    __makeColor();
}

PersistentColor::~PersistentColor()
{
    delete _r;
    delete _g;
    delete _b;
    delete _o;
    delete _view;
}

void PersistentColor::__makeColor()
{
    _color = Color(_r->doubleValue(), _g->doubleValue(), _b->doubleValue(), _o->doubleValue());
}

Color PersistentColor::color() const { return _color; }

// Every member is written, whether or not an earlier write failed; nothing is clamped.
bool PersistentColor::setColor(Color const& color)
{
    bool done = true;
    done = _r->setDoubleValue(color.r) && done;
    done = _g->setDoubleValue(color.g) && done;
    done = _b->setDoubleValue(color.b) && done;
    done = _o->setDoubleValue(color.opacity) && done;
    // The cache is rebuilt from the members, not from color, so it shows what the members hold
    // after the writes.
    __makeColor();
    return done && !_detached;
}

bool PersistentColor::validColorNode(nuv::json::Node* node)
{
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
