#pragma once
#include <memory>

#include "framework/core/text/ComposerEngine.h"
#include "framework/core/text/LeadingType.h"
#include "framework/core/text/ParagraphJustification.h"
#include "framework/core/text/TextAttributeLists.h"
#include "framework/core/text/TextCharFeatures.h"
#include "framework/core/text/TextTabStopSet.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaFeatures;
}
namespace core {

// The public handle of paragraph features; default-made ones are new host features with nothing
// assigned. Copies share one implementation object; two handles on the same host object compare
// equal. Each attribute of TextAttributeLists.h has a getter that fills its argument and answers
// whether the attribute is assigned, and a setter; the clears follow their own list (one clear
// for each group of three spacings and scalings, none for the default tab width). Plain getters
// write their argument even when they answer false; the others only when they answer true.
class TextParaFeatures {
public:
    // A new host object.
    TextParaFeatures();
    explicit TextParaFeatures(nuv::plugin::TextParaFeatures const& impl);
    TextParaFeatures(TextParaFeatures const& other);
    virtual ~TextParaFeatures();

    virtual TextParaFeatures& operator=(TextParaFeatures const& other);
    virtual bool operator==(TextParaFeatures const& other) const;
    virtual bool operator!=(TextParaFeatures const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaFeatures> ateParaFeatures() const;
    virtual bool isEmpty() const;
    // New features over a copy of the host object; null for an empty handle.
    virtual std::unique_ptr<TextParaFeatures> duplicate() const;

#define NUV_PF_GET(K, l, U, P, I, th, tp) virtual bool l(P& value) const;
#define NUV_PF_SET(K, l, U, P, I, th, tp) NUV_PF_SET_##K(U, P)
#define NUV_PF_SET_P(U, P) virtual void set##U(P value);
#define NUV_PF_SET_E(U, P) virtual void set##U(P value);
#define NUV_PF_SET_T(U, P) virtual void set##U(P const& value);
#define NUV_PF_SET_H(U, P) virtual void set##U(P const& value);
#define NUV_PF_CLEAR(U) virtual void clear##U();
    NUV_PARA_ATTRIBUTES(NUV_PF_GET)
    NUV_PARA_ATTRIBUTES(NUV_PF_SET)
    NUV_PARA_CLEARS(NUV_PF_CLEAR)
#undef NUV_PF_GET
#undef NUV_PF_SET
#undef NUV_PF_SET_P
#undef NUV_PF_SET_E
#undef NUV_PF_SET_T
#undef NUV_PF_SET_H
#undef NUV_PF_CLEAR

private:
    friend nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle);

    nuv::plugin::TextParaFeatures* _impl;
};

nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle);
TextParaFeatures __accessCtor(nuv::plugin::TextParaFeatures const& impl);

}  // namespace core
}  // namespace nuv
