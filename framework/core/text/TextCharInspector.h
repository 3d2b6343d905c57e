#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextCharInspector;
}
namespace core {

// The public handle of a character inspector; a default-made one is a new, empty host inspector. Copies share one implementation object; two handles on the same
// host object compare equal.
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

private:
    friend nuv::plugin::TextCharInspector* __accessImpl(TextCharInspector const& handle);

    nuv::plugin::TextCharInspector* _impl;
};

nuv::plugin::TextCharInspector* __accessImpl(TextCharInspector const& handle);
TextCharInspector __accessCtor(nuv::plugin::TextCharInspector const& impl);

}  // namespace core
}  // namespace nuv
