#pragma once
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

// A preference value over a persistent dictionary.
class DictionaryPref : public PrefData {
public:
    DictionaryPref();
    DictionaryPref(DictionaryPref const& other);
    virtual ~DictionaryPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual DictionaryPref& operator=(DictionaryPref const& other);
    // True when a value is stored under key: value takes a new public value for it.
    virtual bool member(std::string const& key, std::unique_ptr<PrefData>& value) const;
};

}  // namespace core
}  // namespace nuv
