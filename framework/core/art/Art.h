#pragma once
// The public handle on one host art object. Every Art for the same host handle shares one
// implementation through the art registry, so copies are cheap and see the same state: after
// dispose() every copy stays bound (not empty, same handle) but answers valid() false.
#include "platform/sdk/AIArtTypes.h"

namespace nuv {
namespace plugin {
class Art;
}
namespace core {

class Art;
class __IntArtData;
nuv::plugin::Art* __accessImpl(Art const& art);
Art __accessCtor(nuv::plugin::Art*& impl);

class Art {
public:
    // Empty.
    Art();
    // The art of a host handle; a null handle gives an empty object.
    explicit Art(ArtObject* handle);
    // Adopts impl, or the implementation already registered for its handle (which then replaces
    // the caller's pointer). A null impl or handle gives an empty object and leaves impl with its caller.
    explicit Art(nuv::plugin::Art*& impl);
    Art(Art const& other);
    virtual ~Art();

    virtual Art& operator=(Art const& other);
    virtual bool dispose();
    virtual ArtObject* aiArtHandle() const;
    virtual bool isEmpty() const;
    virtual bool valid() const;
    virtual bool operator==(Art const& other) const;
    virtual bool operator!=(Art const& other) const;

    // The shared implementation, or null when empty.
    nuv::plugin::Art* __impl() const;

private:
    static void __acquireSuites();

    __IntArtData* __data;
};

}  // namespace core
}  // namespace nuv
