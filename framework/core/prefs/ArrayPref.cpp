/*
 * Public ArrayPref operations over a persistent array of preference values. Each element method
 * first casts the bound implementation to a plugin PersistentArray; when that fails, it answers
 * false or 0 without touching anything. Plain element kinds are read and created through the
 * plugin's typed calls, and created results are checked against this array's node before
 * __assignTyped binds them to the caller's typed pref. Dash, fill, path and stroke styles and
 * their maps are stored as dictionary elements. They are read with getDictElement under their own
 * type code and created by createStyle, which builds a standalone pref and inserts it.
 */
#include "framework/core/prefs/ArrayPref.h"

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
#include "framework/core/prefs/DictionaryPref.h"
#include "framework/json/Node.h"

namespace nuv {
namespace core {

namespace {

// Null for an unbound ArrayPref and for one bound to another kind of persistent data.
nuv::plugin::PersistentArray* implOf(PrefData const& value)
{
    return dynamic_cast<nuv::plugin::PersistentArray*>(value.__impl());
}

// A public value for what the array handed out; null values and unfit kinds give nothing.
bool publicValue(nuv::plugin::PersistentData* impl, std::unique_ptr<PrefData>& value)
{
    // Nothing was handed out, so value keeps its old content.
    if (!impl)
        return false;
    PrefData* made = __accessCtor(impl);
    if (!made) {
        // publicValue owns impl at this point, so one that cannot be wrapped is deleted rather
        // than leaked.
        delete impl;
        return false;
    }
    // Only now is value replaced, so a failure above leaves the caller's pointer as it was.
    value.reset(made);
    return true;
}

// A value made at an index past the end is not stored; it is not handed out either.
template <typename P>
bool created(nuv::plugin::PersistentArray* array, nuv::plugin::PersistentData* impl, PrefData::Type code, P& out)
{
    // A null impl, or one without a node, gives no parent and counts as not stored.
    nuv::json::Node* parent = impl && impl->__node() ? impl->__node()->parent() : nullptr;
    bool stored = parent && parent == array->__node();
    // parent() hands out a reference that is released here before either outcome is acted on.
    if (parent)
        parent->release();
    // For example, a value made for a slot the array did not take has another parent or none, so
    // it is deleted and out is left unchanged.
    if (!stored) {
        delete impl;
        return false;
    }
    // __assignTyped binds out to impl under the type code; its answer is the method's answer.
    return __assignTyped(impl, code, out);
}

// An index that holds a value of any other kind is refused; a JSON null there counts as free.
template <typename P, typename V>
bool createStyle(ArrayPref& self, unsigned int index, V const& defaultValue, P& out)
{
    nuv::plugin::PersistentArray* array = implOf(self);
    std::unique_ptr<PrefData> other;
    // Called only after the typed read failed, so any element handed out here blocks the slot; the
    // temporary other drops it on return.
    if (!array || self.element(index, other))
        return false;
    // The style pref is built standalone from the default value before it joins the array.
    P made(defaultValue, std::string());
    // A pref that could not be built, or an insert the array refuses, leaves out untouched.
    if (made.isEmpty() || !array->insertElement(index, made.__impl()))
        return false;
    // out is set only once the insert has succeeded.
    out = made;
    return true;
}

}  // namespace

ArrayPref::ArrayPref() {}

// Public elements are turned into plugin implementations, which the new plugin array receives
// together with the key.
ArrayPref::ArrayPref(std::vector<PrefData*> const* elements, std::string const& key)
{
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    __implementationsOf(elements, impls);
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentArray(&impls, key);
    __bind(impl);
    // If binding left this empty, nothing holds the plugin array, so it is deleted here.
    if (isEmpty())
        delete impl;
}

ArrayPref::ArrayPref(ArrayPref const& other) : PrefData() { __share(other); }

ArrayPref::~ArrayPref() {}

// The caller owns the clone, made by the copy constructor, so it is bound the same way as this
// one.
PrefData* ArrayPref::clone() const { return new ArrayPref(*this); }

ArrayPref& ArrayPref::operator=(ArrayPref const& other)
{
    __assign(other);
    return *this;
}

unsigned int ArrayPref::count() const
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    // 0 for an unbound ArrayPref or one bound to another kind of data.
    return array ? array->count() : 0;
}

bool ArrayPref::element(unsigned int index, std::unique_ptr<PrefData>& value) const
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    // value is replaced only when the array hands out an element the public side can wrap.
    return array ? publicValue(array->element(index), value) : false;
}

bool ArrayPref::pushElement(PrefData const& value)
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    nuv::plugin::PersistentData* impl = value.__impl();
    // An empty value or an unbound array gives false before the array is asked.
    return array && impl ? array->pushElement(impl) : false;
}

bool ArrayPref::popElement(std::unique_ptr<PrefData>& value)
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    // The popped element comes back through value; on failure value keeps its content.
    return array ? publicValue(array->popElement(), value) : false;
}

bool ArrayPref::insertElement(unsigned int index, PrefData const& value)
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    nuv::plugin::PersistentData* impl = value.__impl();
    // Like pushElement, but the plugin array decides which index it accepts.
    return array && impl ? array->insertElement(index, impl) : false;
}

bool ArrayPref::removeElement(unsigned int index, std::unique_ptr<PrefData>& value)
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    // The removed element is handed to the caller through value, as with popElement.
    return array ? publicValue(array->removeElement(index), value) : false;
}

void ArrayPref::clear()
{
    nuv::plugin::PersistentArray* array = implOf(*this);
    // Does nothing on an unbound ArrayPref.
    if (array)
        array->clear();
}

bool ArrayPref::getArrayElement(unsigned int index, ArrayPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Typed reads pass the plugin's result straight to __assignTyped with the matching type code;
    // nothing new is made, so no stored-or-not check is needed.
    return store ? __assignTyped(store->getArrayElement(index), PrefData::ArrayPrefType, value) : false;
}

bool ArrayPref::getOrCreateArrayElement(unsigned int index, std::vector<PrefData*> const* elements, ArrayPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    __implementationsOf(elements, impls);
    // Creation goes through created, so a value the array did not store is discarded rather than
    // handed out.
    return created(store, store->getOrCreateArrayElement(index, &impls), PrefData::ArrayPrefType, value);
}

bool ArrayPref::getArtboardPointElement(unsigned int index, ArtboardPointPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getArtboardPointElement(index), PrefData::ArtboardPointPrefType, value) : false;
}

bool ArrayPref::getOrCreateArtboardPointElement(unsigned int index, ArtboardPoint const& defaultValue, ArtboardPointPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // The public default is passed as the plugin value it wraps.
    return created(store, store->getOrCreateArtboardPointElement(index, *__accessImpl(defaultValue)), PrefData::ArtboardPointPrefType, value);
}

bool ArrayPref::getArtboardRectElement(unsigned int index, ArtboardRectPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getArtboardRectElement(index), PrefData::ArtboardRectPrefType, value) : false;
}

bool ArrayPref::getOrCreateArtboardRectElement(unsigned int index, ArtboardRect const& defaultValue, ArtboardRectPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // Like the point element, the rect default is passed as its plugin value.
    return created(store, store->getOrCreateArtboardRectElement(index, *__accessImpl(defaultValue)), PrefData::ArtboardRectPrefType, value);
}

bool ArrayPref::getArtColorElement(unsigned int index, ArtColorPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getArtColorElement(index), PrefData::ArtColorPrefType, value) : false;
}

bool ArrayPref::getOrCreateArtColorElement(unsigned int index, ArtColor const& defaultValue, ArtColorPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateArtColorElement(index, *__accessImpl(defaultValue)), PrefData::ArtColorPrefType, value);
}

bool ArrayPref::getBoolElement(unsigned int index, BoolPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getBoolElement(index), PrefData::BoolPrefType, value) : false;
}

bool ArrayPref::getOrCreateBoolElement(unsigned int index, bool defaultValue, BoolPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateBoolElement(index, defaultValue), PrefData::BoolPrefType, value);
}

bool ArrayPref::getColorElement(unsigned int index, ColorPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getColorElement(index), PrefData::ColorPrefType, value) : false;
}

bool ArrayPref::getOrCreateColorElement(unsigned int index, Color const& defaultValue, ColorPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateColorElement(index, *__accessImpl(defaultValue)), PrefData::ColorPrefType, value);
}

bool ArrayPref::getDashStyleElement(unsigned int index, DashStylePref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Dash styles live as dictionary elements; DashStylePrefType tells __assignTyped to bind the
    // dictionary as a dash style pref.
    return store ? __assignTyped(store->getDictElement(index), PrefData::DashStylePrefType, value) : false;
}

bool ArrayPref::getOrCreateDashStyleElement(unsigned int index, DashStyle const& defaultValue, DashStylePref& value)
{
    // An existing element of this kind is returned first; only if that read fails does createStyle
    // try to insert the default at index.
    return getDashStyleElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getDashStyleMapElement(unsigned int index, DashStyleMapPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // The same dictionary read as the dash style, told apart only by the type code.
    return store ? __assignTyped(store->getDictElement(index), PrefData::DashStyleMapPrefType, value) : false;
}

bool ArrayPref::getOrCreateDashStyleMapElement(unsigned int index, DashStyle::Map const& defaultValue, DashStyleMapPref& value)
{
    return getDashStyleMapElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getDictElement(unsigned int index, DictionaryPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getDictElement(index), PrefData::DictionaryPrefType, value) : false;
}

bool ArrayPref::getOrCreateDictElement(unsigned int index, std::vector<PrefData*> const* members, DictionaryPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    // members are converted the same way as the constructor's elements before the plugin creates
    // the dictionary.
    __implementationsOf(members, impls);
    return created(store, store->getOrCreateDictElement(index, &impls), PrefData::DictionaryPrefType, value);
}

bool ArrayPref::getFillStyleElement(unsigned int index, FillStylePref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Fill styles, like dash styles, are dictionary elements read under their own code.
    return store ? __assignTyped(store->getDictElement(index), PrefData::FillStylePrefType, value) : false;
}

bool ArrayPref::getOrCreateFillStyleElement(unsigned int index, FillStyle const& defaultValue, FillStylePref& value)
{
    // Same order as the dash style: read first, then create only into a free slot.
    return getFillStyleElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getFillStyleMapElement(unsigned int index, FillStyleMapPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Fill style maps share the dictionary storage of fill styles; only the type code differs.
    return store ? __assignTyped(store->getDictElement(index), PrefData::FillStyleMapPrefType, value) : false;
}

bool ArrayPref::getOrCreateFillStyleMapElement(unsigned int index, FillStyle::Map const& defaultValue, FillStyleMapPref& value)
{
    return getFillStyleMapElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getFontElement(unsigned int index, FontPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getFontElement(index), PrefData::FontPrefType, value) : false;
}

bool ArrayPref::getOrCreateFontElement(unsigned int index, Font const& font, double size, FontPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // The font implementation is passed by pointer together with the size, unlike the dereferenced
    // defaults of the other kinds.
    return created(store, store->getOrCreateFontElement(index, __accessImpl(font), size), PrefData::FontPrefType, value);
}

bool ArrayPref::getTransformMatrixElement(unsigned int index, TransformMatrixPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getMatrixElement(index), PrefData::TransformMatrixPrefType, value) : false;
}

bool ArrayPref::getOrCreateTransformMatrixElement(unsigned int index, TransformMatrix const& defaultValue, TransformMatrixPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateMatrixElement(index, *__accessImpl(defaultValue)), PrefData::TransformMatrixPrefType, value);
}

bool ArrayPref::getNumberElement(unsigned int index, NumberPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Integer and floating elements are both read through getNumberElement.
    return store ? __assignTyped(store->getNumberElement(index), PrefData::NumberPrefType, value) : false;
}

bool ArrayPref::getOrCreateIntElement(unsigned int index, long long defaultValue, NumberPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // Whole and fractional defaults both come back as a NumberPref; the plugin call chosen decides
    // how the default is stored.
    return created(store, store->getOrCreateIntElement(index, defaultValue), PrefData::NumberPrefType, value);
}

bool ArrayPref::getOrCreateFloatElement(unsigned int index, double defaultValue, NumberPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateDoubleElement(index, defaultValue), PrefData::NumberPrefType, value);
}

bool ArrayPref::getPathStyleElement(unsigned int index, PathStylePref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getDictElement(index), PrefData::PathStylePrefType, value) : false;
}

bool ArrayPref::getOrCreatePathStyleElement(unsigned int index, PathStyle const& defaultValue, PathStylePref& value)
{
    // Path styles follow the same read-then-createStyle order as the other style kinds.
    return getPathStyleElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getPathStyleMapElement(unsigned int index, PathStyleMapPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getDictElement(index), PrefData::PathStyleMapPrefType, value) : false;
}

bool ArrayPref::getOrCreatePathStyleMapElement(unsigned int index, PathStyle::Map const& defaultValue, PathStyleMapPref& value)
{
    return getPathStyleMapElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getPointElement(unsigned int index, PointPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getPointElement(index), PrefData::PointPrefType, value) : false;
}

bool ArrayPref::getOrCreatePointElement(unsigned int index, Point const& defaultValue, PointPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreatePointElement(index, *__accessImpl(defaultValue)), PrefData::PointPrefType, value);
}

bool ArrayPref::getRectElement(unsigned int index, RectPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getRectElement(index), PrefData::RectPrefType, value) : false;
}

bool ArrayPref::getOrCreateRectElement(unsigned int index, Rect const& defaultValue, RectPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    return created(store, store->getOrCreateRectElement(index, *__accessImpl(defaultValue)), PrefData::RectPrefType, value);
}

bool ArrayPref::getSizeElement(unsigned int index, SizePref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getSizeElement(index), PrefData::SizePrefType, value) : false;
}

bool ArrayPref::getOrCreateSizeElement(unsigned int index, Size const& defaultValue, SizePref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // The size default is converted to a plugin Size value before the call.
    return created(store, store->getOrCreateSizeElement(index, nuv::plugin::Size(*__accessImpl(defaultValue))), PrefData::SizePrefType, value);
}

bool ArrayPref::getStringElement(unsigned int index, StringPref& value) const
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    return store ? __assignTyped(store->getStringElement(index), PrefData::StringPrefType, value) : false;
}

bool ArrayPref::getOrCreateStringElement(unsigned int index, std::string const& defaultValue, StringPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    if (!store)
        return false;
    // The string default goes as is; created decides whether the result is handed out.
    return created(store, store->getOrCreateStringElement(index, defaultValue), PrefData::StringPrefType, value);
}

bool ArrayPref::getStrokeStyleElement(unsigned int index, StrokeStylePref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Read from a dictionary element under StrokeStylePrefType.
    return store ? __assignTyped(store->getDictElement(index), PrefData::StrokeStylePrefType, value) : false;
}

bool ArrayPref::getOrCreateStrokeStyleElement(unsigned int index, StrokeStyle const& defaultValue, StrokeStylePref& value)
{
    return getStrokeStyleElement(index, value) || createStyle(*this, index, defaultValue, value);
}

bool ArrayPref::getStrokeStyleMapElement(unsigned int index, StrokeStyleMapPref& value)
{
    nuv::plugin::PersistentArray* store = implOf(*this);
    // Stroke style maps likewise differ from stroke styles only by type code.
    return store ? __assignTyped(store->getDictElement(index), PrefData::StrokeStyleMapPrefType, value) : false;
}

bool ArrayPref::getOrCreateStrokeStyleMapElement(unsigned int index, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value)
{
    // If the slot already holds another kind of element, createStyle refuses and value stays
    // unchanged.
    return getStrokeStyleMapElement(index, value) || createStyle(*this, index, defaultValue, value);
}

}  // namespace core
}  // namespace nuv
