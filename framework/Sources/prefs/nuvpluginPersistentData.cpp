/*
 * Base of every typed view, plus the factory that turns a JSON node into the right view. A view
 * owns exactly one node reference: the constructor takes the caller's, the destructor releases it,
 * and dataNode hands out an extra one. __persistentDataForNode picks the view by node kind and,
 * for objects, by the reserved keys the object holds.
 */
#include "framework/Sources/prefs/nuvpluginPersistentData.h"

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

PersistentData::PersistentData(nuv::json::Node* node, Type type) : _node(node), _type(type) {}

PersistentData::~PersistentData()
{
    // With no node there is nothing to release; key() then answers an empty string and setKey does
    // nothing.
    if (_node)
        _node->release();
    _node = nullptr;
}

PersistentData::Type PersistentData::dataType() const { return _type; }

std::string PersistentData::key() const { return _node ? _node->name() : std::string(); }

void PersistentData::setKey(std::string const& key)
{
    if (_node)
        _node->setName(key);
}

// The caller must release the returned reference.
nuv::json::Node* PersistentData::dataNode() const { return nuv::json::Node::acquire(_node); }

namespace {

// The first shape whose keys the object holds decides; an object of no known shape is a dictionary.
PersistentData* objectForNode(nuv::json::Node* node)
{
    // Shapes look only for key presence, so order decides overlaps. An object holding "__abx",
    // "__aby" and the four colour keys becomes an ArtboardPoint, and one holding "__face",
    // "__size" and the colour keys becomes a Color.
    if (PersistentArtboardPoint::validArtboardPointNode(node))
        return new PersistentArtboardPoint(node);
    if (PersistentArtboardRect::validArtboardRectNode(node))
        return new PersistentArtboardRect(node);
    if (PersistentArtColor::validArtColorNode(node))
        return new PersistentArtColor(node);
    if (PersistentColor::validColorNode(node))
        return new PersistentColor(node);
    if (PersistentFont::validFontNode(node))
        return new PersistentFont(node);
    if (PersistentMatrix::validMatrixNode(node))
        return new PersistentMatrix(node);
    if (PersistentPoint::validPointNode(node))
        return new PersistentPoint(node);
    if (PersistentRect::validRectNode(node))
        return new PersistentRect(node);
    if (PersistentSize::validSizeNode(node))
        return new PersistentSize(node);
    // Every object that no shape claims, an empty one included, becomes a dictionary.
    return new PersistentDictionary(node);
}

}  // namespace

PersistentData* __persistentDataForNode(nuv::json::Node* node)
{
    // A null node carries no reference to give back.
    if (!node)
        return nullptr;
    switch (node->nodeType()) {
    case nuv::json::Node::BoolType:
        return new PersistentBool(node);
    case nuv::json::Node::NumberType:
        return new PersistentNumber(node);
    case nuv::json::Node::StringType:
        return new PersistentString(node);
    case nuv::json::Node::ArrayType:
        return new PersistentArray(node);
    case nuv::json::Node::ObjectType:
        return objectForNode(node);
    default:
        // Any other node kind has no view; its reference is released here so the caller's hand-off
        // does not leak.
        node->release();
        return nullptr;
    }
}

}  // namespace plugin
}  // namespace nuv
