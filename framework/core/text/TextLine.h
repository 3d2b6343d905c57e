#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextLine;
}
namespace core {

// The public handle of a composed line of a text frame. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextLine {
public:
    // Empty.
    TextLine();
    explicit TextLine(nuv::plugin::TextLine const& impl);
    TextLine(TextLine const& other);
    virtual ~TextLine();

    virtual TextLine& operator=(TextLine const& other);
    virtual bool operator==(TextLine const& other) const;
    virtual bool operator!=(TextLine const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITextLine> ateTextLine() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextLine* __accessImpl(TextLine const& handle);

    nuv::plugin::TextLine* _impl;
};

nuv::plugin::TextLine* __accessImpl(TextLine const& handle);
TextLine __accessCtor(nuv::plugin::TextLine const& impl);

}  // namespace core
}  // namespace nuv
