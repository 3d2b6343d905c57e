/*
 * Implements the common handle behind every typed preference, together with the factory that picks
 * a typed class for an implementation object. __accessCtor asks emptyHandleFor for an empty handle
 * of the fitting class and then binds it. For dictionaries, emptyHandleForDictionary probes the
 * style shapes before settling on a plain dictionary. Equality, key, type and text output all read
 * the bound implementation, and an empty handle answers neutrally.
 */
#include "framework/core/prefs/PrefData.h"

#include "framework/Sources/prefs/nuvpluginPersistentData.h"
#include "framework/core/prefs/ArrayPref.h"
#include "framework/core/prefs/ArtboardPointPref.h"
#include "framework/core/prefs/ArtboardRectPref.h"
#include "framework/core/prefs/ArtColorPref.h"
#include "framework/core/prefs/ColorPref.h"
#include "framework/core/prefs/TransformMatrixPref.h"
#include "framework/core/prefs/PointPref.h"
#include "framework/core/prefs/RectPref.h"
#include "framework/core/prefs/SizePref.h"
#include "framework/core/prefs/BoolPref.h"
#include "framework/core/prefs/FontPref.h"
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/core/prefs/DashStylePref.h"
#include "framework/core/prefs/DashStyleMapPref.h"
#include "framework/core/prefs/FillStylePref.h"
#include "framework/core/prefs/FillStyleMapPref.h"
#include "framework/core/prefs/PathStylePref.h"
#include "framework/core/prefs/PathStyleMapPref.h"
#include "framework/core/prefs/StrokeStylePref.h"
#include "framework/core/prefs/StrokeStyleMapPref.h"
#include "framework/core/prefs/StylePrefSupport.h"
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/core/prefs/IntPrefData.h"
#include "framework/core/prefs/NumberPref.h"
#include "framework/core/prefs/StringPref.h"
#include "framework/json/JsonText.h"

namespace nuv {
namespace core {

namespace {

// Maps implementation kinds to public codes. No style code comes out of this map, because styles
// are stored as dictionaries, so the style classes override dataType. Any unlisted kind gives
// EmptyPrefType.
PrefData::Type publicType(nuv::plugin::PersistentData::Type type)
{
    switch (type) {
    case nuv::plugin::PersistentData::ArrayType:
        return PrefData::ArrayPrefType;
    case nuv::plugin::PersistentData::ArtboardPointType:
        return PrefData::ArtboardPointPrefType;
    case nuv::plugin::PersistentData::ArtboardRectType:
        return PrefData::ArtboardRectPrefType;
    case nuv::plugin::PersistentData::ArtColorType:
        return PrefData::ArtColorPrefType;
    case nuv::plugin::PersistentData::BoolType:
        return PrefData::BoolPrefType;
    case nuv::plugin::PersistentData::ColorType:
        return PrefData::ColorPrefType;
    case nuv::plugin::PersistentData::DictionaryType:
        return PrefData::DictionaryPrefType;
    case nuv::plugin::PersistentData::FontType:
        return PrefData::FontPrefType;
    case nuv::plugin::PersistentData::MatrixType:
        return PrefData::TransformMatrixPrefType;
    case nuv::plugin::PersistentData::NumberType:
        return PrefData::NumberPrefType;
    case nuv::plugin::PersistentData::PointType:
        return PrefData::PointPrefType;
    case nuv::plugin::PersistentData::RectType:
        return PrefData::RectPrefType;
    case nuv::plugin::PersistentData::SizeType:
        return PrefData::SizePrefType;
    case nuv::plugin::PersistentData::StringType:
        return PrefData::StringPrefType;
    default:
        return PrefData::EmptyPrefType;
    }
}

// A stored dictionary may hold a style or a style map. Every stroke style (map) also passes the
// fill test, so the stroke tests come first.
PrefData* emptyHandleForDictionary(nuv::plugin::PersistentData const* impl)
{
    // The cast is null when impl is not a dictionary.
    nuv::plugin::PersistentDictionary* dict =
        dynamic_cast<nuv::plugin::PersistentDictionary*>(const_cast<nuv::plugin::PersistentData*>(impl));
    // The first passing test picks the class, so a dictionary that fits several shapes goes to the
    // earliest. A dictionary that fits none becomes a plain DictionaryPref.
    if (__validDashStyleMapNode(dict))
        return new DashStyleMapPref();
    if (__validDashStyleNode(dict))
        return new DashStylePref();
    if (__validStrokeStyleMapNode(dict))
        return new StrokeStyleMapPref();
    if (__validStrokeStyleNode(dict))
        return new StrokeStylePref();
    if (__validFillStyleMapNode(dict))
        return new FillStyleMapPref();
    if (__validFillStyleNode(dict))
        return new FillStylePref();
    if (__validPathStyleMapNode(dict))
        return new PathStyleMapPref();
    if (__validPathStyleNode(dict))
        return new PathStylePref();
    return new DictionaryPref();
}

// An empty handle of the class that fits the implementation's kind, or null.
PrefData* emptyHandleFor(nuv::plugin::PersistentData const* impl)
{
    // impl must be non-null here. __accessCtor checks it before calling.
    switch (impl->dataType()) {
    case nuv::plugin::PersistentData::ArrayType:
        return new ArrayPref();
    case nuv::plugin::PersistentData::ArtboardPointType:
        return new ArtboardPointPref();
    case nuv::plugin::PersistentData::ArtboardRectType:
        return new ArtboardRectPref();
    case nuv::plugin::PersistentData::ArtColorType:
        return new ArtColorPref();
    case nuv::plugin::PersistentData::ColorType:
        return new ColorPref();
    case nuv::plugin::PersistentData::FontType:
        return new FontPref();
    case nuv::plugin::PersistentData::MatrixType:
        return new TransformMatrixPref();
    case nuv::plugin::PersistentData::PointType:
        return new PointPref();
    case nuv::plugin::PersistentData::RectType:
        return new RectPref();
    case nuv::plugin::PersistentData::SizeType:
        return new SizePref();
    case nuv::plugin::PersistentData::BoolType:
        return new BoolPref();
    case nuv::plugin::PersistentData::DictionaryType:
        return emptyHandleForDictionary(impl);
    case nuv::plugin::PersistentData::NumberType:
        return new NumberPref();
    case nuv::plugin::PersistentData::StringType:
        return new StringPref();
    default:
        // Unknown kinds give null, and __accessCtor then binds nothing.
        return nullptr;
    }
}

}  // namespace

// Every handle owns its own private record, and sharing happens between records rather than by
// sharing this pointer.
PrefData::PrefData() : _data(new __IntPrefData) {}

PrefData::PrefData(PrefData const&) : _data(new __IntPrefData) {}

// impl is taken by reference because binding may swap it for the object already registered for its
// node.
PrefData::PrefData(nuv::plugin::PersistentData*& impl) : _data(new __IntPrefData) { _data->bind(impl); }

// Each handle deletes only its own record.
PrefData::~PrefData() { delete _data; }

PrefData& PrefData::operator=(PrefData const&) { return *this; }

bool PrefData::isEmpty() const { return _data->isEmpty(); }

// Compares JSON nodes, not implementation objects. Two handles on one node are equal, two empty
// handles are equal, and an empty handle never equals a bound one.
bool PrefData::operator==(PrefData const& other) const
{
    nuv::plugin::PersistentData* mine = __impl();
    nuv::plugin::PersistentData* theirs = other.__impl();
    if (!mine || !theirs)
        return !mine && !theirs;
    return mine->__node() == theirs->__node();
}

bool PrefData::operator!=(PrefData const& other) const { return !(*this == other); }

// For example, a stored number maps to NumberPrefType (130). An empty handle gives EmptyPrefType
// (0).
PrefData::Type PrefData::dataType() const
{
    nuv::plugin::PersistentData* impl = __impl();
    return impl ? publicType(impl->dataType()) : EmptyPrefType;
}

std::string PrefData::key() const
{
    nuv::plugin::PersistentData* impl = __impl();
    return impl ? impl->key() : std::string();
}

// Does nothing on an empty handle.
void PrefData::setKey(std::string const& key)
{
    nuv::plugin::PersistentData* impl = __impl();
    if (impl)
        impl->setKey(key);
}

std::string PrefData::stringify() const
{
    nuv::plugin::PersistentData* impl = __impl();
    // An empty handle yields an empty string.
    return impl ? nuv::json::serialize(impl->__node(), false, 0) : std::string();
}

nuv::plugin::PersistentData* PrefData::__impl() const { return _data->impl(); }

void PrefData::__bind(nuv::plugin::PersistentData*& impl) { _data->bind(impl); }

void PrefData::__share(PrefData const& other) { _data->share(*other._data); }

void PrefData::__assign(PrefData const& other) { _data->assign(*other._data); }

// Parses the text into a node and wraps it in an implementation. When no public class fits, the
// implementation was never bound, so it is deleted here. Null input at any step gives an empty
// pointer.
std::unique_ptr<PrefData> PrefData::parse(std::string const& text)
{
    nuv::plugin::PersistentData* impl = nuv::plugin::__persistentDataForNode(nuv::json::parse(text));
    if (!impl)
        return std::unique_ptr<PrefData>();
    PrefData* value = __accessCtor(impl);
    if (!value)
        delete impl;
    return std::unique_ptr<PrefData>(value);
}

nuv::plugin::PersistentData* __accessImpl(PrefData const& value) { return value.__impl(); }

// A null impl or an impl without a node is refused before a class is chosen. Binding happens only
// when a class fits, so on a null result the caller still owns impl.
PrefData* __accessCtor(nuv::plugin::PersistentData*& impl)
{
    if (!impl || !impl->__node())
        return nullptr;
    PrefData* value = emptyHandleFor(impl);
    if (value)
        value->__bind(impl);
    return value;
}

// Appends to out without clearing it. A null vector leaves out unchanged.
void __implementationsOf(std::vector<PrefData*> const* values, nuv::utils::Vector<nuv::plugin::PersistentData*>& out)
{
    if (!values)
        return;
    for (PrefData* value : *values) {
        nuv::plugin::PersistentData* impl = value ? value->__impl() : nullptr;
        if (impl)
            out.push_back(impl);
    }
}

// Lets the header template delete an implementation, since the header only forward-declares
// PersistentData.
void __deleteImpl(nuv::plugin::PersistentData* impl) { delete impl; }

}  // namespace core
}  // namespace nuv
