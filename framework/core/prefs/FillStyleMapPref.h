#pragma once
#include "framework/core/paint/FillStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A fill style's map of known fields kept as a dictionary of reserved members.
class FillStyleMapPref : public PrefData {
public:
    FillStyleMapPref();
    FillStyleMapPref(FillStyleMapPref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit FillStyleMapPref(nuv::plugin::PersistentDictionary*& dict);
    FillStyleMapPref(FillStyle::Map const& value, std::string const& key);
    virtual ~FillStyleMapPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual FillStyleMapPref& operator=(FillStyleMapPref const& other);
    virtual FillStyle::Map fillStyleMap() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setFillStyleMap(FillStyle::Map const& value);
};

}  // namespace core
}  // namespace nuv
