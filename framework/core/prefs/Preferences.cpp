/*
 * Gives the public face of a preferences document. The handle shares a registry entry for the
 * document's data node, and every call forwards to that document; an empty handle answers false,
 * zero or an empty string. Typed getters ask the document for an implementation and let the
 * factory build a public value, which is accepted only if its type code matches. Get-or-create
 * calls also check that the document keeps what it returned. Styles are dictionaries told apart by
 * shape, and the iterator walks the data node's members through a dictionary handle it owns.
 */
#include "framework/core/prefs/Preferences.h"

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
#include "framework/Sources/prefs/nuvpluginPersistentDictionary.h"
#include "framework/Sources/prefs/nuvpluginPersistentNumber.h"
#include "framework/Sources/prefs/nuvpluginPersistentString.h"
#include "framework/Sources/prefs/nuvpluginPreferences.h"
#include "framework/core/prefs/IntPrefsData.h"
#include "framework/core/prefs/IntPrefsIterData.h"

namespace nuv {
namespace core {

namespace {

// Binds out to the public value made for impl when it is of the kind code; impl is taken over
// either way, and out changes only on success.
template <typename P>
bool assignTyped(nuv::plugin::PersistentData* impl, PrefData::Type code, P& out)
{
    if (!impl)
        return false;
    // May swap impl for the object already registered for its node.
    PrefData* made = __accessCtor(impl);
    // Nothing fit, so impl was never bound and is deleted here.
    if (!made) {
        delete impl;
        return false;
    }
    // The code check catches style dictionaries. For example, getDictPref on a key holding a path
    // style makes a PathStylePref whose code is 150, not 90, so the getter fails and out is kept.
    P* typed = made->dataType() == code ? dynamic_cast<P*>(made) : nullptr;
    // out takes the value through its own typed assignment.
    if (typed)
        out = *typed;
    // Only the temporary handle goes; out was assigned from it first.
    delete made;
    return typed != nullptr;
}

// A get-or-create answers false when the key holds a value of another kind: the value made from
// the default could not be stored, and nothing done through it would reach the file.
template <typename P>
bool assignCreated(nuv::plugin::Preferences* document, nuv::plugin::PersistentData* impl, PrefData::Type code,
                   P& out)
{
    // When the key holds another kind, the document returns an object it does not keep. That
    // object is deleted instead of being bound.
    if (!document->__holds(impl)) {
        delete impl;
        return false;
    }
    return assignTyped(impl, code, out);
}

// A style or style map under the key: a dictionary to the document, told apart by the factory.
template <typename P>
bool getStyle(nuv::plugin::Preferences* document, std::string const& key, PrefData::Type code, P& out)
{
    // A null document or a missing key gives false.
    return document ? assignTyped(document->getDictPref(key), code, out) : false;
}

}  // namespace

// A key held by any other value is refused. A new style that the document does not take in is
// refused too, rather than handed out detached.
template <typename P, typename V>
bool Preferences::__getOrCreateStyle(std::string const& key, V const& defaultValue, PrefData::Type code, P& value)
{
    nuv::plugin::Preferences* document = __document();
    // An existing style of the asked kind is returned at once.
    if (getStyle(document, key, code, value))
        return true;
    std::unique_ptr<PrefData> other;
    // Any other value under the key refuses, including a style of another kind or a plain
    // dictionary. A null document refuses too.
    if (getPref(key, other) || !document)
        return false;
    // Builds a new dictionary from the default. It is not yet in the document.
    P made(defaultValue, key);
    // When construction left the handle empty, or the document refused it, made is dropped and
    // value is kept.
    if (made.isEmpty() || !document->addPref(__accessImpl(made)))
        return false;
    value = made;
    return true;
}

Preferences::Preferences() : _data(new __IntPrefsData) {}

// The copy shares the other handle's registry entry, so both reach one document.
Preferences::Preferences(Preferences const& other) : _data(new __IntPrefsData) { _data->share(*other._data); }

Preferences::~Preferences() { delete _data; }

// Loads into the given handle by reloading it.
bool Preferences::load(std::string const& path, Preferences& prefs) { return prefs.reload(path); }

Preferences& Preferences::operator=(Preferences const& other)
{
    _data->assign(*other._data);
    return *this;
}

nuv::plugin::Preferences* Preferences::__document() const { return _data->impl(); }

bool Preferences::isEmpty() const { return __document() == nullptr; }

// Returns true whatever the load gives. When no document or no data node comes back, the handle is
// left empty, which isEmpty reports.
bool Preferences::reload(std::string const& path)
{
    nuv::plugin::Preferences* document = nuv::plugin::Preferences::load(path);
    // The old entry is dropped before binding, because bind takes the document under a new entry.
    _data->release();
    _data->bind(document);
    return true;
}

bool Preferences::save(std::string const& path) const
{
    nuv::plugin::Preferences* document = __document();
    // False on an empty handle. Otherwise the document's own result is returned.
    return document ? document->save(path) : false;
}

std::string Preferences::keptAs() const
{
    nuv::plugin::Preferences* document = __document();
    // Empty string on an empty handle, as for saveError below.
    return document ? document->__keptAs() : std::string();
}

std::string Preferences::saveError() const
{
    nuv::plugin::Preferences* document = __document();
    return document ? document->__saveError() : std::string();
}

long long Preferences::saveCount() const
{
    nuv::plugin::Preferences* document = __document();
    // Reads 0 on an empty handle.
    return document ? document->saveCount() : 0;
}

bool Preferences::addPref(PrefData const& value)
{
    nuv::plugin::Preferences* document = __document();
    nuv::plugin::PersistentData* impl = __accessImpl(value);
    // An empty document or an empty value gives false without calling the document.
    return document && impl ? document->addPref(impl) : false;
}

// Returns a value of whatever class the factory picks. value is left as it was on failure.
bool Preferences::getPref(std::string const& key, std::unique_ptr<PrefData>& value) const
{
    nuv::plugin::Preferences* document = __document();
    nuv::plugin::PersistentData* impl = document ? document->getPref(key) : nullptr;
    if (!impl)
        return false;
    // May swap impl for the registered object.
    PrefData* made = __accessCtor(impl);
    if (!made) {
        // No class fit, so the unbound impl is deleted here.
        delete impl;
        return false;
    }
    value.reset(made);
    return true;
}

bool Preferences::removePref(PrefData const& value)
{
    nuv::plugin::Preferences* document = __document();
    return document ? document->removePref(__accessImpl(value)) : false;
}

// The iterator is built over this handle's document. For an empty handle it starts at its end.
Preferences::Iterator Preferences::begin() const { return Iterator(*this); }

bool Preferences::getBoolPref(std::string const& key, BoolPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    // A key holding another kind gives false and leaves value unchanged.
    return document ? assignTyped(document->getBoolPref(key), PrefData::BoolPrefType, value) : false;
}

bool Preferences::getOrCreateBoolPref(std::string const& key, bool defaultValue, BoolPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    // The document either finds the key or creates it from the default. assignCreated then rejects
    // an object the document does not keep.
    return assignCreated(document, document->getOrCreateBoolPref(key, defaultValue), PrefData::BoolPrefType, value);
}

bool Preferences::getNumberPref(std::string const& key, NumberPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getNumberPref(key), PrefData::NumberPrefType, value) : false;
}

bool Preferences::getOrCreateIntPref(std::string const& key, long long defaultValue, NumberPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateIntPref(key, defaultValue), PrefData::NumberPrefType,
                         value);
}

bool Preferences::getOrCreateFloatPref(std::string const& key, double defaultValue, NumberPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    // Floating defaults use the document's double call. Integer and floating values both come back
    // as a NumberPref.
    return assignCreated(document, document->getOrCreateDoublePref(key, defaultValue), PrefData::NumberPrefType,
                         value);
}

bool Preferences::getStringPref(std::string const& key, StringPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getStringPref(key), PrefData::StringPrefType, value) : false;
}

bool Preferences::getOrCreateStringPref(std::string const& key, std::string const& defaultValue, StringPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateStringPref(key, defaultValue), PrefData::StringPrefType,
                         value);
}

bool Preferences::getArtboardPointPref(std::string const& key, ArtboardPointPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getArtboardPointPref(key), PrefData::ArtboardPointPrefType, value) : false;
}

bool Preferences::getOrCreateArtboardPointPref(std::string const& key, ArtboardPoint const& defaultValue, ArtboardPointPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    // The default is handed over as its implementation value.
    return assignCreated(document, document->getOrCreateArtboardPointPref(key, *__accessImpl(defaultValue)), PrefData::ArtboardPointPrefType, value);
}

bool Preferences::getArtboardRectPref(std::string const& key, ArtboardRectPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getArtboardRectPref(key), PrefData::ArtboardRectPrefType, value) : false;
}

bool Preferences::getOrCreateArtboardRectPref(std::string const& key, ArtboardRect const& defaultValue, ArtboardRectPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateArtboardRectPref(key, *__accessImpl(defaultValue)), PrefData::ArtboardRectPrefType, value);
}

bool Preferences::getTransformMatrixPref(std::string const& key, TransformMatrixPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getMatrixPref(key), PrefData::TransformMatrixPrefType, value) : false;
}

bool Preferences::getOrCreateTransformMatrixPref(std::string const& key, TransformMatrix const& defaultValue, TransformMatrixPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateMatrixPref(key, *__accessImpl(defaultValue)), PrefData::TransformMatrixPrefType, value);
}

bool Preferences::getPointPref(std::string const& key, PointPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getPointPref(key), PrefData::PointPrefType, value) : false;
}

bool Preferences::getOrCreatePointPref(std::string const& key, Point const& defaultValue, PointPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreatePointPref(key, *__accessImpl(defaultValue)), PrefData::PointPrefType, value);
}

bool Preferences::getRectPref(std::string const& key, RectPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getRectPref(key), PrefData::RectPrefType, value) : false;
}

bool Preferences::getOrCreateRectPref(std::string const& key, Rect const& defaultValue, RectPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateRectPref(key, *__accessImpl(defaultValue)), PrefData::RectPrefType, value);
}

bool Preferences::getSizePref(std::string const& key, SizePref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getSizePref(key), PrefData::SizePrefType, value) : false;
}

bool Preferences::getOrCreateSizePref(std::string const& key, Size const& defaultValue, SizePref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    // The size default is converted to the plugin's Size before being handed over.
    return assignCreated(document, document->getOrCreateSizePref(key, nuv::plugin::Size(*__accessImpl(defaultValue))), PrefData::SizePrefType, value);
}

bool Preferences::getFontPref(std::string const& key, FontPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getFontPref(key), PrefData::FontPrefType, value) : false;
}

bool Preferences::getOrCreateFontPref(std::string const& key, Font const& font, double size, FontPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    // The font is passed as its implementation pointer, with the size kept alongside it.
    return assignCreated(document, document->getOrCreateFontPref(key, __accessImpl(font), size),
                         PrefData::FontPrefType, value);
}

bool Preferences::getArtColorPref(std::string const& key, ArtColorPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getArtColorPref(key), PrefData::ArtColorPrefType, value) : false;
}

bool Preferences::getOrCreateArtColorPref(std::string const& key, ArtColor const& defaultValue, ArtColorPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateArtColorPref(key, *__accessImpl(defaultValue)),
                         PrefData::ArtColorPrefType, value);
}

bool Preferences::getColorPref(std::string const& key, ColorPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getColorPref(key), PrefData::ColorPrefType, value) : false;
}

bool Preferences::getOrCreateColorPref(std::string const& key, Color const& defaultValue, ColorPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    return assignCreated(document, document->getOrCreateColorPref(key, *__accessImpl(defaultValue)),
                         PrefData::ColorPrefType, value);
}

bool Preferences::getArrayPref(std::string const& key, ArrayPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    return document ? assignTyped(document->getArrayPref(key), PrefData::ArrayPrefType, value) : false;
}

bool Preferences::getOrCreateArrayPref(std::string const& key, std::vector<PrefData*> const* elements, ArrayPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    // Collects the element implementations in order, skipping null entries and empty handles.
    __implementationsOf(elements, impls);
    return assignCreated(document, document->getOrCreateArrayPref(key, &impls), PrefData::ArrayPrefType, value);
}

bool Preferences::getDictPref(std::string const& key, DictionaryPref& value) const
{
    nuv::plugin::Preferences* document = __document();
    // Fails on dictionaries that the factory recognises as styles, since their code is not
    // DictionaryPrefType.
    return document ? assignTyped(document->getDictPref(key), PrefData::DictionaryPrefType, value) : false;
}

bool Preferences::getOrCreateDictPref(std::string const& key, std::vector<PrefData*> const* members,
                                      DictionaryPref& value)
{
    nuv::plugin::Preferences* document = __document();
    if (!document)
        return false;
    nuv::utils::Vector<nuv::plugin::PersistentData*> impls;
    // Same gathering as for arrays. A null members pointer leaves impls empty.
    __implementationsOf(members, impls);
    return assignCreated(document, document->getOrCreateDictPref(key, &impls), PrefData::DictionaryPrefType,
                         value);
}

bool Preferences::getDashStylePref(std::string const& key, DashStylePref& value)
{
    // The style getters are not const. A null document gives false.
    return getStyle(__document(), key, PrefData::DashStylePrefType, value);
}

bool Preferences::getOrCreateDashStylePref(std::string const& key, DashStyle const& defaultValue, DashStylePref& value)
{
    // The template below handles refusal and creation for every style kind.
    return __getOrCreateStyle(key, defaultValue, PrefData::DashStylePrefType, value);
}

bool Preferences::getDashStyleMapPref(std::string const& key, DashStyleMapPref& value)
{
    return getStyle(__document(), key, PrefData::DashStyleMapPrefType, value);
}

bool Preferences::getOrCreateDashStyleMapPref(std::string const& key, DashStyle::Map const& defaultValue, DashStyleMapPref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::DashStyleMapPrefType, value);
}

bool Preferences::getFillStylePref(std::string const& key, FillStylePref& value)
{
    return getStyle(__document(), key, PrefData::FillStylePrefType, value);
}

bool Preferences::getOrCreateFillStylePref(std::string const& key, FillStyle const& defaultValue, FillStylePref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::FillStylePrefType, value);
}

bool Preferences::getFillStyleMapPref(std::string const& key, FillStyleMapPref& value)
{
    return getStyle(__document(), key, PrefData::FillStyleMapPrefType, value);
}

bool Preferences::getOrCreateFillStyleMapPref(std::string const& key, FillStyle::Map const& defaultValue, FillStyleMapPref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::FillStyleMapPrefType, value);
}

bool Preferences::getPathStylePref(std::string const& key, PathStylePref& value)
{
    return getStyle(__document(), key, PrefData::PathStylePrefType, value);
}

bool Preferences::getOrCreatePathStylePref(std::string const& key, PathStyle const& defaultValue, PathStylePref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::PathStylePrefType, value);
}

bool Preferences::getPathStyleMapPref(std::string const& key, PathStyleMapPref& value)
{
    return getStyle(__document(), key, PrefData::PathStyleMapPrefType, value);
}

bool Preferences::getOrCreatePathStyleMapPref(std::string const& key, PathStyle::Map const& defaultValue, PathStyleMapPref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::PathStyleMapPrefType, value);
}

bool Preferences::getStrokeStylePref(std::string const& key, StrokeStylePref& value)
{
    return getStyle(__document(), key, PrefData::StrokeStylePrefType, value);
}

bool Preferences::getOrCreateStrokeStylePref(std::string const& key, StrokeStyle const& defaultValue, StrokeStylePref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::StrokeStylePrefType, value);
}

bool Preferences::getStrokeStyleMapPref(std::string const& key, StrokeStyleMapPref& value)
{
    return getStyle(__document(), key, PrefData::StrokeStyleMapPrefType, value);
}

bool Preferences::getOrCreateStrokeStyleMapPref(std::string const& key, StrokeStyle::Map const& defaultValue, StrokeStyleMapPref& value)
{
    return __getOrCreateStyle(key, defaultValue, PrefData::StrokeStyleMapPrefType, value);
}

int Preferences::versionNumber() const
{
    nuv::plugin::Preferences* document = __document();
    // Reads 0 on an empty handle.
    return document ? document->versionNumber() : 0;
}

bool Preferences::setVersionNumber(int value)
{
    nuv::plugin::Preferences* document = __document();
    // False on an empty handle. Otherwise the document's own result is returned.
    return document ? document->setVersionNumber(value) : false;
}

std::string Preferences::versionString() const
{
    nuv::plugin::Preferences* document = __document();
    return document ? document->versionString() : std::string();
}

bool Preferences::setVersionString(std::string const& value)
{
    nuv::plugin::Preferences* document = __document();
    return document ? document->setVersionString(value) : false;
}

// ---------------------------------------------------------------------------------------------
// Iterator

Preferences::Iterator::Iterator(Preferences const& prefs) : _data(new __IntPrefsIterData)
{
    // An empty document leaves the record with no dictionary and no position, so atEnd is true at
    // once.
    nuv::plugin::Preferences* document = prefs.__document();
    if (!document)
        return;
    // Wraps the document's data node in a new dictionary implementation, which __accessCtor may
    // swap for the registered one.
    nuv::plugin::PersistentData* impl = new nuv::plugin::PersistentDictionary(document->dataNode());
    PrefData* made = __accessCtor(impl);
    if (!made) {
        delete impl;
        return;
    }
    // When the data node has the shape of a style, the factory picks a style class. The iterator
    // then stays empty and frees the handle.
    if (made->dataType() != PrefData::DictionaryPrefType) {
        delete made;
        return;
    }
    // The record takes over the dictionary handle. The code check above guarantees it is a
    // DictionaryPref.
    _data->dict = static_cast<DictionaryPref*>(made);
    nuv::json::Node::MemberMap const* members = _data->members();
    // The walk starts at the first member. With no member map there is no position.
    if (members)
        _data->position = new __IntPrefsIterData::Position(members->begin());
}

// Each iterator owns a separate record copied from the other one.
Preferences::Iterator::Iterator(Iterator const& other) : _data(new __IntPrefsIterData(*other._data)) {}

Preferences::Iterator& Preferences::Iterator::operator=(Iterator const& other)
{
    // Guards against deleting its own record before copying it.
    if (&other == this)
        return *this;
    delete _data;
    _data = new __IntPrefsIterData(*other._data);
    return *this;
}

Preferences::Iterator::~Iterator() { delete _data; }

bool Preferences::Iterator::operator==(Iterator const& other) const
{
    if (!_data || !other._data)
        return !_data && !other._data;
    // Equality is left to the records' sameWalk.
    return _data->sameWalk(*other._data);
}

bool Preferences::Iterator::operator!=(Iterator const& other) const { return !(*this == other); }

Preferences::Iterator& Preferences::Iterator::operator++()
{
    _data->forward();
    return *this;
}

Preferences::Iterator& Preferences::Iterator::operator--()
{
    _data->back();
    return *this;
}

Preferences::Iterator Preferences::Iterator::operator++(int)
{
    // The copy keeps the position from before the step.
    Iterator before(*this);
    ++*this;
    return before;
}

Preferences::Iterator Preferences::Iterator::operator--(int)
{
    Iterator before(*this);
    --*this;
    return before;
}

bool Preferences::Iterator::atEnd() const
{
    nuv::json::Node::MemberMap const* members = _data->members();
    // At the end when there is no position, no member map, or the position equals the map's end.
    return !_data->position || !members || *_data->position == members->end();
}

// An empty key when at the end.
std::string Preferences::Iterator::key() const { return atEnd() ? std::string() : (*_data->position)->first; }

std::unique_ptr<PrefData> Preferences::Iterator::value() const
{
    std::unique_ptr<PrefData> value;
    // Looks the value up by key through the owned dictionary. At the end the pointer stays null.
    if (!atEnd())
        _data->dict->member(key(), value);
    return value;
}

}  // namespace core
}  // namespace nuv
