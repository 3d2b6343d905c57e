/*
 * Declares the artboard-rect preference, read through artboardRect and written through
 * setArtboardRect, whose bool result tells whether the write reached a stored node.
 */
#pragma once
#include "framework/core/geometry/ArtboardRect.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class ArtboardRectPref : public PrefData {
public:
    ArtboardRectPref();
    ArtboardRectPref(ArtboardRect const& value, std::string const& key);
    ArtboardRectPref(ArtboardRectPref const& other);
    virtual ~ArtboardRectPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual ArtboardRectPref& operator=(ArtboardRectPref const& other);
    virtual ArtboardRect artboardRect() const;
    virtual bool setArtboardRect(ArtboardRect const& value);
};

}  // namespace core
}  // namespace nuv
