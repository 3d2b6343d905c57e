#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharStyle;
}
namespace core {

// The public handle of a named character style. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextCharStyle {
public:
    // Empty.
    TextCharStyle();
    explicit TextCharStyle(nuv::plugin::TextCharStyle const& impl);
    TextCharStyle(TextCharStyle const& other);
    virtual ~TextCharStyle();

    virtual TextCharStyle& operator=(TextCharStyle const& other);
    virtual bool operator==(TextCharStyle const& other) const;
    virtual bool operator!=(TextCharStyle const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharStyle> ateCharStyle() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextCharStyle* __accessImpl(TextCharStyle const& handle);

    nuv::plugin::TextCharStyle* _impl;
};

nuv::plugin::TextCharStyle* __accessImpl(TextCharStyle const& handle);
TextCharStyle __accessCtor(nuv::plugin::TextCharStyle const& impl);

}  // namespace core
}  // namespace nuv
