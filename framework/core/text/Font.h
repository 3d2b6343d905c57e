#pragma once
#include <string>

#include "platform/sdk/AIFontSuite.h"

namespace nuv {
namespace plugin {
class Font;
}
namespace core {

// The public handle of one host font; copies share the one implementation font of its key.
class Font {
public:
    // The host's default font; empty when the host gives none.
    Font();
    explicit Font(AIFontKey fontKey);
    explicit Font(nuv::plugin::Font const& font);
    Font(Font const& other);
    virtual ~Font();

    virtual Font& operator=(Font const& other);
    virtual bool operator==(Font const& other) const;
    virtual bool operator!=(Font const& other) const;
    virtual AIFontKey aiFontKey() const;
    virtual std::string name() const;

private:
    friend nuv::plugin::Font* __accessImpl(Font const& font);

    nuv::plugin::Font* _impl;
};

nuv::plugin::Font* __accessImpl(Font const& font);
Font __accessCtor(nuv::plugin::Font const& font);

}  // namespace core
}  // namespace nuv
