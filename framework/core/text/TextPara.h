#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextPara;
}
namespace core {

// The public handle of a paragraph of a story. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextPara {
public:
    // Empty.
    TextPara();
    explicit TextPara(nuv::plugin::TextPara const& impl);
    TextPara(TextPara const& other);
    virtual ~TextPara();

    virtual TextPara& operator=(TextPara const& other);
    virtual bool operator==(TextPara const& other) const;
    virtual bool operator!=(TextPara const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParagraph> ateParagraph() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextPara* __accessImpl(TextPara const& handle);

    nuv::plugin::TextPara* _impl;
};

nuv::plugin::TextPara* __accessImpl(TextPara const& handle);
TextPara __accessCtor(nuv::plugin::TextPara const& impl);

}  // namespace core
}  // namespace nuv
