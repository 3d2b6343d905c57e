#pragma once
#include <string>

#include "platform/sdk/AIFontSuite.h"

namespace nuv {
namespace plugin {

// One host font: exactly one object per font key, counted through a registry. The host does not
// count its keys, so the object holds no host reference.
class Font {
public:
    static Font* acquire(AIFontKey const& fontKey);
    static Font* acquire(Font* font);
    static Font* acquireDefault();

    void acquire();
    void release();

    AIFontKey fontKey() const;
    std::string name() const;

    explicit Font(AIFontKey const& fontKey);
    ~Font();

private:
    Font(Font const&);
    Font& operator=(Font const&);

    AIFontKey _fontKey;
};

}  // namespace plugin
}  // namespace nuv
