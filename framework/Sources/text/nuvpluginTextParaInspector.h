#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a paragraph inspector; a default-made one is a new, empty host inspector.
class TextParaInspector : public __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite> {
public:
    ATE::IParaInspector iParaInspector() const { return wrapper(); }

private:
    friend class __TextInterned<TextParaInspector, ATE::ParaInspectorRef, ATE::IParaInspector, ATE::ParaInspectorSuite>;
    explicit TextParaInspector(ATE::ParaInspectorRef const& ref);
    ~TextParaInspector() {}
};

}  // namespace plugin
}  // namespace nuv
