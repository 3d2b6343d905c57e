#pragma once
#include <memory>
#include <vector>

#include "framework/core/text/ComposerEngine.h"
#include "framework/core/text/LeadingType.h"
#include "framework/core/text/ParagraphJustification.h"
#include "framework/core/text/TextAttributeLists.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaInspector;
}
namespace core {

// The public handle of a paragraph inspector: for each paragraph attribute but the tab stops and
// the default character features, the values it takes in the text the inspector was made for, in
// the host's order and with its repeats; a default-made inspector is a new host inspector for no
// text. Copies share one implementation object; two handles on the same host object compare equal.
class TextParaInspector {
public:
    // A new host object.
    TextParaInspector();
    explicit TextParaInspector(nuv::plugin::TextParaInspector const& impl);
    TextParaInspector(TextParaInspector const& other);
    virtual ~TextParaInspector();

    virtual TextParaInspector& operator=(TextParaInspector const& other);
    virtual bool operator==(TextParaInspector const& other) const;
    virtual bool operator!=(TextParaInspector const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaInspector> ateParaInspector() const;
    virtual bool isEmpty() const;

#define NUV_PI_DECL(K, l, il, U, P, I, tp) virtual std::vector<P> l() const;
    NUV_PARA_INSPECTOR_LISTS(NUV_PI_DECL)
#undef NUV_PI_DECL

private:
    friend nuv::plugin::TextParaInspector* __accessImpl(TextParaInspector const& handle);

    nuv::plugin::TextParaInspector* _impl;
};

nuv::plugin::TextParaInspector* __accessImpl(TextParaInspector const& handle);
TextParaInspector __accessCtor(nuv::plugin::TextParaInspector const& impl);

}  // namespace core
}  // namespace nuv
