#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharStyleSet;
}
namespace core {

// The public handle of a set of named character styles. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextCharStyleSet {
public:
    // Empty.
    TextCharStyleSet();
    explicit TextCharStyleSet(nuv::plugin::TextCharStyleSet const& impl);
    TextCharStyleSet(TextCharStyleSet const& other);
    virtual ~TextCharStyleSet();

    virtual TextCharStyleSet& operator=(TextCharStyleSet const& other);
    virtual bool operator==(TextCharStyleSet const& other) const;
    virtual bool operator!=(TextCharStyleSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ICharStyles> ateCharStyleSet() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextCharStyleSet* __accessImpl(TextCharStyleSet const& handle);

    nuv::plugin::TextCharStyleSet* _impl;
};

nuv::plugin::TextCharStyleSet* __accessImpl(TextCharStyleSet const& handle);
TextCharStyleSet __accessCtor(nuv::plugin::TextCharStyleSet const& impl);

}  // namespace core
}  // namespace nuv
