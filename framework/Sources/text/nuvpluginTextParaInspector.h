#pragma once
#include <vector>

#include "framework/Sources/text/nuvpluginTextInterned.h"
#include "framework/core/text/TextAttributeLists.h"
#include "platform/sdk/ATEAttributeTypes.h"

namespace nuv {
namespace plugin {

// The interned implementation of a paragraph inspector; a default-made one is a new host inspector
// for no text. Each list is read from the host at the call, in its order; a null host array gives
// an empty list.
class TextParaInspector : public __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite> {
public:
    ATE::IParaInspector iParaInspector() const { return wrapper(); }

#define NUV_PII(K, l, il, U, P, I, tp) std::vector<I> il() const;
    NUV_PARA_INSPECTOR_LISTS(NUV_PII)
#undef NUV_PII

private:
    friend class __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite>;
    explicit TextParaInspector(ATE::ParaInspectorRef const& ref);
    ~TextParaInspector() {}
};

}  // namespace plugin
}  // namespace nuv
