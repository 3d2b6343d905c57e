#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaStyleSet;
}
namespace core {

// The public handle of a set of named paragraph styles. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextParaStyleSet {
public:
    // Empty.
    TextParaStyleSet();
    explicit TextParaStyleSet(nuv::plugin::TextParaStyleSet const& impl);
    TextParaStyleSet(TextParaStyleSet const& other);
    virtual ~TextParaStyleSet();

    virtual TextParaStyleSet& operator=(TextParaStyleSet const& other);
    virtual bool operator==(TextParaStyleSet const& other) const;
    virtual bool operator!=(TextParaStyleSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaStyles> ateParaStyleSet() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle);

    nuv::plugin::TextParaStyleSet* _impl;
};

nuv::plugin::TextParaStyleSet* __accessImpl(TextParaStyleSet const& handle);
TextParaStyleSet __accessCtor(nuv::plugin::TextParaStyleSet const& impl);

}  // namespace core
}  // namespace nuv
