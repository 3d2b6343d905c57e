/*
 * A preference holding one string; copies go through PrefData's __share, and the using declaration
 * keeps PrefData's assignment overloads visible.
 */
#pragma once
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class StringPref : public PrefData {
public:
    StringPref();
    StringPref(std::string const& value, std::string const& key);
    StringPref(StringPref const& other);
    virtual ~StringPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual StringPref& operator=(StringPref const& other);
    virtual std::string stringValue() const;
    virtual bool setStringValue(std::string const& value);
};

}  // namespace core
}  // namespace nuv
