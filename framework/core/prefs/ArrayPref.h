#pragma once
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

// A preference value over a persistent array.
class ArrayPref : public PrefData {
public:
    ArrayPref();
    ArrayPref(ArrayPref const& other);
    virtual ~ArrayPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual ArrayPref& operator=(ArrayPref const& other);
};

}  // namespace core
}  // namespace nuv
