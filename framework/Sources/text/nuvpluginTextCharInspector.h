#pragma once
#include "framework/Sources/text/nuvpluginTextInterned.h"

namespace nuv {
namespace plugin {

// The interned implementation of a character inspector; a default-made one is a new, empty host inspector.
class TextCharInspector : public __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite> {
public:
    ATE::ICharInspector iCharInspector() const { return wrapper(); }

    // "AIATE Paint Suite" before the text engine's suites.
    static void __acquireExtraSuite();

private:
    friend class __TextInterned<TextCharInspector, ATE::CharInspectorRef, ATE::ICharInspector, ATE::CharInspectorSuite>;
    explicit TextCharInspector(ATE::CharInspectorRef const& ref);
    ~TextCharInspector() {}
};

}  // namespace plugin
}  // namespace nuv
