#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaStyle;
}
namespace core {

// The public handle of a named paragraph style. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextParaStyle {
public:
    // Empty.
    TextParaStyle();
    explicit TextParaStyle(nuv::plugin::TextParaStyle const& impl);
    TextParaStyle(TextParaStyle const& other);
    virtual ~TextParaStyle();

    virtual TextParaStyle& operator=(TextParaStyle const& other);
    virtual bool operator==(TextParaStyle const& other) const;
    virtual bool operator!=(TextParaStyle const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaStyle> ateParaStyle() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle);

    nuv::plugin::TextParaStyle* _impl;
};

nuv::plugin::TextParaStyle* __accessImpl(TextParaStyle const& handle);
TextParaStyle __accessCtor(nuv::plugin::TextParaStyle const& impl);

}  // namespace core
}  // namespace nuv
