#pragma once
#include <memory>
#include <string>

#include "platform/sdk/AIFontSuite.h"

namespace nuv {
namespace core {

class Font;
class __IntTypefaceData;

// The public handle of one host typeface (a font family), whose styles are fonts. It holds only
// the host's key and keeps nothing of the host alive.
class Typeface {
public:
    // Empty.
    Typeface();
    explicit Typeface(AITypefaceKey key);
    Typeface(Typeface const& other);
    virtual ~Typeface();

    virtual Typeface& operator=(Typeface const& other);
    virtual bool isEmpty() const;
    virtual AITypefaceKey aiTypefaceKey() const;
    virtual bool operator==(Typeface const& other) const;
    virtual bool operator!=(Typeface const& other) const;
    // -1 for an empty typeface or on a host error.
    virtual int styleCount() const;
    // The font of a style (the index goes to the host unchecked); null when the host gives none.
    virtual std::unique_ptr<Font> styleAtIndex(int index);
    // In UTF-8; empty for an empty typeface or on a host error.
    virtual std::string name() const;

    AITypefaceKey __impl() const { return aiTypefaceKey(); }

private:
    __IntTypefaceData* _data;
};

}  // namespace core
}  // namespace nuv
