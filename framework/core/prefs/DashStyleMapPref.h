#pragma once
#include "framework/core/paint/DashStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A dash style's map of known fields kept as a dictionary of reserved members.
class DashStyleMapPref : public PrefData {
public:
    DashStyleMapPref();
    DashStyleMapPref(DashStyleMapPref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit DashStyleMapPref(nuv::plugin::PersistentDictionary*& dict);
    DashStyleMapPref(DashStyle::Map const& value, std::string const& key);
    virtual ~DashStyleMapPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual DashStyleMapPref& operator=(DashStyleMapPref const& other);
    virtual DashStyle::Map dashStyleMap() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setDashStyleMap(DashStyle::Map const& value);
};

}  // namespace core
}  // namespace nuv
