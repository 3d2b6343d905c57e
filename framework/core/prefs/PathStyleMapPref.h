#pragma once
#include "framework/core/paint/PathStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A path style's map of known fields kept as a dictionary of reserved members.
class PathStyleMapPref : public PrefData {
public:
    PathStyleMapPref();
    PathStyleMapPref(PathStyleMapPref const& other);
    PathStyleMapPref(PathStyle::Map const& value, std::string const& key);
    virtual ~PathStyleMapPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual PathStyleMapPref& operator=(PathStyleMapPref const& other);
    virtual PathStyle::Map pathStyleMap() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setPathStyleMap(PathStyle::Map const& value);
};

}  // namespace core
}  // namespace nuv
