#pragma once
// The public handle on one unique art identifier: every UID for the same host identifier holds
// the same shared implementation and one count of it. Any text can be an identifier's name: it is
// escaped on the way to the host and read back unescaped (a space comes back as "_").
#include <string>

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
    // The identifier for a host one, taking over one host reference when it is new to the
    // framework; empty for null and with no document open.
    explicit UID(_AIUID* uid);
    virtual ~UID();

    virtual UID& operator=(UID const& other);
    virtual bool operator==(UID const& other) const;
    virtual bool operator!=(UID const& other) const;
    virtual _AIUID* aiUIDRef() const;
    virtual bool isEmpty() const;
    // A new Art for the art that carries the identifier, owned by the caller; null when none does.
    virtual Art* art() const;
    // "" when empty.
    virtual std::string name() const;
    // Names the art that carries the identifier with a name the host makes unique from text;
    // nothing when empty or for "".
    void setName(std::string const& text);

private:
    friend UID __accessCtor(nuv::plugin::UID const& impl);
    friend nuv::plugin::UID* __accessImpl(UID const& uid);
    // Takes a count of its own; the caller keeps its count.
    explicit UID(nuv::plugin::UID const& impl);

    nuv::plugin::UID* _impl;
};

}  // namespace core
}  // namespace nuv
