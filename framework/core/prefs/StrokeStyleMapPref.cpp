/*
 * Keeps a stroke style's map of known fields in a persistent dictionary by handing every operation
 * to __StyleDictPref, instantiated with the stroke map reader and writer. Construction either
 * adopts an existing dictionary or writes a new value into a fresh one under a key.
 */
#include "framework/core/prefs/StrokeStyleMapPref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<StrokeStyle::Map, __readStrokeStyleMap, __writeStrokeStyleMap>;

}  // namespace

StrokeStyleMapPref::StrokeStyleMapPref() {}

StrokeStyleMapPref::StrokeStyleMapPref(StrokeStyleMapPref const& other) : PrefData() { __share(other); }

StrokeStyleMapPref::StrokeStyleMapPref(nuv::plugin::PersistentDictionary*& dict)
{
    Dict::bindDict(*this, dict);
}

StrokeStyleMapPref::StrokeStyleMapPref(StrokeStyle::Map const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

StrokeStyleMapPref::~StrokeStyleMapPref() {}

PrefData* StrokeStyleMapPref::clone() const { return new StrokeStyleMapPref(*this); }

PrefData::Type StrokeStyleMapPref::dataType() const { return StrokeStyleMapPrefType; }

StrokeStyleMapPref& StrokeStyleMapPref::operator=(StrokeStyleMapPref const& other)
{
    __assign(other);
    return *this;
}

StrokeStyle::Map StrokeStyleMapPref::strokeStyleMap() const
{
    // An unbound pref reads as StrokeStyle::Map(false), the same start value that
    // __readStrokeStyleMap fills in from the stored flags.
    return Dict::read(*this, StrokeStyle::Map(false));
}

bool StrokeStyleMapPref::setStrokeStyleMap(StrokeStyle::Map const& value)
{
    return Dict::write(*this, value);
}

}  // namespace core
}  // namespace nuv
