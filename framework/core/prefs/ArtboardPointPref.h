/*
 * Declares the artboard-point preference, read with artboardPoint and written with
 * setArtboardPoint, whose bool result tells whether the write reached a stored node.
 */
#pragma once
#include "framework/core/geometry/ArtboardPoint.h"
#include "framework/core/prefs/PrefData.h"

namespace nuv {
namespace core {

class ArtboardPointPref : public PrefData {
public:
    ArtboardPointPref();
    ArtboardPointPref(ArtboardPoint const& value, std::string const& key);
    ArtboardPointPref(ArtboardPointPref const& other);
    virtual ~ArtboardPointPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual ArtboardPointPref& operator=(ArtboardPointPref const& other);
    virtual ArtboardPoint artboardPoint() const;
    virtual bool setArtboardPoint(ArtboardPoint const& value);
};

}  // namespace core
}  // namespace nuv
