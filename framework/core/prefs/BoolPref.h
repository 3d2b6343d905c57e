/*
 * Declares the bool preference, read with boolValue and written with setBoolValue, whose result
 * tells whether the write reached a stored node.
 */
#pragma once
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class BoolPref : public PrefData {
public:
    BoolPref();
    BoolPref(bool value, std::string const& key);
    BoolPref(BoolPref const& other);
    virtual ~BoolPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual BoolPref& operator=(BoolPref const& other);
    virtual bool boolValue() const;
    virtual bool setBoolValue(bool value);
};

}  // namespace core
}  // namespace nuv
