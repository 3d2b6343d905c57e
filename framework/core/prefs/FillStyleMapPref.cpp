/*
 * Stores a fill style map as a persistent dictionary by instantiating the shared style-dictionary
 * template with the fill-style-map read and write functions. Every constructor and accessor
 * forwards either to that template or to PrefData's sharing helpers, so the class keeps no state
 * of its own.
 */
#include "framework/core/prefs/FillStyleMapPref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<FillStyle::Map, __readFillStyleMap, __writeFillStyleMap>;

}  // namespace

FillStyleMapPref::FillStyleMapPref() {}

FillStyleMapPref::FillStyleMapPref(FillStyleMapPref const& other) : PrefData() { __share(other); }

FillStyleMapPref::FillStyleMapPref(nuv::plugin::PersistentDictionary*& dict) { Dict::bindDict(*this, dict); }

FillStyleMapPref::FillStyleMapPref(FillStyle::Map const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

FillStyleMapPref::~FillStyleMapPref() {}

PrefData* FillStyleMapPref::clone() const { return new FillStyleMapPref(*this); }

PrefData::Type FillStyleMapPref::dataType() const { return FillStyleMapPrefType; }

FillStyleMapPref& FillStyleMapPref::operator=(FillStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

// FillStyle::Map(false) is the default handed to read, unlike the plain FillStyle() of the fill
// style getter.
FillStyle::Map FillStyleMapPref::fillStyleMap() const { return Dict::read(*this, FillStyle::Map(false)); }

bool FillStyleMapPref::setFillStyleMap(FillStyle::Map const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
