/*
 * Declares the number preference: one handle on a single stored number. It can be built from an
 * integer or a floating value with a key, and it can be read or written as either kind.
 */
#pragma once
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class NumberPref : public PrefData {
public:
    NumberPref();
    NumberPref(long long value, std::string const& key);
    NumberPref(double value, std::string const& key);
    NumberPref(NumberPref const& other);
    virtual ~NumberPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual NumberPref& operator=(NumberPref const& other);
    virtual long long intValue() const;
    virtual bool setIntValue(long long value);
    virtual double floatValue() const;
    virtual bool setFloatValue(double value);
};

}  // namespace core
}  // namespace nuv
