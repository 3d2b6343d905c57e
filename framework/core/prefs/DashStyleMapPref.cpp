/*
 * Implements the dash-style-map preference by instantiating the shared style-dictionary helper
 * with the dash map's read and write functions. The constructors that bind a node, the read and
 * the write all delegate to that helper, and copy and assignment go through the PrefData base. The
 * only code specific to this class is its type code and the fallback value returned when nothing
 * can be read.
 */
#include "framework/core/prefs/DashStyleMapPref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<DashStyle::Map, __readDashStyleMap, __writeDashStyleMap>;

}  // namespace

DashStyleMapPref::DashStyleMapPref() {}

DashStyleMapPref::DashStyleMapPref(DashStyleMapPref const& other) : PrefData() { __share(other); }

// The pointer is passed by reference so the helper can replace the caller's dict.
DashStyleMapPref::DashStyleMapPref(nuv::plugin::PersistentDictionary*& dict) { Dict::bindDict(*this, dict); }

DashStyleMapPref::DashStyleMapPref(DashStyle::Map const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

DashStyleMapPref::~DashStyleMapPref() {}

PrefData* DashStyleMapPref::clone() const { return new DashStyleMapPref(*this); }

// Returns a fixed code regardless of the bound node, which lets the typed lookups tell this class
// apart from other dictionary-backed preferences.
PrefData::Type DashStyleMapPref::dataType() const { return DashStyleMapPrefType; }

DashStyleMapPref& DashStyleMapPref::operator=(DashStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

// DashStyle::Map(false) is returned when the helper cannot read a map from the bound dictionary.
DashStyle::Map DashStyleMapPref::dashStyleMap() const { return Dict::read(*this, DashStyle::Map(false)); }

bool DashStyleMapPref::setDashStyleMap(DashStyle::Map const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
