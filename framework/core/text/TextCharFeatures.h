#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharFeatures;
}
namespace core {

// The public handle of character features; default-made ones are new host features with nothing assigned. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextCharFeatures {
public:
    // A new host object.
    TextCharFeatures();
    explicit TextCharFeatures(nuv::plugin::TextCharFeatures const& impl);
    TextCharFeatures(TextCharFeatures const& other);
    virtual ~TextCharFeatures();

    virtual TextCharFeatures& operator=(TextCharFeatures const& other);
    virtual bool operator==(TextCharFeatures const& other) const;
    virtual bool operator!=(TextCharFeatures const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharFeatures> ateCharFeatures() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle);

    nuv::plugin::TextCharFeatures* _impl;
};

nuv::plugin::TextCharFeatures* __accessImpl(TextCharFeatures const& handle);
TextCharFeatures __accessCtor(nuv::plugin::TextCharFeatures const& impl);

}  // namespace core
}  // namespace nuv
