/*
 * Stores a fill style as a persistent dictionary through the same style-dictionary template, given
 * the fill-style read and write functions. Constructors bind a new or existing dictionary, copies
 * share the other's record, and the getter and setter hand off to the template.
 */
#include "framework/core/prefs/FillStylePref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<FillStyle, __readFillStyle, __writeFillStyle>;

}  // namespace

FillStylePref::FillStylePref() {}

// PrefData is default-built first, then __share points it at other's record instead of copying the
// dictionary.
FillStylePref::FillStylePref(FillStylePref const& other) : PrefData() { __share(other); }

FillStylePref::FillStylePref(nuv::plugin::PersistentDictionary*& dict) { Dict::bindDict(*this, dict); }

FillStylePref::FillStylePref(FillStyle const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

FillStylePref::~FillStylePref() {}

PrefData* FillStylePref::clone() const { return new FillStylePref(*this); }

PrefData::Type FillStylePref::dataType() const { return FillStylePrefType; }

FillStylePref& FillStylePref::operator=(FillStylePref const& other)
{
    __assign(other);
    return *this;
}

FillStyle FillStylePref::fillStyle() const { return Dict::read(*this, FillStyle()); }

bool FillStylePref::setFillStyle(FillStyle const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
