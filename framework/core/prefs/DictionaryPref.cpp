/*
 * Implements the dictionary preference over a persistent dictionary node. Plain getters turn the
 * store's lookup by key into a typed preference through __assignTyped. Plain get-or-create calls
 * ask the store to make the member and then check, through created, that the dictionary kept it.
 * Dash, fill, path and stroke styles and their maps are stored as ordinary dictionaries: they are
 * read with getDictMember, told apart only by the type code, and created by building a style
 * preference and adding its node. An iterator walks the node's member map through its own copy of
 * the preference.
 */
#include "framework/core/prefs/DictionaryPref.h"

#include "framework/Sources/prefs/nuvpluginPersistentArray.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentArtboardRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentBool.h"
#include "framework/Sources/prefs/nuvpluginPersistentColor.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentFont.h"
#include "framework/Sources/prefs/nuvpluginPersistentMatrix.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentPoint.h"
#include "framework/Sources/prefs/nuvpluginPersistentRect.h"
#include "framework/Sources/prefs/nuvpluginPersistentSize.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/core/prefs/IntDictPrefIterData.h"

namespace nuv {
namespace core {

namespace {

// Gives null when the preference holds no node or the node is not a dictionary. Each member method
// checks this first and answers false.
nuv::plugin::PersistentDictionary* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentDictionary*>(value.__impl());
}

// Takes charge of impl. On success it lives inside value; when __accessCtor cannot wrap it, it is
// deleted here and value keeps its old contents.
bool publicValue(nuv::plugin::PersistentData* impl, std::unique_ptr<PrefData>& value)
{
    // A key with no member arrives as a null node and simply yields false.
    if (!impl)
        return false;
    PrefData* made = __accessCtor(impl);
    if (!made) {
        delete impl;
        return false;
    }
    // reset releases whatever value held before the new wrapper.
    value.reset(made);
    return true;
}

// A new value that the dictionary did not take in (its key held another kind, or a JSON null)
// is refused rather than handed out detached.
template <typename P>
bool created(nuv::plugin::PersistentDictionary* dict, nuv::plugin::PersistentData* impl, PrefData::Type code,
             P& out)
{
    if (!dict->__holds(impl)) {
        delete impl;
        return false;
    }
    // The node the dictionary kept is handed to the same typed-assignment helper the plain getters
    // use, with the expected type code.
    return __assignTyped(impl, code, out);
}

// Called only after the matching typed getter has failed. It refuses when the key already holds a
// member that member can wrap, so a style is never written over a value of another kind stored
// under the same key.
template <typename P, typename V>
bool createStyle(DictionaryPref& self, std::string const& key, V const& defaultValue, P& out)
{
    nuv::plugin::PersistentDictionary* dict = implOf(self);
    // Used only as a probe for an existing member; its contents are discarded.
    std::unique_ptr<PrefData> other;
    if (!dict || self.member(key, other))
        return false;
    // The style preference is built from the default under the key. If it ends up empty, or the
    // dictionary will not add its node, the result is false.
    P made(defaultValue, key);
    if (made.isEmpty() || !dict->addMember(made.__impl()))
        return false;
    // out is assigned only after addMember accepted the node, so any failure above leaves out as
    // it was.
    out = made;
    return true;
}

}  // namespace

DictionaryPref::DictionaryPref() {}

// A null members pointer is accepted; begin passes one to build an empty dictionary.
DictionaryPref::DictionaryPref(std::vector<PrefData*> const* members, std::string const& key)
{
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    // Turns the public member preferences into the nodes the persistent dictionary is built from.
    __implementationsOf(members, impls);
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentDictionary(&impls, key);
    __bind(impl);
    // When binding leaves the preference empty, the new node was not taken, so it is deleted here
    // rather than leaked.
    if (isEmpty())
        delete impl;
}

DictionaryPref::DictionaryPref(DictionaryPref const& other) : PrefData() { __share(other); }

DictionaryPref::~DictionaryPref() {}

PrefData* DictionaryPref::clone() const { return new DictionaryPref(*this); }

DictionaryPref& DictionaryPref::operator=(DictionaryPref const& other)
{
    __assign(other);
    return *this;
}

bool DictionaryPref::addMember(PrefData const& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    nuv::plugin::PersistentData* impl = value.__impl();
    // False when either this preference or value has no node; otherwise the store decides whether
    // the member is accepted.
    return dict && impl ? dict->addMember(impl) : false;
}

bool DictionaryPref::member(std::string const& key, std::unique_ptr<PrefData>& value) const
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    // Found members are wrapped through publicValue, so a node that cannot be wrapped makes this
    // false.
    return dict ? publicValue(dict->member(key), value) : false;
}

bool DictionaryPref::removeMember(std::string const& key, std::unique_ptr<PrefData>& value)
{
    nuv::plugin::PersistentDictionary* dict = implOf(*this);
    // The removed node is handed back through value when it can be wrapped; if it cannot,
    // publicValue deletes it.
    return dict ? publicValue(dict->removeMember(key), value) : false;
}

// An empty preference walks a new empty dictionary, so a loop over it ends at once.
DictionaryPref::Iterator DictionaryPref::begin() const
{
    if (implOf(*this))
        return Iterator(*this);
    return Iterator(DictionaryPref(nullptr, std::string()));
}

// Each plain getter has this shape. With no node the answer is false. Otherwise the store's lookup
// by key goes with the expected type code to __assignTyped, which decides whether value is filled.
bool DictionaryPref::getArrayMember(std::string const& key, ArrayPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getArrayMember(key), PrefData::ArrayPrefType, value) : false;
}

bool DictionaryPref::getOrCreateArrayMember(std::string const& key, std::vector<PrefData*> const* elements, ArrayPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    // The elements are converted to nodes so the store can build the nested array from them when
    // the key is new.
    __implementationsOf(elements, impls);
    // created refuses a node the dictionary did not keep, so value is assigned only from a stored
    // member.
    return created(store, store->getOrCreateArrayMember(key, &impls), PrefData::ArrayPrefType, value);
}

bool DictionaryPref::getArtboardPointMember(std::string const& key, ArtboardPointPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getArtboardPointMember(key), PrefData::ArtboardPointPrefType, value) : false;
}

bool DictionaryPref::getOrCreateArtboardPointMember(std::string const& key, ArtboardPoint const& defaultValue, ArtboardPointPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    // The default is unwrapped to its inner value. The store either returns the existing member or
    // makes one from that default.
    return created(store, store->getOrCreateArtboardPointMember(key, *__accessImpl(defaultValue)), PrefData::ArtboardPointPrefType, value);
}

bool DictionaryPref::getArtboardRectMember(std::string const& key, ArtboardRectPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getArtboardRectMember(key), PrefData::ArtboardRectPrefType, value) : false;
}

bool DictionaryPref::getOrCreateArtboardRectMember(std::string const& key, ArtboardRect const& defaultValue, ArtboardRectPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateArtboardRectMember(key, *__accessImpl(defaultValue)), PrefData::ArtboardRectPrefType, value);
}

bool DictionaryPref::getArtColorMember(std::string const& key, ArtColorPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getArtColorMember(key), PrefData::ArtColorPrefType, value) : false;
}

bool DictionaryPref::getOrCreateArtColorMember(std::string const& key, ArtColor const& defaultValue, ArtColorPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateArtColorMember(key, *__accessImpl(defaultValue)), PrefData::ArtColorPrefType, value);
}

bool DictionaryPref::getBoolMember(std::string const& key, BoolPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getBoolMember(key), PrefData::BoolPrefType, value) : false;
}

bool DictionaryPref::getOrCreateBoolMember(std::string const& key, bool defaultValue, BoolPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateBoolMember(key, defaultValue), PrefData::BoolPrefType, value);
}

bool DictionaryPref::getColorMember(std::string const& key, ColorPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getColorMember(key), PrefData::ColorPrefType, value) : false;
}

bool DictionaryPref::getOrCreateColorMember(std::string const& key, Color const& defaultValue, ColorPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateColorMember(key, *__accessImpl(defaultValue)), PrefData::ColorPrefType, value);
}

bool DictionaryPref::getDashStyleMember(std::string const& key, DashStylePref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    // Dash styles are stored as plain dictionaries, so the lookup is getDictMember. Only
    // DashStylePrefType separates this read from a dictionary or another style under the same key.
    return store ? __assignTyped(store->getDictMember(key), PrefData::DashStylePrefType, value) : false;
}

bool DictionaryPref::getOrCreateDashStyleMember(std::string const& key, DashStyle const& defaultValue, DashStylePref& value)
{
    // Reads first and creates only when the read failed. If the key holds some other kind,
    // createStyle refuses as well, so the result is false rather than a replaced member.
    return getDashStyleMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getDashStyleMapMember(std::string const& key, DashStyleMapPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::DashStyleMapPrefType, value) : false;
}

bool DictionaryPref::getOrCreateDashStyleMapMember(std::string const& key, DashStyle::Map const& defaultValue, DashStyleMapPref& value)
{
    return getDashStyleMapMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getDictMember(std::string const& key, DictionaryPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    // The same getDictMember lookup serves the style getters; here the DictionaryPrefType code
    // asks for a plain dictionary.
    return store ? __assignTyped(store->getDictMember(key), PrefData::DictionaryPrefType, value) : false;
}

bool DictionaryPref::getOrCreateDictMember(std::string const& key, std::vector<PrefData*> const* members, DictionaryPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    __implementationsOf(members, impls);
    // Member nodes are prepared exactly as for a nested array and passed to the store's dictionary
    // creator.
    return created(store, store->getOrCreateDictMember(key, &impls), PrefData::DictionaryPrefType, value);
}

bool DictionaryPref::getFillStyleMember(std::string const& key, FillStylePref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::FillStylePrefType, value) : false;
}

bool DictionaryPref::getOrCreateFillStyleMember(std::string const& key, FillStyle const& defaultValue, FillStylePref& value)
{
    return getFillStyleMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getFillStyleMapMember(std::string const& key, FillStyleMapPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::FillStyleMapPrefType, value) : false;
}

bool DictionaryPref::getOrCreateFillStyleMapMember(std::string const& key, FillStyle::Map const& defaultValue, FillStyleMapPref& value)
{
    return getFillStyleMapMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getFontMember(std::string const& key, FontPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getFontMember(key), PrefData::FontPrefType, value) : false;
}

bool DictionaryPref::getOrCreateFontMember(std::string const& key, Font const& font, double size, FontPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    // The font is passed as its inner pointer, not dereferenced, together with the point size.
    return created(store, store->getOrCreateFontMember(key, __accessImpl(font), size), PrefData::FontPrefType, value);
}

bool DictionaryPref::getTransformMatrixMember(std::string const& key, TransformMatrixPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    // Transform matrices are stored under the store's matrix lookup, not a name of their own.
    return store ? __assignTyped(store->getMatrixMember(key), PrefData::TransformMatrixPrefType, value) : false;
}

bool DictionaryPref::getOrCreateTransformMatrixMember(std::string const& key, TransformMatrix const& defaultValue, TransformMatrixPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateMatrixMember(key, *__accessImpl(defaultValue)), PrefData::TransformMatrixPrefType, value);
}

bool DictionaryPref::getNumberMember(std::string const& key, NumberPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getNumberMember(key), PrefData::NumberPrefType, value) : false;
}

bool DictionaryPref::getOrCreateIntMember(std::string const& key, long long defaultValue, NumberPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    // Integers and floats share NumberPref and NumberPrefType. They differ only in which store
    // creator writes the default, and getNumberMember reads either back.
    return created(store, store->getOrCreateIntMember(key, defaultValue), PrefData::NumberPrefType, value);
}

bool DictionaryPref::getOrCreateFloatMember(std::string const& key, double defaultValue, NumberPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    // A float default goes through the store's double creator.
    return created(store, store->getOrCreateDoubleMember(key, defaultValue), PrefData::NumberPrefType, value);
}

bool DictionaryPref::getPathStyleMember(std::string const& key, PathStylePref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::PathStylePrefType, value) : false;
}

bool DictionaryPref::getOrCreatePathStyleMember(std::string const& key, PathStyle const& defaultValue, PathStylePref& value)
{
    return getPathStyleMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getPathStyleMapMember(std::string const& key, PathStyleMapPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::PathStyleMapPrefType, value) : false;
}

bool DictionaryPref::getOrCreatePathStyleMapMember(std::string const& key, PathStyle::Map const& defaultValue, PathStyleMapPref& value)
{
    return getPathStyleMapMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getPointMember(std::string const& key, PointPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getPointMember(key), PrefData::PointPrefType, value) : false;
}

bool DictionaryPref::getOrCreatePointMember(std::string const& key, Point const& defaultValue, PointPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreatePointMember(key, *__accessImpl(defaultValue)), PrefData::PointPrefType, value);
}

bool DictionaryPref::getRectMember(std::string const& key, RectPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getRectMember(key), PrefData::RectPrefType, value) : false;
}

bool DictionaryPref::getOrCreateRectMember(std::string const& key, Rect const& defaultValue, RectPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateRectMember(key, *__accessImpl(defaultValue)), PrefData::RectPrefType, value);
}

bool DictionaryPref::getSizeMember(std::string const& key, SizePref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getSizeMember(key), PrefData::SizePrefType, value) : false;
}

bool DictionaryPref::getOrCreateSizeMember(std::string const& key, Size const& defaultValue, SizePref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    // The default is rebuilt as the store's own Size type before being passed in.
    return created(store, store->getOrCreateSizeMember(key, nuv::plugin::Size(*__accessImpl(defaultValue))), PrefData::SizePrefType, value);
}

bool DictionaryPref::getStringMember(std::string const& key, StringPref& value) const
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getStringMember(key), PrefData::StringPrefType, value) : false;
}

bool DictionaryPref::getOrCreateStringMember(std::string const& key, std::string const& defaultValue, StringPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateStringMember(key, defaultValue), PrefData::StringPrefType, value);
}

bool DictionaryPref::getStrokeStyleMember(std::string const& key, StrokeStylePref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::StrokeStylePrefType, value) : false;
}

bool DictionaryPref::getOrCreateStrokeStyleMember(std::string const& key, StrokeStyle const& defaultValue, StrokeStylePref& value)
{
    return getStrokeStyleMember(key, value) || createStyle(*this, key, defaultValue, value);
}

bool DictionaryPref::getStrokeStyleMapMember(std::string const& key, StrokeStyleMapPref& value)
{
    nuv::plugin::PersistentDictionary* store = implOf(*this);
    return store ? __assignTyped(store->getDictMember(key), PrefData::StrokeStyleMapPrefType, value) : false;
}

bool DictionaryPref::getOrCreateStrokeStyleMapMember(std::string const& key, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value)
{
    return getStrokeStyleMapMember(key, value) || createStyle(*this, key, defaultValue, value);
}

// ---------------------------------------------------------------------------------------------
// Iterator

DictionaryPref::Iterator::Iterator(DictionaryPref const& dict) : _data(new __IntDictPrefIterData)
{
    // The iterator holds its own heap copy of the preference, so the walk does not depend on the
    // argument's lifetime; begin relies on this when it passes a temporary.
    _data->dict = new DictionaryPref(dict);
    nuv::json::Node::MemberMap const* members = _data->members();
    // With no member map, no position is created. key and value then give empty results.
    if (members)
        _data->position = new __IntDictPrefIterData::Position(members->begin());
}

// Each iterator owns a separate data object copied from other's; the destructor deletes it.
DictionaryPref::Iterator::Iterator(Iterator const& other) : _data(new __IntDictPrefIterData(*other._data)) {}

DictionaryPref::Iterator& DictionaryPref::Iterator::operator=(Iterator const& other)
{
    // The guard is needed because _data is deleted before the copy is made. Without it,
    // self-assignment would copy from freed data.
    if (&other == this)
        return *this;
    delete _data;
    _data = new __IntDictPrefIterData(*other._data);
    return *this;
}

DictionaryPref::Iterator::~Iterator() { delete _data; }

bool DictionaryPref::Iterator::operator==(Iterator const& other) const
{
    // Two iterators compare equal when their data objects report the same walk.
    return _data->sameWalk(*other._data);
}

bool DictionaryPref::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

DictionaryPref::Iterator& DictionaryPref::Iterator::operator++()
{
    _data->forward();
    return *this;
}

DictionaryPref::Iterator& DictionaryPref::Iterator::operator--()
{
    _data->back();
    return *this;
}

DictionaryPref::Iterator DictionaryPref::Iterator::operator++(int)
{
    // The copy taken before stepping is what postfix increment returns.
    Iterator before(*this);
    ++*this;
    return before;
}

DictionaryPref::Iterator DictionaryPref::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

bool DictionaryPref::Iterator::atEnd() const
{
    nuv::json::Node::MemberMap const* members = _data->members();
    // True only when a position exists, a member map exists, and the position has reached that
    // map's end.
    return _data->position && members && *_data->position == members->end();
}

std::string DictionaryPref::Iterator::key() const
{
    nuv::json::Node::MemberMap const* members = _data->members();
    // An empty string is returned when there is no position, no map, or the walk is past the last
    // member.
    if (!_data->position || !members || *_data->position == members->end())
        return std::string();
    return (*_data->position)->first;
}

std::unique_ptr<PrefData> DictionaryPref::Iterator::value() const
{
    std::unique_ptr<PrefData> value;
    nuv::json::Node::MemberMap const* members = _data->members();
    // The value is looked up again by key through the iterator's copy, giving a fresh wrapper. The
    // result stays null at the end or when the member cannot be wrapped.
    if (_data->position && members && *_data->position != members->end())
        _data->dict->member((*_data->position)->first, value);
    return value;
}

}  // namespace core
}  // namespace nuv
