/*
 * A preference holding one Size; as in the other typed prefs, the using declaration keeps
 * PrefData's assignment overloads visible.
 */
#pragma once
#include "framework/core/geometry/Size.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class SizePref : public PrefData {
public:
    SizePref();
    SizePref(Size const& value, std::string const& key);
    SizePref(SizePref const& other);
    virtual ~SizePref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual SizePref& operator=(SizePref const& other);
    virtual Size size() const;
    virtual bool setSize(Size const& value);
};

}  // namespace core
}  // namespace nuv
