#pragma once
#include <memory>
#include <vector>

#include "framework/core/paint/ArtColor.h"
#include "framework/core/paint/StrokeStyle.h"
#include "framework/core/text/FigureStyle.h"
#include "framework/core/text/Font.h"
#include "framework/core/text/FontBaseline.h"
#include "framework/core/text/FontCapsType.h"
#include "framework/core/text/FontOpenTypePosition.h"
#include "framework/core/text/StrikethroughPosition.h"
#include "framework/core/text/TextAttributeLists.h"
#include "framework/core/text/UnderlinePosition.h"
#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharInspector;
}
namespace core {

class __IntTextCharInsp;

// The public handle of a character inspector: for each character attribute, the values it takes in
// the text the inspector was made for, in the host's order and with its repeats; a default-made
// inspector is a new host inspector for no text. Copies share one implementation object; two
// handles on the same host object compare equal. Every list is new and the caller's; fonts are
// new objects the caller owns, fonts and colours the host cannot give are left out.
class TextCharInspector {
public:
    // A new host object.
    TextCharInspector();
    explicit TextCharInspector(nuv::plugin::TextCharInspector const& impl);
    TextCharInspector(TextCharInspector const& other);
    virtual ~TextCharInspector();

    virtual TextCharInspector& operator=(TextCharInspector const& other);
    virtual bool operator==(TextCharInspector const& other) const;
    virtual bool operator!=(TextCharInspector const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharInspector> ateCharInspector() const;
    virtual bool isEmpty() const;

#define NUV_CI_DECL(K, l, il, U, P, I, tp) NUV_CI_DECL_##K(l, P)
#define NUV_CI_DECL_V(l, P) virtual std::vector<P> l() const;
#define NUV_CI_DECL_E(l, P) virtual std::vector<P> l() const;
#define NUV_CI_DECL_C(l, P) virtual std::vector<P> l() const;
#define NUV_CI_DECL_D(l, P) virtual std::vector<P> l() const;
#define NUV_CI_DECL_F(l, P) virtual std::vector<std::unique_ptr<P>> l() const;
    NUV_CHAR_INSPECTOR_LISTS(NUV_CI_DECL)
#undef NUV_CI_DECL
#undef NUV_CI_DECL_V
#undef NUV_CI_DECL_E
#undef NUV_CI_DECL_C
#undef NUV_CI_DECL_D
#undef NUV_CI_DECL_F

    // The implementation object; null for an empty inspector.
    nuv::plugin::TextCharInspector* __impl() const;

private:
    __IntTextCharInsp* _data;
};

nuv::plugin::TextCharInspector* __accessImpl(TextCharInspector const& handle);
TextCharInspector __accessCtor(nuv::plugin::TextCharInspector const& impl);

}  // namespace core
}  // namespace nuv
