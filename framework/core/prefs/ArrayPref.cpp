#include "framework/core/prefs/ArrayPref.h"

namespace nuv {
namespace core {

ArrayPref::ArrayPref() {}

ArrayPref::ArrayPref(ArrayPref const& other) : PrefData() { __share(other); }

ArrayPref::~ArrayPref() {}

PrefData* ArrayPref::clone() const { return new ArrayPref(*this); }

ArrayPref& ArrayPref::operator=(ArrayPref const& other)
{
    __assign(other);
    return *this;
}

}  // namespace core
}  // namespace nuv
