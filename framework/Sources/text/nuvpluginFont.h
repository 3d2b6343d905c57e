#pragma once
#include "framework/Sources/foundation/nuvpluginRefCountMap.h"
#include <string>

#include "platform/sdk/AIFontSuite.h"
#include "platform/sdk/ATETypes.h"

namespace nuv {
namespace plugin {

// One host font: exactly one object per font key, counted through a registry. The host does not
// count its keys, so the object holds no host reference.
class Font {
public:
    // Null for a null key, and when "AI Font Suite" cannot be had.
    static Font* acquire(AIFontKey const& fontKey);
    // The font of a text-engine font reference (which stays the caller's); null when the host
    // gives no key for it.
    static Font* acquire(ATE::FontRef const& fontRef);
    static Font* acquire(Font* font);
    static Font* acquireDefault();

    void acquire();
    void release();

    AIFontKey fontKey() const;
    // A text-engine font reference with one host count for the caller (ATE::IFont takes it
    // over); null when the host gives none.
    ATE::FontRef fontRef() const;
    // The host's information record; all zero when the host reports an error.
    AIFontInfo info() const;
    // The same, answering whether the host filled the record (it stays all zero otherwise).
    bool info(AIFontInfo& record) const;
    std::string name() const;

    explicit Font(AIFontKey const& fontKey);
    ~Font();

private:
    Font(Font const&);
    Font& operator=(Font const&);

    AIFontKey _fontKey;
    // The registry entry this object counts in, kept from its first hold.
    RefCountMap<AIFontKey, Font*>::Registration __registration;
};

}  // namespace plugin
}  // namespace nuv
