/*
 * Implements named members over a JSON object node. member() asks the node for a member, which
 * comes with a reference, and passes it to __persistentDataForNode, so each call yields a fresh
 * view of whatever kind the member is now. Typed getters go through __typedMember, which discards
 * views of the wrong kind. Each getOrCreate method tries its getter first, otherwise builds a view
 * under the key and adds it through __addCreated. __holds lets compound views check afterwards
 * whether that add took.
 */
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/json/Node.h"

namespace nuv {
namespace plugin {

PersistentDictionary::PersistentDictionary(nuv::json::Node* node) : PersistentData(node, DictionaryType) {}

// Each value's node is added in vector order, and a null vector gives an empty object; the vector
// and its views stay with the caller.
PersistentDictionary::PersistentDictionary(nuv::utils::Vector<PersistentData*>* values, std::string const& key)
    : PersistentData(nuv::json::Node::create(nuv::json::Node::ObjectType, key), DictionaryType)
{
    if (!values)
        return;
    for (std::size_t i = 0; i < values->size(); ++i)
        addMember((*values)[i]);
}

PersistentDictionary::~PersistentDictionary() {}

bool PersistentDictionary::addMember(PersistentData* value)
{
    // Fails with no object, no value, or a value without a node; the value view stays owned by the
    // caller either way.
    if (!_node || !value || !value->__node())
        return false;
    return _node->addMember(value->__node());
}

PersistentData* PersistentDictionary::member(std::string const& key) const
{
    // The lookup's reference passes into the new view, or is released by __persistentDataForNode
    // for a kind with no view; an absent key gives null.
    return _node ? __persistentDataForNode(_node->member(key)) : nullptr;
}

PersistentData* PersistentDictionary::removeMember(std::string const& key)
{
    // The view is taken before removal so it keeps its own reference, leaving the removed value
    // alive for the caller, who must delete it.
    PersistentData* value = member(key);
    // A non-null value means _node was non-null in member(), so no second check is needed.
    if (value)
        _node->removeMember(value->__node());
    return value;
}

bool PersistentDictionary::__holds(PersistentData const* value) const
{
    if (!_node || !value || !value->__node())
        return false;
    // Looks up by the value's own name, then compares node identity, so a new view whose add was
    // refused is not held even though a member of that name exists.
    nuv::json::Node* filed = _node->member(value->__node()->name());
    bool held = filed == value->__node();
    // The lookup added a reference; it is dropped before answering.
    if (filed)
        filed->release();
    return held;
}

bool PersistentDictionary::__hasMembers(nuv::json::Node* node, const char* const* keys, unsigned int count)
{
    // Null and non-object nodes never match a shape.
    if (!node || node->nodeType() != nuv::json::Node::ObjectType)
        return false;
    nuv::json::Node::MemberMap const* members = node->members();
    // Only presence is checked, so {"__abx": "a", "__aby": true} counts as an ArtboardPoint; a
    // count of zero matches every object.
    for (unsigned int i = 0; i < count; ++i)
        if (members->find(keys[i]) == members->end())
            return false;
    return true;
}

template <typename T>
T* PersistentDictionary::__typedMember(std::string const& key, Type wanted) const
{
    // The kind comes from __persistentDataForNode, so an object member holding a shape's keys is
    // that shape. getDictMember on {"__r":0,"__g":0,"__b":0,"__o":1} gives null because the view
    // is a ColorType.
    PersistentData* value = member(key);
    if (value && value->dataType() == wanted)
        return static_cast<T*>(value);
    // Deleting a wrong-kind view releases its reference; deleting null does nothing.
    delete value;
    return nullptr;
}

// A refused add still answers the new value: compound values rely on getting one every time.
template <typename T>
T* PersistentDictionary::__addCreated(T* created)
{
    // The caller owns created whether or not the add succeeded.
    addMember(created);
    return created;
}

PersistentArray* PersistentDictionary::getArrayMember(std::string const& key) const
{
    return __typedMember<PersistentArray>(key, ArrayType);
}

PersistentArray* PersistentDictionary::getOrCreateArrayMember(std::string const& key,
                                                              nuv::utils::Vector<PersistentData*>* values)
{
    PersistentArray* found = getArrayMember(key);
    // values is used only when the member is missing or is not an array.
    return found ? found : __addCreated(new PersistentArray(values, key));
}

PersistentBool* PersistentDictionary::getBoolMember(std::string const& key) const
{
    return __typedMember<PersistentBool>(key, BoolType);
}

PersistentBool* PersistentDictionary::getOrCreateBoolMember(std::string const& key, bool value)
{
    PersistentBool* found = getBoolMember(key);
    return found ? found : __addCreated(new PersistentBool(value, key));
}

PersistentDictionary* PersistentDictionary::getDictMember(std::string const& key) const
{
    return __typedMember<PersistentDictionary>(key, DictionaryType);
}

PersistentDictionary* PersistentDictionary::getOrCreateDictMember(std::string const& key,
                                                                  nuv::utils::Vector<PersistentData*>* values)
{
    PersistentDictionary* found = getDictMember(key);
    return found ? found : __addCreated(new PersistentDictionary(values, key));
}

PersistentNumber* PersistentDictionary::getNumberMember(std::string const& key) const
{
    return __typedMember<PersistentNumber>(key, NumberType);
}

PersistentNumber* PersistentDictionary::getOrCreateIntMember(std::string const& key, long long value)
{
    PersistentNumber* found = getNumberMember(key);
    // Any number member satisfies both the int and double getters; a stored number is not
    // converted to the default's form.
    return found ? found : __addCreated(new PersistentNumber(value, key));
}

PersistentNumber* PersistentDictionary::getOrCreateDoubleMember(std::string const& key, double value)
{
    PersistentNumber* found = getNumberMember(key);
    return found ? found : __addCreated(new PersistentNumber(value, key));
}

PersistentString* PersistentDictionary::getStringMember(std::string const& key) const
{
    return __typedMember<PersistentString>(key, StringType);
}

PersistentString* PersistentDictionary::getOrCreateStringMember(std::string const& key, std::string const& value)
{
    PersistentString* found = getStringMember(key);
    return found ? found : __addCreated(new PersistentString(value, key));
}

PersistentArtboardPoint* PersistentDictionary::getArtboardPointMember(std::string const& key) const
{
    return __typedMember<PersistentArtboardPoint>(key, ArtboardPointType);
}

PersistentArtboardPoint* PersistentDictionary::getOrCreateArtboardPointMember(std::string const& key, ArtboardPoint const& value)
{
    PersistentArtboardPoint* found = getArtboardPointMember(key);
    return found ? found : __addCreated(new PersistentArtboardPoint(value, key));
}

PersistentArtboardRect* PersistentDictionary::getArtboardRectMember(std::string const& key) const
{
    return __typedMember<PersistentArtboardRect>(key, ArtboardRectType);
}

PersistentArtboardRect* PersistentDictionary::getOrCreateArtboardRectMember(std::string const& key, ArtboardRect const& value)
{
    PersistentArtboardRect* found = getArtboardRectMember(key);
    return found ? found : __addCreated(new PersistentArtboardRect(value, key));
}

PersistentMatrix* PersistentDictionary::getMatrixMember(std::string const& key) const
{
    return __typedMember<PersistentMatrix>(key, MatrixType);
}

PersistentMatrix* PersistentDictionary::getOrCreateMatrixMember(std::string const& key, TransformMatrix const& value)
{
    PersistentMatrix* found = getMatrixMember(key);
    return found ? found : __addCreated(new PersistentMatrix(value, key));
}

PersistentPoint* PersistentDictionary::getPointMember(std::string const& key) const
{
    return __typedMember<PersistentPoint>(key, PointType);
}

PersistentPoint* PersistentDictionary::getOrCreatePointMember(std::string const& key, Point const& value)
{
    PersistentPoint* found = getPointMember(key);
    return found ? found : __addCreated(new PersistentPoint(value, key));
}

PersistentRect* PersistentDictionary::getRectMember(std::string const& key) const
{
    return __typedMember<PersistentRect>(key, RectType);
}

PersistentRect* PersistentDictionary::getOrCreateRectMember(std::string const& key, Rect const& value)
{
    PersistentRect* found = getRectMember(key);
    return found ? found : __addCreated(new PersistentRect(value, key));
}

PersistentSize* PersistentDictionary::getSizeMember(std::string const& key) const
{
    return __typedMember<PersistentSize>(key, SizeType);
}

PersistentSize* PersistentDictionary::getOrCreateSizeMember(std::string const& key, Size const& value)
{
    PersistentSize* found = getSizeMember(key);
    return found ? found : __addCreated(new PersistentSize(value, key));
}

PersistentFont* PersistentDictionary::getFontMember(std::string const& key) const
{
    return __typedMember<PersistentFont>(key, FontType);
}

PersistentFont* PersistentDictionary::getOrCreateFontMember(std::string const& key, Font* font, double size)
{
    PersistentFont* found = getFontMember(key);
    // font and size go to the PersistentFont constructor, which falls back to the default face
    // when font cannot be set.
    return found ? found : __addCreated(new PersistentFont(font, size, key));
}

PersistentArtColor* PersistentDictionary::getArtColorMember(std::string const& key) const
{
    return __typedMember<PersistentArtColor>(key, ArtColorType);
}

PersistentArtColor* PersistentDictionary::getOrCreateArtColorMember(std::string const& key, ArtColor const& value)
{
    PersistentArtColor* found = getArtColorMember(key);
    return found ? found : __addCreated(new PersistentArtColor(value, key));
}

PersistentColor* PersistentDictionary::getColorMember(std::string const& key) const
{
    return __typedMember<PersistentColor>(key, ColorType);
}

PersistentColor* PersistentDictionary::getOrCreateColorMember(std::string const& key, Color const& value)
{
    PersistentColor* found = getColorMember(key);
    return found ? found : __addCreated(new PersistentColor(value, key));
}

}  // namespace plugin
}  // namespace nuv
