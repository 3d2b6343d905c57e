#pragma once
#include <memory>

#include "platform/sdk/ATEText.h"

namespace nuv {
namespace plugin {
class TextTabStopSet;
}
namespace core {

// The public handle of a set of tab stops. Copies share one implementation object; two handles on the same
// host object compare equal.
class TextTabStopSet {
public:
    // Empty.
    TextTabStopSet();
    explicit TextTabStopSet(nuv::plugin::TextTabStopSet const& impl);
    TextTabStopSet(TextTabStopSet const& other);
    virtual ~TextTabStopSet();

    virtual TextTabStopSet& operator=(TextTabStopSet const& other);
    virtual bool operator==(TextTabStopSet const& other) const;
    virtual bool operator!=(TextTabStopSet const& other) const;
    // A new host SDK wrapper on the same host object; null for an empty handle.
    virtual std::unique_ptr<ATE::ITabStops> ateTabStopSet() const;
    virtual bool isEmpty() const;

private:
    friend nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle);

    nuv::plugin::TextTabStopSet* _impl;
};

nuv::plugin::TextTabStopSet* __accessImpl(TextTabStopSet const& handle);
TextTabStopSet __accessCtor(nuv::plugin::TextTabStopSet const& impl);

}  // namespace core
}  // namespace nuv
