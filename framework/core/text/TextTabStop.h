#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextTabStop;
}
namespace core {

// The public handle of a tab stop; a default-made one is a new host tab stop. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextTabStop {
public:
    // A new host object.
    TextTabStop();
    explicit TextTabStop(nuv::plugin::TextTabStop const& impl);
    TextTabStop(TextTabStop const& other);
    virtual ~TextTabStop();

    virtual TextTabStop& operator=(TextTabStop const& other);
    virtual bool operator==(TextTabStop const& other) const;
    virtual bool operator!=(TextTabStop const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITabStop> ateTabStop() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle);

    nuv::plugin::TextTabStop* _impl;
};

nuv::plugin::TextTabStop* __accessImpl(TextTabStop const& handle);
TextTabStop __accessCtor(nuv::plugin::TextTabStop const& impl);

}  // namespace core
}  // namespace nuv
