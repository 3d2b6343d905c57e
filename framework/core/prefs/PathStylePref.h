#pragma once
#include "framework/core/paint/PathStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A path style kept as a dictionary of reserved members.
class PathStylePref : public PrefData {
public:
    PathStylePref();
    PathStylePref(PathStylePref const& other);
    PathStylePref(PathStyle const& value, std::string const& key);
    virtual ~PathStylePref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual PathStylePref& operator=(PathStylePref const& other);
    virtual PathStyle pathStyle() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setPathStyle(PathStyle const& value);
};

}  // namespace core
}  // namespace nuv
