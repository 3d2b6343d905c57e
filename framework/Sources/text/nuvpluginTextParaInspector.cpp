#include "framework/Sources/text/nuvpluginTextParaInspector.h"

namespace nuv {
namespace plugin {

TextParaInspector::TextParaInspector(ATE::ParaInspectorRef const& ref) : __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite>(ref) {}

#define NUV_PID(K, l, il, U, P, I, tp)                                                \
    std::vector<I> TextParaInspector::il() const                                      \
    {                                                                                 \
        std::vector<I> out;                                                           \
        auto array = __wrapper.Get##U();                                              \
        if (array.IsNull())                                                           \
            return out;                                                               \
        ASInt32 n = array.GetSize();                                                  \
        for (ASInt32 i = 0; i < n; ++i)                                               \
            out.push_back(static_cast<I>(array.Item(i)));                             \
        return out;                                                                   \
    }

NUV_PARA_INSPECTOR_LISTS(NUV_PID)

}  // namespace plugin
}  // namespace nuv
