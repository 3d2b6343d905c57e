#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextParaInspector;
}
namespace core {

// The public handle of a paragraph inspector; a default-made one is a new, empty host inspector. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextParaInspector {
public:
    // A new host object.
    TextParaInspector();
    explicit TextParaInspector(nuv::plugin::TextParaInspector const& impl);
    TextParaInspector(TextParaInspector const& other);
    virtual ~TextParaInspector();

    virtual TextParaInspector& operator=(TextParaInspector const& other);
    virtual bool operator==(TextParaInspector const& other) const;
    virtual bool operator!=(TextParaInspector const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::IParaInspector> ateParaInspector() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextParaInspector* __accessImpl(TextParaInspector const& handle);

    nuv::plugin::TextParaInspector* _impl;
};

nuv::plugin::TextParaInspector* __accessImpl(TextParaInspector const& handle);
TextParaInspector __accessCtor(nuv::plugin::TextParaInspector const& impl);

}  // namespace core
}  // namespace nuv
