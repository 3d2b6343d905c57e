#pragma once
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A stroke style's map of known fields kept as a dictionary of reserved members.
class StrokeStyleMapPref : public PrefData {
public:
    StrokeStyleMapPref();
    StrokeStyleMapPref(StrokeStyleMapPref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit StrokeStyleMapPref(nuv::plugin::PersistentDictionary*& dict);
    StrokeStyleMapPref(StrokeStyle::Map const& value, std::string const& key);
    virtual ~StrokeStyleMapPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual StrokeStyleMapPref& operator=(StrokeStyleMapPref const& other);
    virtual StrokeStyle::Map strokeStyleMap() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setStrokeStyleMap(StrokeStyle::Map const& value);
};

}  // namespace core
}  // namespace nuv
