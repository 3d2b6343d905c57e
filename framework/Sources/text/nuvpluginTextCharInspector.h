#pragma once
#include <vector>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/core/text/TextAttributeLists.h"
#include "platform/sdk/ATEAttributeTypes.h"

namespace nuv {
namespace plugin {

class ArtColor;
class Font;

// The interned implementation of a character inspector; a default-made one is a new host
// inspector for no text. Each list is read from the host at the call, in its order: a null host
// array gives an empty list; a font the host has no key for is a null entry (each other entry
// carries one use for the caller), a null font or paint element and a null inner dash array are
// left out, and so is a paint "AIATE Paint Suite" cannot turn into a colour.
class TextCharInspector : public __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite> {
public:
    ATE::ICharInspector iCharInspector() const { return wrapper(); }

#define NUV_CII(K, l, il, U, P, I, tp) std::vector<I> il() const;
    NUV_CHAR_INSPECTOR_LISTS(NUV_CII)
#undef NUV_CII

    // "AIATE Paint Suite" before the text engine's suites.
    static void __acquireExtraSuite();

private:
    friend class __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite>;
    explicit TextCharInspector(ATE::CharInspectorRef const& ref);
    ~TextCharInspector() {}
};

}  // namespace plugin
}  // namespace nuv
