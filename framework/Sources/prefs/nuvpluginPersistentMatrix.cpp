/*
 * Keeps a TransformMatrix as six numeric members of a JSON object node. Both constructors run
 * __constructCommon, which wraps the node in a PersistentDictionary view and fetches or creates
 * one PersistentNumber per member. The value constructor then writes its matrix over the defaults.
 * matrix() reads the six numbers on each call, and setMatrix writes all six. validMatrixNode
 * checks that every reserved name is present.
 */
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"

#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

namespace {

// validMatrixNode requires these names, so they must match the names used in __constructCommon, or
// a node this class writes would fail its own check.
const char* const kKeys[] = {"__a", "__b", "__c", "__d", "__tx", "__ty"};

}  // namespace

PersistentMatrix::PersistentMatrix(TransformMatrix const& value, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), MatrixType)
{
    __constructCommon();
    setMatrix(value);
}

PersistentMatrix::PersistentMatrix(nuv::json::Node* node) : PersistentData(node, MatrixType) { __constructCommon(); }

void PersistentMatrix::__constructCommon()
{
    // A default-constructed matrix supplies the value of any member the node lacks.
    TransformMatrix const identity;
    // acquire gives the view a reference of its own, apart from the one held in _node.
    _view = new PersistentDictionary(nuv::json::Node::acquire(_node));
    _a = _view->getOrCreateDoubleMember("__a", identity.a);
    _b = _view->getOrCreateDoubleMember("__b", identity.b);
    _c = _view->getOrCreateDoubleMember("__c", identity.c);
    _d = _view->getOrCreateDoubleMember("__d", identity.d);
    _tx = _view->getOrCreateDoubleMember("__tx", identity.tx);
    _ty = _view->getOrCreateDoubleMember("__ty", identity.ty);
    // Set when any of the six returned numbers is not held by the view, as when a member of
    // another kind already uses the name.
    _detached = !_view->__holds(_a) || !_view->__holds(_b) || !_view->__holds(_c) || !_view->__holds(_d) || !_view->__holds(_tx) || !_view->__holds(_ty);
}

PersistentMatrix::~PersistentMatrix()
{
    delete _a;
    delete _b;
    delete _c;
    delete _d;
    delete _tx;
    delete _ty;
    delete _view;
}

TransformMatrix PersistentMatrix::matrix() const { return TransformMatrix(_a->doubleValue(), _b->doubleValue(), _c->doubleValue(), _d->doubleValue(), _tx->doubleValue(), _ty->doubleValue()); }

// Every member is written, whether or not an earlier write failed.
bool PersistentMatrix::setMatrix(TransformMatrix const& value)
{
    bool done = true;
    // If _b fails, done turns false but _c through _ty are still written, because each write comes
    // before the && done.
    done = _a->setDoubleValue(value.a) && done;
    done = _b->setDoubleValue(value.b) && done;
    done = _c->setDoubleValue(value.c) && done;
    done = _d->setDoubleValue(value.d) && done;
    done = _tx->setDoubleValue(value.tx) && done;
    done = _ty->setDoubleValue(value.ty) && done;
    // Even when all six writes succeed, one detached member makes the result false.
    return done && !_detached;
}

bool PersistentMatrix::validMatrixNode(nuv::json::Node* node)
{
    // The sizeof ratio gives 6, one count per name in kKeys.
    return PersistentDictionary::__hasMembers(node, kKeys, sizeof kKeys / sizeof kKeys[0]);
}

}  // namespace plugin
}  // namespace nuv
