#pragma once
#include "framework/core/paint/FillStyle.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace plugin {
class PersistentDictionary;
}
namespace core {

// A fill style kept as a dictionary of reserved members.
class FillStylePref : public PrefData {
public:
    FillStylePref();
    FillStylePref(FillStylePref const& other);
    // Takes over dict; when its node is held already, dict is deleted and turned to the shared value.
    explicit FillStylePref(nuv::plugin::PersistentDictionary*& dict);
    FillStylePref(FillStyle const& value, std::string const& key);
    virtual ~FillStylePref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    // The class's own code, whether empty or not.
    virtual Type dataType() const;
    virtual FillStylePref& operator=(FillStylePref const& other);
    virtual FillStyle fillStyle() const;
    // False when empty, or when a member could not be written into the dictionary.
    virtual bool setFillStyle(FillStyle const& value);
};

}  // namespace core
}  // namespace nuv
