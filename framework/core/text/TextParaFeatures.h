#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaFeatures;
}
namespace core {

// The public handle of paragraph features; default-made ones are new host features with nothing assigned. Copies share one implementation object; two handles on the same
// host object compare equal.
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

private:
    friend nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle);

    nuv::plugin::TextParaFeatures* _impl;
};

nuv::plugin::TextParaFeatures* __accessImpl(TextParaFeatures const& handle);
TextParaFeatures __accessCtor(nuv::plugin::TextParaFeatures const& impl);

}  // namespace core
}  // namespace nuv
