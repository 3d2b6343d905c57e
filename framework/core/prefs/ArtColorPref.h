/*
 * Declares the art-color preference, whose value is read with artColor and written with
 * setArtColor, the setter reporting success as a bool.
 */
#pragma once
#include "framework/core/paint/ArtColor.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class ArtColorPref : public PrefData {
public:
    ArtColorPref();
    ArtColorPref(ArtColor const& color, std::string const& key);
    ArtColorPref(ArtColorPref const& other);
    virtual ~ArtColorPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual ArtColorPref& operator=(ArtColorPref const& other);
    virtual ArtColor artColor() const;
    virtual bool setArtColor(ArtColor const& color);
};

}  // namespace core
}  // namespace nuv
