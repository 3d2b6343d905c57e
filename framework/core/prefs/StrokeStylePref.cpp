/*
 * Keeps a stroke style in a persistent dictionary by handing every operation to __StyleDictPref,
 * instantiated with __readStrokeStyle and __writeStrokeStyle. Construction either adopts an
 * existing dictionary or writes a new style into a fresh one under a key.
 */
#include "framework/core/prefs/StrokeStylePref.h"

#include "framework/core/prefs/StyleDictPref.h"
#include "framework/core/prefs/StylePrefSupport.h"

namespace nuv {
namespace core {

namespace {

using Dict = __StyleDictPref<StrokeStyle, __readStrokeStyle, __writeStrokeStyle>;

}  // namespace

StrokeStylePref::StrokeStylePref() {}

StrokeStylePref::StrokeStylePref(StrokeStylePref const& other) : PrefData() { __share(other); }

StrokeStylePref::StrokeStylePref(nuv::plugin::PersistentDictionary*& dict) { Dict::bindDict(*this, dict); }

StrokeStylePref::StrokeStylePref(StrokeStyle const& value, std::string const& key)
{
    Dict::bindNew(*this, value, key);
}

StrokeStylePref::~StrokeStylePref() {}

PrefData* StrokeStylePref::clone() const { return new StrokeStylePref(*this); }

PrefData::Type StrokeStylePref::dataType() const { return StrokeStylePrefType; }

StrokeStylePref& StrokeStylePref::operator=(StrokeStylePref const& other)
{
    __assign(other);
    return *this;
}

// An unbound pref reads as a default StrokeStyle, the same value that __readStrokeStyle starts
// from.
StrokeStyle StrokeStylePref::strokeStyle() const { return Dict::read(*this, StrokeStyle()); }

bool StrokeStylePref::setStrokeStyle(StrokeStyle const& value) { return Dict::write(*this, value); }

}  // namespace core
}  // namespace nuv
