/*
 * Declares the color preference, read with color and written with setColor, whose bool result
 * tells whether the write reached a stored node.
 */
#pragma once
#include "framework/core/paint/Color.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class ColorPref : public PrefData {
public:
    ColorPref();
    ColorPref(Color const& color, std::string const& key);
    ColorPref(ColorPref const& other);
    virtual ~ColorPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual ColorPref& operator=(ColorPref const& other);
    virtual Color color() const;
    virtual bool setColor(Color const& color);
};

}  // namespace core
}  // namespace nuv
