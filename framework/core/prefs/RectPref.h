/*
 * A preference holding one Rect; the using declaration keeps PrefData's own assignment overloads
 * visible beside the RectPref one.
 */
#pragma once
#include "framework/core/geometry/Rect.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class RectPref : public PrefData {
public:
    RectPref();
    RectPref(Rect const& value, std::string const& key);
    RectPref(RectPref const& other);
    virtual ~RectPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual RectPref& operator=(RectPref const& other);
    virtual Rect rect() const;
    virtual bool setRect(Rect const& value);
};

}  // namespace core
}  // namespace nuv
