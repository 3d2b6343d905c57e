#pragma once
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A stroke style kept as a dictionary of reserved members.
class StrokeStylePref : public PrefData {
public:
    StrokeStylePref();
    StrokeStylePref(StrokeStylePref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit StrokeStylePref(nuv::plugin::PersistentDictionary*& dict);
    StrokeStylePref(StrokeStyle const& value, std::string const& key);
    virtual ~StrokeStylePref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual StrokeStylePref& operator=(StrokeStylePref const& other);
    virtual StrokeStyle strokeStyle() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setStrokeStyle(StrokeStyle const& value);
};

}  // namespace core
}  // namespace nuv
