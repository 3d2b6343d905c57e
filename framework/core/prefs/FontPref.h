#pragma once
#include <memory>

#include "framework/core/prefs/PrefData.h"
#include "framework/core/text/Font.h"

namespace nuv {
namespace core {

class FontPref : public PrefData {
public:
    FontPref();
    FontPref(Font const& font, double size, std::string const& key);
    FontPref(FontPref const& other);
    virtual ~FontPref();

    using PrefData::operator=;
    virtual PrefData* clone() const;
    virtual FontPref& operator=(FontPref const& other);
    // A new font handle on the face; empty when there is none.
    virtual std::unique_ptr<Font> font() const;
    virtual bool setFont(Font const& font);
    virtual double size() const;
    virtual bool setSize(double size);
};

}  // namespace core
}  // namespace nuv
