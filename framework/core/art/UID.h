#pragma once
// The public handle on one unique art identifier: every UID for the same host identifier holds
// the same shared implementation and one count of it. Built as far as Art::uid() hands it out.
#include "platform/sdk/AIUIDSuite.h"

namespace nuv {
namespace plugin {
class UID;
}
namespace core {

class Art;
class UID;
UID __accessCtor(nuv::plugin::UID const& impl);
nuv::plugin::UID* __accessImpl(UID const& uid);

class UID {
public:
    // Empty.
    UID();
    UID(UID const& other);
    virtual ~UID();

    virtual UID& operator=(UID const& other);
    virtual bool operator==(UID const& other) const;
    virtual bool operator!=(UID const& other) const;
    virtual _AIUID* aiUIDRef() const;
    virtual bool isEmpty() const;
    // A new Art for the art that carries the identifier, owned by the caller; null when none does.
    virtual Art* art() const;

private:
    friend UID __accessCtor(nuv::plugin::UID const& impl);
    friend nuv::plugin::UID* __accessImpl(UID const& uid);
nuv::plugin::UID* __accessImpl(UID const& uid);
    // Takes a count of its own; the caller keeps its count.
    explicit UID(nuv::plugin::UID const& impl);

    nuv::plugin::UID* _impl;
};

}  // namespace core
}  // namespace nuv
