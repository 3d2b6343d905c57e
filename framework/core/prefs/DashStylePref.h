#pragma once
#include "framework/core/paint/DashStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A dash style kept as a dictionary of reserved members.
class DashStylePref : public PrefData {
public:
    DashStylePref();
    DashStylePref(DashStylePref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit DashStylePref(nuv::plugin::PersistentDictionary*& dict);
    DashStylePref(DashStyle const& value, std::string const& key);
    virtual ~DashStylePref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual DashStylePref& operator=(DashStylePref const& other);
    virtual DashStyle dashStyle() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setDashStyle(DashStyle const& value);
};

}  // namespace core
}  // namespace nuv
